#pragma once
// One epoll set gathers everything this process waits for: the listening sockets of its
// message windows, the connections they accepted, the receiver's deadline timer and the pidfds
// of the programs it started. Its descriptor is what a Qt program watches; the nested wait
// inside SendCopyData polls it too.

#include "platform/OsServices.h"

#include <cstdint>

namespace os::posix {

enum class TSourceKind : std::uint32_t { Window = 1, Child = 2, Connection = 3, Timer = 4 };

int EpollFd();
void WatchFd(int Fd, TSourceKind Kind, std::uint32_t Id);
void UnwatchFd(int Fd);

// Dispatches what is ready, waiting up to TimeoutMs (-1: no limit); false when nothing was.
bool DispatchOnce(int TimeoutMs);

// Called by the dispatcher: accept a connection to a window, collect one ended child.
void ServeWindow(THandle Window);
void ReapChild(std::uint32_t Pid);

} // namespace os::posix
