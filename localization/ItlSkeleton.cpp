// Writing the skeleton translation file. The new content goes to a temporary file beside the
// target first, so a failed write (full disk, read-only directory) never destroys a file a
// translator may already have filled in.

#include "localization/Lexicor2000.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

[[noreturn]] void Fail(const std::string& FileName, const std::string& Reason)
{
    throw EItlWriteError("Cannot write the translation file \"" + FileName + "\": " + Reason);
}

std::string SkeletonContent(const std::vector<std::string>& Missing, const TItlTable& Table)
{
    std::string Content;
    for (const std::string& Line : Missing)
        Content.append(Line).append("\r\n");
    for (std::size_t I = 0; I < Table.Size(); ++I)
        Content.append(ItlEntryLine(Table.Key(I), Table.Text(I))).append("\r\n");
    return Content;
}

// Writes Content to Path; on failure returns the reason and leaves no file behind.
std::string WriteWhole(const std::string& Path, const std::string& Content)
{
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
        return std::strerror(errno);
    const bool Written = std::fwrite(Content.data(), 1, Content.size(), File) == Content.size();
    const int WriteErrno = errno;
    const bool Closed = std::fclose(File) == 0;
    if (Written && Closed)
        return {};
    const std::string Reason = std::strerror(Written ? errno : WriteErrno);
    std::remove(Path.c_str());
    return Reason;
}

} // namespace

void TLexicor2000::WriteItlFile() const
{
    const std::string FileName = ItlFileName();
    if (FileName.empty())
        Fail(FileName, "the executable's name is not known");
    const std::string Content = SkeletonContent(FMissingEntries, FTable);
    const std::string TempName = FileName + ".tmp";
    if (const std::string Reason = WriteWhole(TempName, Content); !Reason.empty())
        Fail(FileName, Reason);
    std::error_code Error;
    std::filesystem::rename(TempName, FileName, Error);
    if (Error) {
        std::remove(TempName.c_str());
        Fail(FileName, Error.message());
    }
}
