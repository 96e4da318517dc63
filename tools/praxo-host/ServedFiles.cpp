#include "tools/praxo-host/ServedFiles.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& Root, const fs::path& Candidate)
{
    const fs::path Relative = Candidate.lexically_relative(Root);
    return !Relative.empty() && *Relative.begin() != ".." && !Relative.is_absolute();
}

} // namespace

TServedFiles::TServedFiles(const fs::path& Directory)
{
    std::error_code Error;
    FRoot = fs::canonical(Directory, Error);
    if (Error)
        FRoot = fs::absolute(Directory).lexically_normal();
}

std::optional<fs::path> TServedFiles::Resolve(const std::string& Name) const
{
    std::string Portable = Name;
    std::replace(Portable.begin(), Portable.end(), '\\', '/');
    // A drive letter or an absolute path never names a file of ours.
    if (Portable.empty() || Portable.find(':') != std::string::npos)
        return std::nullopt;
    const fs::path Relative(Portable);
    if (Relative.is_absolute() || Relative.has_root_directory())
        return std::nullopt;
    const fs::path Joined = (FRoot / Relative).lexically_normal();
    if (!Inside(FRoot, Joined))
        return std::nullopt;
    // Links are followed before the check, so one pointing outside is refused as well.
    std::error_code Error;
    const fs::path Real = fs::canonical(Joined, Error);
    if (Error || !Inside(FRoot, Real) || !fs::is_regular_file(Real, Error))
        return std::nullopt;
    return Real;
}

std::string TServedFiles::MapFileName(const std::string& Path)
{
    const std::size_t Cut = Path.find_last_of("\\/");
    return Cut == std::string::npos ? Path : Path.substr(Cut + 1);
}
