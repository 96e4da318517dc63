#pragma once
// One epoll set gathers everything this process waits for: the listening sockets of its
// message windows and the pidfds of the programs it started. Its descriptor is what a Qt
// program watches; the nested wait inside SendCopyData polls it too.

#include "platform/OsServices.h"

#include <cstdint>

namespace os::posix {

enum class TSourceKind : std::uint32_t { Window = 1, Child = 2 };

int EpollFd();
void WatchFd(int Fd, TSourceKind Kind, std::uint32_t Id);
void UnwatchFd(int Fd);

// Dispatches what is ready, waiting up to TimeoutMs (-1: no limit); false when nothing was.
bool DispatchOnce(int TimeoutMs);

// Called by the dispatcher: serve one connection to a window, collect one ended child.
void ServeWindow(THandle Window);
void ReapChild(std::uint32_t Pid);

} // namespace os::posix
