#pragma once
// Splits program parameters the way a Windows program's runtime splits its command line, so a
// program started on POSIX sees the same arguments as it would on Windows. The conversion of
// the arguments a program receives (os::CommandLineArgument) lives beside it.

#include <string>
#include <vector>

namespace os::posix {

// Blanks and tabs separate arguments outside double quotes; 2n backslashes before a quote give
// n backslashes and the quote toggles quoting; 2n+1 give n backslashes and a literal quote; ""
// inside quotes is a literal quote; other backslashes are kept.
std::vector<std::string> SplitCommandLine(const std::string& Params);

} // namespace os::posix
