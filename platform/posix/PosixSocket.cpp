#include "platform/posix/PosixSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace os::posix {
namespace {

bool WaitFor(int Fd, short Events, TClock::time_point Deadline)
{
    pollfd P{Fd, Events, 0};
    int Ready = 0;
    do {
        Ready = poll(&P, 1, MillisecondsLeft(Deadline));
    } while (Ready < 0 && errno == EINTR);
    return Ready > 0;
}

} // namespace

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

bool PeerIsThisUser(int Fd)
{
    ucred Credentials{};
    socklen_t Length = sizeof Credentials;
    return getsockopt(Fd, SOL_SOCKET, SO_PEERCRED, &Credentials, &Length) == 0 &&
           Credentials.uid == geteuid();
}

bool ReadFull(int Fd, void* Buffer, std::size_t Size, TClock::time_point Deadline)
{
    auto* At = static_cast<char*>(Buffer);
    while (Size > 0) {
        const ssize_t Got = recv(Fd, At, Size, 0);
        if (Got > 0) {
            At += Got;
            Size -= static_cast<std::size_t>(Got);
        } else if (Got == 0) {
            return false;
        } else if (errno == EAGAIN || errno == EINTR) {
            if (errno == EAGAIN && !WaitFor(Fd, POLLIN, Deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool WriteFull(int Fd, const void* Buffer, std::size_t Size, TClock::time_point Deadline)
{
    const auto* At = static_cast<const char*>(Buffer);
    while (Size > 0) {
        const ssize_t Put = send(Fd, At, Size, MSG_NOSIGNAL);
        if (Put >= 0) {
            At += Put;
            Size -= static_cast<std::size_t>(Put);
        } else if (errno == EAGAIN) {
            if (!WaitFor(Fd, POLLOUT, Deadline))
                return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool ReadBody(int Fd, std::string& Body, std::size_t Size, TClock::time_point Deadline)
{
    constexpr std::size_t kChunk = 64 * 1024;
    Body.clear();
    while (Body.size() < Size) {
        const std::size_t Old = Body.size();
        const std::size_t Step = std::min(kChunk, Size - Old);
        Body.resize(Old + Step);
        if (!ReadFull(Fd, Body.data() + Old, Step, Deadline))
            return false;
    }
    return true;
}

} // namespace os::posix
