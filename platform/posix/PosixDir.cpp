#include "platform/posix/PosixDir.h"

#include "common/StrUtils.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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

bool WritePrivateFile(const std::string& Path, const std::string& Text)
{
    const std::string Temporary = Path + ".tmp";
    const int Fd =
        open(Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (Fd < 0) {
        SetLastErrno(errno);
        return false;
    }
    const bool Written = write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
    const int WriteErrno = errno;
    if (close(Fd) != 0 || !Written || std::rename(Temporary.c_str(), Path.c_str()) != 0) {
        SetLastErrno(Written ? errno : WriteErrno);
        unlink(Temporary.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadPrivateFile(const std::string& Path, std::size_t Limit)
{
    TFd Fd(open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat St {};
    if (Fd.Get() < 0 || fstat(Fd.Get(), &St) != 0 || !S_ISREG(St.st_mode) ||
        St.st_uid != geteuid() || static_cast<std::uintmax_t>(St.st_size) > Limit)
        return std::nullopt;
    std::string Bytes(static_cast<std::size_t>(St.st_size), '\0');
    // A file that grows meanwhile is read only up to the size it had.
    const ssize_t Got = read(Fd.Get(), Bytes.data(), Bytes.size());
    if (Got < 0)
        return std::nullopt;
    Bytes.resize(static_cast<std::size_t>(Got));
    return Bytes;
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
