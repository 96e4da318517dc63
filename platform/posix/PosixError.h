#pragma once
// The thread's last error for the POSIX backend: an errno value, or a text of our own for
// failures that have no errno (such as a window class that is already registered).

#include <string>

namespace os::posix {

void SetLastErrno(int Errno);
void SetLastErrorText(std::string Text);
// What failed, then the system's text for Errno: "The mutex file /x cannot be opened: ...".
void SetLastErrorFor(const std::string& What, int Errno);

} // namespace os::posix
