// Sending WM_COPYDATA on POSIX: the frame goes over a connection to the target window's socket
// and the sender waits for the reply, serving its own windows meanwhile. Connections are kept
// open per target window, so a conversation pays for connecting and checking the peer once.

#include "platform/OsServices.h"
#include "platform/posix/PosixDir.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixLoop.h"
#include "platform/posix/PosixReceiver.h"
#include "platform/posix/PosixRecord.h"
#include "platform/posix/PosixSocket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace os::posix {
namespace {

// More peers than a program talks to; beyond them an idle connection is closed.
constexpr std::size_t kMaxKeptConnections = 16;

struct TKept {
    int Fd = -1;
    bool Busy = false; // a send on it is waiting for its reply (a nested send opens another)
};

std::map<THandle, TKept>& Kept()
{
    static std::map<THandle, TKept> Map;
    return Map;
}

void Forget(THandle Target)
{
    if (auto It = Kept().find(Target); It != Kept().end()) {
        close(It->second.Fd);
        Kept().erase(It);
    }
}

void Keep(THandle Target, int Fd)
{
    if (Kept().size() >= kMaxKeptConnections) {
        const auto Idle = std::find_if(Kept().begin(), Kept().end(),
                                       [](const auto& Entry) { return !Entry.second.Busy; });
        if (Idle == Kept().end()) {
            close(Fd);
            return;
        }
        Forget(Idle->first);
    }
    Kept()[Target] = {Fd, false};
}

class TWait {
public:
    explicit TWait(std::chrono::milliseconds Timeout)
        : FBounded(Timeout >= std::chrono::milliseconds::zero()),
          FDeadline(TClock::now() + (FBounded ? Timeout : std::chrono::milliseconds::zero()))
    {}
    // Milliseconds for poll(): -1 without a limit, 0 once the time is up.
    int Left() const { return FBounded ? MillisecondsLeft(FDeadline) : -1; }

private:
    bool FBounded;
    TClock::time_point FDeadline;
};

// A new connection to Target's window, checked to belong to this user; -1 with the last error.
int Connect(const std::string& Dir, THandle Target, const TWait& Wait)
{
    const std::string Path = EntryPath(Dir, Target, "sock");
    int Errno = 0;
    TFd Fd(ConnectTo(Path, Errno));
    while (Fd.Get() < 0 && Errno == EAGAIN && Wait.Left() != 0) {
        // The peer's queue is full: let our own windows work while it catches up.
        DispatchOnce(Wait.Left() < 0 ? 10 : std::min(10, Wait.Left()));
        Fd.Reset(ConnectTo(Path, Errno));
    }
    if (Fd.Get() < 0) {
        if (Errno == ENOENT || Errno == ECONNREFUSED)
            SetLastErrorText("Invalid window handle.");
        else
            SetLastErrno(Errno);
        return -1;
    }
    if (!PeerIsThisUser(Fd.Get())) {
        SetLastErrorText("The window belongs to another user.");
        return -1;
    }
    return Fd.Release();
}

enum class TOutcome { Answered, ClosedUnanswered, Failed };

// Waits until Fd is ready for Events, serving this process's windows meanwhile: that is how a
// reply that the peer sends back before it returns reaches us.
bool WaitReady(int Fd, short Events, const TWait& Wait)
{
    while (true) {
        pollfd Poll[2] = {{Fd, Events, 0}, {EpollFd(), POLLIN, 0}};
        const int Left = Wait.Left();
        if (Left == 0) {
            SetLastErrno(ETIMEDOUT);
            return false;
        }
        if (poll(Poll, 2, Left) < 0) {
            if (errno == EINTR)
                continue;
            SetLastErrno(errno);
            return false;
        }
        if (Poll[1].revents & POLLIN)
            DispatchOnce(0);
        if (Poll[0].revents != 0)
            return true;
    }
}

// One frame out and its reply in. ClosedUnanswered: the window closed the connection before any
// of the reply came, which a window that handled the frame and still runs never does: it had
// closed the connection before (a window that takes one frame per connection does so after
// each reply), refused the frame, or ended.
TOutcome Exchange(int Fd, const std::string& Frame, const TWait& Wait, std::int64_t& Result)
{
    const char* LostText = "The receiving window closed the connection without an answer.";
    for (std::size_t Written = 0; Written < Frame.size();) {
        const ssize_t Count =
            send(Fd, Frame.data() + Written, Frame.size() - Written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (Count > 0) {
            Written += static_cast<std::size_t>(Count);
        } else if (Count < 0 && errno == EAGAIN) {
            if (!WaitReady(Fd, POLLOUT, Wait))
                return TOutcome::Failed;
        } else if (Count < 0 && errno != EINTR) {
            SetLastErrorText(LostText);
            return errno == EPIPE || errno == ECONNRESET ? TOutcome::ClosedUnanswered
                                                         : TOutcome::Failed;
        }
    }
    std::array<unsigned char, kReplySize> Reply{};
    for (std::size_t Read = 0; Read < Reply.size();) {
        if (!WaitReady(Fd, POLLIN, Wait))
            return TOutcome::Failed;
        const ssize_t Count = recv(Fd, Reply.data() + Read, Reply.size() - Read, MSG_DONTWAIT);
        if (Count < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (Count <= 0) {
            const bool Closed = Read == 0 && (Count == 0 || errno == ECONNRESET);
            SetLastErrorText(LostText);
            return Closed ? TOutcome::ClosedUnanswered : TOutcome::Failed;
        }
        Read += static_cast<std::size_t>(Count);
    }
    const auto Decoded = DecodeReply(Reply);
    if (!Decoded) {
        SetLastErrorText("The receiving window sent a malformed answer.");
        return TOutcome::Failed;
    }
    Result = *Decoded;
    return TOutcome::Answered;
}

} // namespace
} // namespace os::posix

using namespace os::posix;

std::optional<std::intptr_t> os::SendCopyData(THandle Target, THandle Sender, const TCopyData& Data,
                                              std::chrono::milliseconds Timeout)
{
    if (Data.cbData > kMaxCopyData || Data.dwData > kMaxDwData ||
        (Data.cbData > 0 && Data.lpData == nullptr)) {
        SetLastErrno(EINVAL);
        return std::nullopt;
    }
    // A window of this process gets the call directly, as on Windows.
    if (const TCopyDataHandler* Own = WindowHandler(Target)) {
        const TCopyDataHandler Handler = *Own;
        return Handler ? Handler(Sender, Data) : 0;
    }
    if (Target == 0) {
        SetLastErrorText("Invalid window handle.");
        return std::nullopt;
    }
    const auto Dir = PrivateDir();
    if (!Dir)
        return std::nullopt;
    const TWait Wait(Timeout);
    const std::string Frame = EncodeRequest(Target, Sender, Data);
    std::int64_t Result = 0;

    // The kept connection, unless a send on it is waiting further up: a nested send to the
    // same window goes on a connection of its own.
    if (auto It = Kept().find(Target); It != Kept().end() && !It->second.Busy) {
        It->second.Busy = true;
        const TOutcome Outcome = Exchange(It->second.Fd, Frame, Wait, Result);
        // Nothing else removes a busy entry, not even the nested dispatch of the exchange.
        if (Outcome == TOutcome::Answered) {
            Kept()[Target].Busy = false;
            return static_cast<std::intptr_t>(Result);
        }
        Forget(Target);
        // Only a kept connection that the window had closed is worth a fresh try; a refusal is
        // refused again and an ended window is not found, so nothing arrives twice.
        if (Outcome != TOutcome::ClosedUnanswered)
            return std::nullopt;
    }
    TFd Fd(Connect(*Dir, Target, Wait));
    if (Fd.Get() < 0 || Exchange(Fd.Get(), Frame, Wait, Result) != TOutcome::Answered)
        return std::nullopt;
    if (Kept().count(Target) == 0)
        Keep(Target, Fd.Release());
    return static_cast<std::intptr_t>(Result);
}
