#include "platform/posix/PosixReceiver.h"

#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixLoop.h"
#include "platform/posix/PosixSocket.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace os::posix {
namespace {

// Far more than the program's peers (a host and the odd second copy) ever hold open; a
// process of the user that opens more only closes idle ones or is turned away.
constexpr std::size_t kMaxConnections = 128;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr TClock::time_point kNoDeadline = TClock::time_point::max();

struct TConnection {
    int Fd = -1;
    THandle Window = 0;
    // The bytes of the frame read so far; they grow only by what arrived, so a length that
    // lies costs no more than the bytes really sent.
    std::string In;
    std::optional<TRequestHeader> Header;
    // kNoDeadline while the connection waits between frames.
    TClock::time_point Deadline = kNoDeadline;
    bool Busy = false;   // its handler is running, the frame's bytes are in use
    bool Broken = false; // closed once the handler returns
};

std::map<std::uint32_t, TConnection>& Connections()
{
    static std::map<std::uint32_t, TConnection> Map;
    return Map;
}

void Drop(std::map<std::uint32_t, TConnection>::iterator It)
{
    UnwatchFd(It->second.Fd);
    close(It->second.Fd);
    Connections().erase(It);
}

void Drop(std::uint32_t Id)
{
    if (auto It = Connections().find(Id); It != Connections().end())
        Drop(It);
}

// One timer for all deadlines, armed for the earliest; a later deadline needs no system call
// while it is armed, and a timer that fires early just finds nothing to expire.
class TDeadlineTimer {
public:
    void ArmFor(TClock::time_point Deadline)
    {
        if (Deadline >= FArmedFor)
            return;
        if (FFd < 0) {
            FFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
            if (FFd < 0)
                return;
            WatchFd(FFd, TSourceKind::Timer, 0);
        }
        const auto Since = Deadline.time_since_epoch();
        const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(Since);
        itimerspec When{};
        When.it_value.tv_sec = Seconds.count();
        When.it_value.tv_nsec =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Since - Seconds).count();
        if (When.it_value.tv_sec == 0 && When.it_value.tv_nsec == 0)
            When.it_value.tv_nsec = 1; // zero would disarm it
        if (timerfd_settime(FFd, TFD_TIMER_ABSTIME, &When, nullptr) == 0)
            FArmedFor = Deadline;
    }
    void Fired()
    {
        // Only clears the readiness; how often it fired does not matter.
        std::uint64_t Expirations = 0;
        [[maybe_unused]] const ssize_t Drained = read(FFd, &Expirations, sizeof Expirations);
        FArmedFor = kNoDeadline;
    }

private:
    int FFd = -1;
    TClock::time_point FArmedFor = kNoDeadline;
};

TDeadlineTimer& Timer()
{
    static TDeadlineTimer T;
    return T;
}

void StartFrame(TConnection& C)
{
    C.Deadline = TClock::now() + kFrameDeadline;
    Timer().ArmFor(C.Deadline);
}

// Makes room for one more connection by closing the oldest one that waits between frames;
// false when every connection is in the middle of a frame.
bool MakeRoom()
{
    if (Connections().size() < kMaxConnections)
        return true;
    for (auto It = Connections().begin(); It != Connections().end(); ++It) {
        if (!It->second.Busy && It->second.Deadline == kNoDeadline && It->second.In.empty()) {
            Drop(It);
            return true;
        }
    }
    return false;
}

void Answer(std::uint32_t Id, TConnection& C)
{
    const TCopyDataHandler* Found = WindowHandler(C.Window);
    if (Found == nullptr || !*Found) {
        Drop(Id);
        return;
    }
    // A copy: the handler may destroy its own window.
    const TCopyDataHandler Handler = *Found;
    const std::size_t FrameSize = kRequestHeaderSize + C.Header->CbData;
    // A sender waits for the answer before it sends more; bytes past the frame break that.
    C.Broken = C.In.size() > FrameSize;
    C.Busy = true;
    const TCopyData Data{static_cast<std::uintptr_t>(C.Header->DwData), C.Header->CbData,
                         C.In.data() + kRequestHeaderSize};
    std::intptr_t Result = 0;
    try {
        Result = Handler(C.Header->Sender, Data);
    } catch (...) {
        Drop(Id);
        throw;
    }
    // Nested dispatch in the handler leaves a busy connection in place, so C is still valid.
    const auto Reply = EncodeReply(Result);
    // Twelve bytes into a socket that has sent nothing since the last answer always fit.
    const bool Sent = send(C.Fd, Reply.data(), Reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                      static_cast<ssize_t>(Reply.size());
    if (!Sent || C.Broken) {
        Drop(Id);
        return;
    }
    C.Busy = false;
    C.In.clear();
    C.Header.reset();
    C.Deadline = kNoDeadline;
}

} // namespace

void AcceptConnection(THandle Window, int ListenFd)
{
    TFd Fd(accept4(ListenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (Fd.Get() < 0 || !PeerIsThisUser(Fd.Get()) || !MakeRoom())
        return;
    static std::uint32_t NextId = 1;
    const std::uint32_t Id = NextId++;
    TConnection& C = Connections()[Id];
    C.Fd = Fd.Release();
    C.Window = Window;
    StartFrame(C);
    WatchFd(C.Fd, TSourceKind::Connection, Id);
}

void ServeConnection(std::uint32_t Id)
{
    auto It = Connections().find(Id);
    if (It == Connections().end())
        return;
    TConnection& C = It->second;
    if (C.Busy) {
        // Bytes while its answer is still being worked out: the sender broke the exchange.
        UnwatchFd(C.Fd);
        C.Broken = true;
        return;
    }
    static char Chunk[kReadChunk];
    const ssize_t Got = recv(C.Fd, Chunk, sizeof Chunk, 0);
    if (Got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (Got <= 0) {
        Drop(It);
        return;
    }
    if (C.Deadline == kNoDeadline)
        StartFrame(C);
    C.In.append(Chunk, static_cast<std::size_t>(Got));
    if (!C.Header && C.In.size() >= kRequestHeaderSize) {
        std::array<unsigned char, kRequestHeaderSize> Bytes{};
        C.In.copy(reinterpret_cast<char*>(Bytes.data()), Bytes.size());
        C.Header = DecodeRequestHeader(Bytes);
        if (!C.Header || C.Header->Target != C.Window) {
            Drop(It);
            return;
        }
    }
    if (C.Header && C.In.size() >= kRequestHeaderSize + C.Header->CbData)
        Answer(Id, C);
}

void ExpireConnections()
{
    Timer().Fired();
    const auto Now = TClock::now();
    TClock::time_point Next = kNoDeadline;
    for (auto It = Connections().begin(); It != Connections().end();) {
        auto Current = It++;
        if (Current->second.Busy)
            continue;
        if (Current->second.Deadline <= Now)
            Drop(Current);
        else
            Next = std::min(Next, Current->second.Deadline);
    }
    Timer().ArmFor(Next);
}

void DropConnectionsOf(THandle Window)
{
    for (auto It = Connections().begin(); It != Connections().end();) {
        auto Current = It++;
        if (Current->second.Window != Window)
            continue;
        if (Current->second.Busy)
            Current->second.Broken = true;
        else
            Drop(Current);
    }
}

} // namespace os::posix
