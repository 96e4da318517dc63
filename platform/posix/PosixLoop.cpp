#include "platform/posix/PosixLoop.h"

#include "platform/posix/PosixReceiver.h"

#include <cerrno>
#include <sys/epoll.h>

namespace os::posix {

int EpollFd()
{
    static const int Fd = epoll_create1(EPOLL_CLOEXEC);
    return Fd;
}

void WatchFd(int Fd, TSourceKind Kind, std::uint32_t Id)
{
    epoll_event Event{};
    Event.events = EPOLLIN;
    Event.data.u64 = (static_cast<std::uint64_t>(Kind) << 32) | Id;
    epoll_ctl(EpollFd(), EPOLL_CTL_ADD, Fd, &Event);
}

void UnwatchFd(int Fd)
{
    epoll_ctl(EpollFd(), EPOLL_CTL_DEL, Fd, nullptr);
}

bool DispatchOnce(int TimeoutMs)
{
    epoll_event Events[16];
    int Count = 0;
    do {
        Count = epoll_wait(EpollFd(), Events, 16, TimeoutMs);
    } while (Count < 0 && errno == EINTR);
    // A handler may close sources later in this batch; each one is looked up again by its id.
    for (int I = 0; I < Count; ++I) {
        const auto Id = static_cast<std::uint32_t>(Events[I].data.u64);
        switch (static_cast<TSourceKind>(Events[I].data.u64 >> 32)) {
        case TSourceKind::Window:
            ServeWindow(Id);
            break;
        case TSourceKind::Connection:
            ServeConnection(Id);
            break;
        case TSourceKind::Timer:
            ExpireConnections();
            break;
        case TSourceKind::Child:
            ReapChild(Id);
            break;
        }
    }
    return Count > 0;
}

} // namespace os::posix

int os::MessageNotifyFd()
{
    return posix::EpollFd();
}

void os::ProcessPendingMessages()
{
    // Bounded, so a peer that floods us cannot keep the caller from returning.
    for (int Round = 0; Round < 256 && posix::DispatchOnce(0); ++Round) {
    }
}

bool os::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
    using Clock = std::chrono::steady_clock;
    const auto Deadline = Clock::now() + Timeout;
    while (!Done()) {
        int WaitMs = -1;
        if (Timeout >= std::chrono::milliseconds::zero()) {
            const auto Left = std::chrono::ceil<std::chrono::milliseconds>(Deadline - Clock::now());
            if (Left <= std::chrono::milliseconds::zero())
                return Done();
            WaitMs = static_cast<int>(Left.count());
        }
        posix::DispatchOnce(WaitMs);
    }
    return true;
}
