#include "platform/posix/PosixDir.h"

#include "common/StrUtils.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace os::posix {
namespace {

std::string HomeDir()
{
    if (const char* Home = std::getenv("HOME"); Home != nullptr && Home[0] == '/')
        return Home;
    // The user database is read once: this runs for every message.
    static const std::string FromDatabase = [] {
        const passwd* Entry = getpwuid(ThisUser());
        return std::string(Entry != nullptr && Entry->pw_dir != nullptr ? Entry->pw_dir : "");
    }();
    return FromDatabase;
}

// The places to try, best first: $MONDEL_OS_DIR alone when it is set; otherwise the default
// place and, for when another user occupies it, one in the user's home that every copy of the
// user picks alike.
std::vector<std::string> Places()
{
    if (const char* Explicit = std::getenv("MONDEL_OS_DIR"); Explicit != nullptr && *Explicit)
        return {Explicit};
    std::vector<std::string> Candidates;
    if (const char* Runtime = std::getenv("XDG_RUNTIME_DIR"); Runtime != nullptr && *Runtime)
        Candidates.push_back(std::string(Runtime) + "/mondel-windows");
    else
        Candidates.push_back("/tmp/mondel-" + std::to_string(ThisUser()));
    if (const std::string Home = HomeDir(); !Home.empty())
        Candidates.push_back(Home + "/.local/state/mondel-windows");
    return Candidates;
}

// Creates Dir (and, for the place in the home, its parents) and checks that it is a real
// directory of this user that no one else may enter; the reason when it is not.
std::optional<std::string> Unusable(const std::string& Dir, bool WithParents)
{
    if (WithParents) {
        for (std::size_t Slash = Dir.find('/', 1); Slash != std::string::npos;
             Slash = Dir.find('/', Slash + 1))
            mkdir(Dir.substr(0, Slash).c_str(), 0700);
    }
    if (mkdir(Dir.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string(std::strerror(errno));
    struct stat St {};
    if (lstat(Dir.c_str(), &St) != 0)
        return std::string(std::strerror(errno));
    if (!S_ISDIR(St.st_mode) || St.st_uid != ThisUser() || (St.st_mode & 077) != 0) {
        char Detail[64];
        std::snprintf(Detail, sizeof Detail, " (owner %u, mode %03o)",
                      static_cast<unsigned>(St.st_uid), static_cast<unsigned>(St.st_mode & 0777));
        return "it is not a private directory of this user" +
               std::string(S_ISDIR(St.st_mode) ? Detail : " (not a directory)");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PrivateDir(TDirCheck Check)
{
    // Checked once per set of places: the calls on every message need no system calls for it.
    static std::vector<std::string> CheckedPlaces;
    static std::string Checked;
    std::vector<std::string> Candidates = Places();
    if (Check == TDirCheck::Cached && Candidates == CheckedPlaces)
        return Checked;
    std::string Reasons;
    for (std::size_t I = 0; I < Candidates.size(); ++I) {
        const auto Reason = Unusable(Candidates[I], I > 0);
        if (!Reason) {
            CheckedPlaces = std::move(Candidates);
            Checked = CheckedPlaces[I];
            return Checked;
        }
        Reasons += (Reasons.empty() ? "The message directory " : "; nor can ") + Candidates[I] +
                   (Reasons.empty() ? " cannot be used: " : ": ") + *Reason;
    }
    CheckedPlaces.clear();
    SetLastErrorText(Reasons);
    return std::nullopt;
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
        St.st_uid != ThisUser() || static_cast<std::uintmax_t>(St.st_size) > Limit)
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
