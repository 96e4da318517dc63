#include "platform/posix/PosixError.h"

#include "platform/OsServices.h"

#include <cerrno>
#include <cstring>

namespace os::posix {
namespace {

struct TLastError {
    int Errno = 0;
    std::string Text;
};

thread_local TLastError LastError;

} // namespace

void SetLastErrno(int Errno)
{
    LastError.Errno = Errno;
    LastError.Text.clear();
}

void SetLastErrorText(std::string Text)
{
    LastError.Errno = 0;
    LastError.Text = std::move(Text);
}

void SetLastErrorFor(const std::string& What, int Errno)
{
    SetLastErrno(Errno);
    SetLastErrorText(What + ": " + GetLastErrorString());
}

} // namespace os::posix

std::string os::GetLastErrorString()
{
    const auto& Last = posix::LastError;
    if (!Last.Text.empty())
        return Last.Text;
    char Buffer[256];
    // The GNU strerror_r returns the text, which need not be in Buffer.
    const char* Text = strerror_r(Last.Errno, Buffer, sizeof Buffer);
    if (Text == nullptr || *Text == '\0')
        return "(GetLastErrorString failed)";
    return Text;
}
