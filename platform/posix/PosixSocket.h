#pragma once
// Small helpers over non-blocking Unix-domain stream sockets.

#include <chrono>
#include <cstddef>
#include <string>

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

// True when the process at the other end runs as this user.
bool PeerIsThisUser(int Fd);

// Read or write exactly Size bytes before Deadline; false on end of stream, error or timeout.
bool ReadFull(int Fd, void* Buffer, std::size_t Size, TClock::time_point Deadline);
bool WriteFull(int Fd, const void* Buffer, std::size_t Size, TClock::time_point Deadline);

// Reads a body of Size bytes in chunks, so a peer that claims more than it sends costs no more
// memory than what it actually sent.
bool ReadBody(int Fd, std::string& Body, std::size_t Size, TClock::time_point Deadline);

} // namespace os::posix
