/*
 * Opens client connections to Unix-domain sockets and checks who is at the other end. ConnectTo
 * keeps its new socket in a TFd until connect() succeeds, so a failed connect closes it; on
 * success Release() passes the bare descriptor to the caller, who must close it.
 */
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace os::posix {
TFd::~TFd()
{
    if (FFd >= 0)
        close(FFd);
}

int TFd::Release()
{
    const int Fd = FFd;
    FFd = -1;
    return Fd;
}

void TFd::Reset(int Fd)
{
    if (FFd >= 0)
        close(FFd);
    FFd = Fd;
}

int MillisecondsLeft(TClock::time_point Deadline)
{
    // Rounded up: 0.3 ms left gives 1, so a poll() loop does not spin with a zero timeout just
    // before the deadline.
    const auto Left = std::chrono::ceil<std::chrono::milliseconds>(Deadline - TClock::now());
    return Left.count() > 0 ? static_cast<int>(Left.count()) : 0;
}

int ConnectTo(const std::string& Path, int& Errno)
{
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (Path.size() >= sizeof Address.sun_path) {
        Errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
    TFd Fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (Fd.Get() < 0) {
        Errno = errno;
        return -1;
    }
    if (connect(Fd.Get(), reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
        Errno = errno;
        return -1;
    }
    return Fd.Release();
}

uid_t ThisUser()
{
    static const uid_t User = geteuid();
    return User;
}

bool PeerIsThisUser(int Fd)
{
    ucred Credentials{};
    socklen_t Length = sizeof Credentials;
    return getsockopt(Fd, SOL_SOCKET, SO_PEERCRED, &Credentials, &Length) == 0 &&
           Credentials.uid == ThisUser();
}

} // namespace os::posix
