// Named mutexes on POSIX: mutex-<name> in the private directory. Every open handle holds a
// shared flock on it, so the mutex exists exactly while some handle is open, and the kernel
// drops the lock of a process that dies: a crash leaves no stale mutex. Creating and opening
// run under an exclusive flock on mutexes.guard, which makes "does it exist, then join it" one
// atomic step across processes; so does closing the last handle, which removes the file.
//
// Ownership matters only to waiting on a mutex, which this layer does not offer, so the
// initially-owned flag has no effect here.

#include "platform/OsServices.h"
#include "platform/posix/PosixDir.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace os::posix {
namespace {

struct TMutex {
    int Fd = -1;
    std::string Path;
};

std::map<TMutexHandle, TMutex>& Mutexes()
{
    static std::map<TMutexHandle, TMutex> Map;
    return Map;
}

TMutexHandle Keep(int Fd, std::string Path)
{
    static TMutexHandle NextHandle = 1;
    Mutexes()[NextHandle] = {Fd, std::move(Path)};
    return NextHandle++;
}

bool Lock(int Fd, int Operation)
{
    int Result = 0;
    do {
        Result = flock(Fd, Operation);
    } while (Result != 0 && errno == EINTR);
    return Result == 0;
}

// Holds the guard lock for its lifetime.
class TGuard {
public:
    explicit TGuard(const std::string& Dir)
        : FFd(open((Dir + "/mutexes.guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                   0600))
    {
        FLocked = FFd.Get() >= 0 && Lock(FFd.Get(), LOCK_EX);
        if (!FLocked)
            SetLastErrno(errno);
    }
    bool Locked() const { return FLocked; }

private:
    TFd FFd;
    bool FLocked = false;
};

std::string MutexPath(const std::string& Dir, const std::string& Name)
{
    return Dir + "/mutex-" + EscapeName(Name);
}

// With the guard held: true when some handle holds the lock on Fd's file.
bool HeldByAnyone(int Fd)
{
    if (Lock(Fd, LOCK_EX | LOCK_NB)) {
        Lock(Fd, LOCK_UN);
        return false;
    }
    return true;
}

} // namespace
} // namespace os::posix

using namespace os::posix;

os::TMutexResult os::CreateNamedMutex(const std::string& Name, bool /*InitiallyOwned*/)
{
    const auto Dir = PrivateDir(TDirCheck::Again);
    if (!Dir)
        return {};
    TGuard Guard(*Dir);
    if (!Guard.Locked())
        return {};
    // Never through a link: a planted one must not lead two copies to different files.
    const std::string Path = MutexPath(*Dir, Name);
    TFd Fd(open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (Fd.Get() < 0) {
        SetLastErrorFor("The mutex file " + Path + " cannot be opened", errno);
        return {};
    }
    const bool Existed = HeldByAnyone(Fd.Get());
    if (!Lock(Fd.Get(), LOCK_SH)) {
        SetLastErrorFor("The mutex file " + Path + " cannot be locked", errno);
        return {};
    }
    return {Keep(Fd.Release(), Path), Existed};
}

os::TMutexHandle os::OpenNamedMutex(const std::string& Name)
{
    const auto Dir = PrivateDir();
    if (!Dir)
        return 0;
    TGuard Guard(*Dir);
    if (!Guard.Locked())
        return 0;
    const std::string Path = MutexPath(*Dir, Name);
    TFd Fd(open(Path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    if (Fd.Get() < 0) {
        SetLastErrno(errno);
        return 0;
    }
    if (!HeldByAnyone(Fd.Get())) {
        // Left by handles that are all gone; safe to remove while we hold the guard.
        unlink(Path.c_str());
        SetLastErrno(ENOENT);
        return 0;
    }
    if (!Lock(Fd.Get(), LOCK_SH)) {
        SetLastErrno(errno);
        return 0;
    }
    return Keep(Fd.Release(), Path);
}

void os::CloseNamedMutex(TMutexHandle Mutex)
{
    const auto It = Mutexes().find(Mutex);
    if (It == Mutexes().end())
        return;
    // The last handle anywhere takes the file with it, under the guard so that no one is
    // joining it meanwhile.
    if (const auto Dir = PrivateDir()) {
        TGuard Guard(*Dir);
        if (Guard.Locked() && Lock(It->second.Fd, LOCK_EX | LOCK_NB))
            unlink(It->second.Path.c_str());
    }
    close(It->second.Fd);
    Mutexes().erase(It);
}
