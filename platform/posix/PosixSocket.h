#pragma once
// Small helpers over non-blocking Unix-domain stream sockets.

#include <chrono>
#include <string>
#include <sys/types.h>

namespace os::posix {

using TClock = std::chrono::steady_clock;

// Closes the descriptor it holds.
class TFd {
public:
    explicit TFd(int Fd = -1) : FFd(Fd) {}
    ~TFd();
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    int Release();
    void Reset(int Fd);

private:
    int FFd;
};

// Milliseconds left until Deadline for poll(), at least 0.
int MillisecondsLeft(TClock::time_point Deadline);

// A non-blocking socket connected to Path, or -1 with Errno set (EAGAIN: the listener's queue
// is full, ECONNREFUSED or ENOENT: nobody listens there).
int ConnectTo(const std::string& Path, int& Errno);

// The effective user of this process, asked once.
uid_t ThisUser();

// True when the process at the other end runs as this user.
bool PeerIsThisUser(int Fd);

} // namespace os::posix
