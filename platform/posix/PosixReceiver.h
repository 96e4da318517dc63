#pragma once
// The receiving side of message windows: every accepted connection is read as its bytes
// arrive, by the event loop, so a peer that stalls holds up nobody else. A connection carries
// request frames one after another, each answered before the next may come; a frame must be
// complete within kFrameDeadline of the connection being accepted or of its first byte.

#include "platform/OsServices.h"

#include <chrono>
#include <cstdint>

namespace os::posix {

inline constexpr std::chrono::milliseconds kFrameDeadline{2000};

// Takes one waiting connection off a window's listening socket.
void AcceptConnection(THandle Window, int ListenFd);
// Reads what has arrived on a connection; calls the window's handler for a complete frame.
void ServeConnection(std::uint32_t Id);
// Drops connections whose frame is overdue (the loop's deadline timer fired).
void ExpireConnections();
// Drops the connections to a window that is being destroyed.
void DropConnectionsOf(THandle Window);

// Provided by the windows: the handler of one of this process's windows, or null.
const TCopyDataHandler* WindowHandler(THandle Window);

} // namespace os::posix
