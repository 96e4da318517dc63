// The registry on POSIX is a read-only INI file ($MONDEL_REGISTRY, else
// /etc/mondel/registry.ini). Sections name a root and a key, e.g.
// [HKEY_LOCAL_MACHINE\Software\Tervin\korvan\demon]; lines below are Name=Value. Keys and value
// names compare case-insensitively, as in the Windows registry. Format in docs/os-layer.md.

#include "common/StrUtils.h"
#include "platform/OsServices.h"
#include "platform/posix/PosixError.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace os::posix {
namespace {

constexpr const char* kDefaultRegistry = "/etc/mondel/registry.ini";

std::string TrimSpace(std::string_view S)
{
    const auto First = S.find_first_not_of(" \t\r");
    if (First == std::string_view::npos)
        return {};
    const auto Last = S.find_last_not_of(" \t\r");
    return std::string(S.substr(First, Last - First + 1));
}

// "root\key" lower-cased, with the root's short form expanded and outer backslashes dropped.
std::string NormalKey(std::string_view Section)
{
    std::string Key = AsciiLowerCase(TrimSpace(Section));
    const auto Slash = Key.find('\\');
    std::string Root = Key.substr(0, Slash);
    std::string Path = Slash == std::string::npos ? "" : Key.substr(Slash + 1);
    if (Root == "hklm")
        Root = "hkey_local_machine";
    else if (Root == "hkcu")
        Root = "hkey_current_user";
    while (!Path.empty() && Path.front() == '\\')
        Path.erase(0, 1);
    while (!Path.empty() && Path.back() == '\\')
        Path.pop_back();
    return Root + "\\" + Path;
}

std::string RootName(TRegistryRoot Root)
{
    return Root == TRegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

} // namespace
} // namespace os::posix

using namespace os::posix;

std::optional<std::string> os::ReadRegistryString(TRegistryRoot Root, const std::string& Key,
                                                  const std::string& ValueName)
{
    const char* Path = std::getenv("MONDEL_REGISTRY");
    std::ifstream In(Path != nullptr && *Path ? Path : kDefaultRegistry, std::ios::binary);
    if (!In) {
        SetLastErrno(ENOENT);
        return std::nullopt;
    }
    const std::string Wanted = NormalKey(RootName(Root) + "\\" + Key);
    const std::string WantedName = ValueName.empty() ? "@" : AsciiLowerCase(ValueName);
    bool InKey = false;
    std::string Line;
    while (std::getline(In, Line)) {
        const std::string Text = TrimSpace(Line);
        if (Text.empty() || Text[0] == ';' || Text[0] == '#')
            continue;
        if (Text.front() == '[') {
            InKey = Text.back() == ']' && NormalKey(Text.substr(1, Text.size() - 2)) == Wanted;
            continue;
        }
        const auto Equals = Text.find('=');
        if (!InKey || Equals == std::string::npos ||
            AsciiLowerCase(TrimSpace(std::string_view(Text).substr(0, Equals))) != WantedName)
            continue;
        std::string Value = TrimSpace(std::string_view(Text).substr(Equals + 1));
        // Quotes keep blanks at either end.
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
            Value = Value.substr(1, Value.size() - 2);
        return Value;
    }
    SetLastErrno(ENOENT);
    return std::nullopt;
}
