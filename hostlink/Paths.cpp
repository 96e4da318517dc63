#include "hostlink/Paths.h"

#include <fstream>
#include <iterator>

std::string ItlFileName(const std::string& ExePath)
{
    const std::size_t NameStart = ExePath.find_last_of("\\/:");
    const std::size_t Dot = ExePath.rfind('.');
    const bool HasExtension =
        Dot != std::string::npos && (NameStart == std::string::npos || Dot > NameStart + 1);
    return (HasExtension ? ExePath.substr(0, Dot) : ExePath) + ".itl";
}

std::string DirectoryWithSeparator(const std::string& Path)
{
    const std::size_t Cut = Path.find_last_of("\\/");
    if (Cut == std::string::npos)
        return "\\";
    return Path.substr(0, Cut + 1);
}

std::unique_ptr<TMemoryStream> ReadWholeFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        return nullptr;
    std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad())
        return nullptr;
    return std::make_unique<TMemoryStream>(std::move(Bytes));
}
