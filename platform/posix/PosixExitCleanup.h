#pragma once
// The entries of this process's windows go with the process, however it ends short of a crash:
// exit(), quick_exit(), os::QuickExit and the signals that end a program by default (SIGTERM, SIGINT, SIGHUP)
// remove their records and sockets. A crash or SIGKILL leaves them to the next scan.

#include "platform/OsServices.h"

#include <string>

namespace os::posix {

// Windows beyond the first 64, or with paths too long to be kept, are not covered.
void RememberEntry(THandle Window, const std::string& RecordPath, const std::string& SocketPath);
void ForgetEntry(THandle Window);
// Removes the entries of every window still remembered.
void RemoveEntries();

} // namespace os::posix
