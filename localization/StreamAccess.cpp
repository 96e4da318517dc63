/*
 * Wraps position, seek and read so that each starts from cleared flags, while a bad stream throws.
 */
#include "localization/StreamAccess.h"

namespace {

// Clears the end-of-file and failure flags left by a short read, keeping a real error.
void ClearSoftErrors(std::istream& Stream)
{
    // Must come before clear(), which would wipe badbit too.
    if (Stream.bad())
        throw EStreamReadError();
    Stream.clear();
}

} // namespace

std::streamoff StreamPosition(std::istream& Stream)
{
    // tellg returns -1 while failbit is set, even if only a short read left it.
    ClearSoftErrors(Stream);
    const std::streamoff Position = Stream.tellg();
    if (Position < 0)
        throw EStreamReadError("Stream position cannot be read");
    return Position;
}

void SetStreamPosition(std::istream& Stream, std::streamoff Position)
{
    ClearSoftErrors(Stream);
    if (Position >= 0)
        Stream.seekg(Position);
    if (Position < 0 || Stream.fail()) {
        // A failed seek leaves failbit set, and the seek to the end would then fail too.
        ClearSoftErrors(Stream);
        Stream.seekg(0, std::ios_base::end);
        if (Stream.fail())
            throw EStreamReadError("Stream position cannot be set");
    }
}

std::size_t ReadBlock(std::istream& Stream, char* Buffer, std::size_t Count)
{
    // A short read sets eofbit and failbit, cleared below.
    Stream.read(Buffer, static_cast<std::streamsize>(Count));
    const auto Got = static_cast<std::size_t>(Stream.gcount());
    ClearSoftErrors(Stream);
    return Got;
}
