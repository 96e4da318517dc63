#include "platform/posix/PosixDir.h"

#include "common/StrUtils.h"
#include "platform/posix/PosixError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace os::posix {
namespace {

std::string DirFromEnvironment()
{
    if (const char* Explicit = std::getenv("MONDEL_OS_DIR"); Explicit != nullptr && *Explicit)
        return Explicit;
    if (const char* Runtime = std::getenv("XDG_RUNTIME_DIR"); Runtime != nullptr && *Runtime)
        return std::string(Runtime) + "/mondel-windows";
    return "/tmp/mondel-" + std::to_string(geteuid());
}

} // namespace

std::optional<std::string> PrivateDir()
{
    std::string Dir = DirFromEnvironment();
    if (mkdir(Dir.c_str(), 0700) != 0 && errno != EEXIST) {
        SetLastErrno(errno);
        return std::nullopt;
    }
    struct stat St {};
    if (lstat(Dir.c_str(), &St) != 0) {
        SetLastErrno(errno);
        return std::nullopt;
    }
    if (!S_ISDIR(St.st_mode) || St.st_uid != geteuid() || (St.st_mode & 077) != 0) {
        SetLastErrorText("The message directory " + Dir +
                         " is not a private directory of this user");
        return std::nullopt;
    }
    return Dir;
}

std::string EscapeName(const std::string& Name)
{
    std::string Out;
    for (unsigned char C : Name) {
        const bool Plain = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') ||
                           (C >= '0' && C <= '9') || C == '.' || C == '_' || C == '-';
        if (Plain) {
            Out += static_cast<char>(C);
        } else {
            char Hex[4];
            std::snprintf(Hex, sizeof Hex, "%%%02X", C);
            Out += Hex;
        }
    }
    return Out;
}

std::string UnescapeName(const std::string& Escaped)
{
    std::string Out;
    for (std::size_t I = 0; I < Escaped.size(); ++I) {
        if (Escaped[I] == '%' && I + 2 < Escaped.size() && HexDigitValue(Escaped[I + 1]) >= 0 &&
            HexDigitValue(Escaped[I + 2]) >= 0) {
            Out += static_cast<char>(HexDigitValue(Escaped[I + 1]) * 16 +
                                     HexDigitValue(Escaped[I + 2]));
            I += 2;
        } else {
            Out += Escaped[I];
        }
    }
    return Out;
}

} // namespace os::posix
