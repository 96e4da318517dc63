#include "localization/ItlChunkReader.h"

#include "common/StdCompat.h"
#include "localization/FindTextInStream.h"
#include "localization/ItlFormat.h"
#include "localization/StreamAccess.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 64 * 1024;
// The unfinished piece plus one block. A piece that outgrows it is left to the stream search,
// which finds its end without holding it, so a huge file without terminator costs no memory.
constexpr std::size_t Capacity = 2 * BlockSize;
constexpr std::size_t TerminatorTail = ItlTerminator.size() - 1;

} // namespace

TItlChunkReader::TItlChunkReader(std::istream& Stream)
    : FStream(Stream), FBuffer(std::make_unique_for_overwrite<char[]>(Capacity))
{
    SetStreamPosition(FStream, 0);
}

TItlChunkReader::TCount TItlChunkReader::CountChunks()
{
    TCount Count;
    std::size_t HeldAt = 0; // stream offset of the first byte held
    std::size_t Kept = 0;   // bytes of the block before that a terminator may begin with
    for (;;) {
        const std::size_t Got = ReadBlock(FStream, FBuffer.get() + Kept, Capacity - Kept);
        const std::string_view Held(FBuffer.get(), Kept + Got);
        std::size_t From = 0;
        for (std::size_t At = Held.find(ItlTerminator); At != std::string_view::npos;
             At = Held.find(ItlTerminator, From)) {
            ++Count.Chunks;
            From = At + ItlTerminator.size();
            Count.Bytes = HeldAt + From;
        }
        if (Got < Capacity - Kept)
            break;
        Kept = std::min(Held.size() - From, TerminatorTail);
        std::memmove(FBuffer.get(), Held.data() + Held.size() - Kept, Kept);
        HeldAt += Held.size() - Kept;
    }
    SetStreamPosition(FStream, 0);
    return Count;
}

bool TItlChunkReader::Next(std::string_view& Chunk)
{
    return FBySearch ? NextBySearch(Chunk) : NextFromBuffer(Chunk);
}

// Cuts pieces out of the bytes held; the stream has been read up to FBufferAt + FSize. A piece
// found here is the one the stream search finds, and running out of bytes at the stream's end
// is where its search without a find stops.
bool TItlChunkReader::NextFromBuffer(std::string_view& Chunk)
{
    for (;;) {
        const std::string_view Held(FBuffer.get(), FSize);
        if (const std::size_t At = Held.find(ItlTerminator, FScanFrom);
            At != std::string_view::npos) {
            const std::size_t End = At + ItlTerminator.size();
            Chunk = Held.substr(FBegin, End - FBegin);
            FBegin = FScanFrom = End;
            return true;
        }
        // A terminator may still begin in the last bytes held and end in the next block.
        FScanFrom = std::max(FBegin, FSize - std::min(FSize, TerminatorTail));
        if (FAtEnd) {
            // Where the search without a find leaves the stream.
            SetStreamPosition(FStream, FBufferAt + std::streamoff(FBegin + TerminatorTail));
            return false;
        }
        if (FSize - FBegin > Capacity - BlockSize) {
            FBufferAt += std::streamoff(FBegin);
            FSize = FBegin = FScanFrom = 0;
            SetStreamPosition(FStream, FBufferAt);
            return NextBySearch(Chunk);
        }
        Refill();
        if (FBySearch)
            return NextBySearch(Chunk);
    }
}

// The stream stands at FBufferAt, where the next piece starts; FBuffer holds nothing.
bool TItlChunkReader::NextBySearch(std::string_view& Chunk)
{
    int Status = -1;
    FindTextInStream(FStream, ItlTerminator, FBufferAt, Status, FSearched);
    if (Status != 0)
        return false;
    FBufferAt += std::streamoff(FSearched.size());
    Chunk = FSearched;
    return true;
}

void TItlChunkReader::Refill()
{
    // Only the unfinished piece is kept, moved to the front.
    std::memmove(FBuffer.get(), FBuffer.get() + FBegin, FSize - FBegin);
    FBufferAt += std::streamoff(FBegin);
    FSize -= FBegin;
    FScanFrom -= FBegin;
    FBegin = 0;
    const std::size_t Got = ReadBlock(FStream, FBuffer.get() + FSize, BlockSize);
    FSize += Got;
    if (Got == BlockSize)
        return;
    // File and string streams read short only at their end. A stream that has more to give
    // can read short anywhere, so it is cut by the stream search, from the unfinished piece.
    char Probe;
    if (ReadBlock(FStream, &Probe, 1) == 0) {
        FAtEnd = true;
        return;
    }
    FBySearch = true;
    FSize = FScanFrom = 0;
    SetStreamPosition(FStream, FBufferAt);
}
