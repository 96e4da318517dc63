// Message windows on POSIX: each window is a listening Unix-domain socket in the private
// directory, win-XXXXXXXX.sock, with a record win-XXXXXXXX.info beside it naming its class and
// window name. Connections to it are read by the receiver (PosixReceiver.h).

#include "common/StrUtils.h"
#include "platform/OsServices.h"
#include "platform/posix/PosixDir.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixExitCleanup.h"
#include "platform/posix/PosixLoop.h"
#include "platform/posix/PosixReceiver.h"
#include "platform/posix/PosixRecord.h"
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <random>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace os::posix {
namespace {

// Plain data without a destructor: ListenFd and the two files are given up by hand in
// DestroyMessageWindow.
struct TWindow {
    std::string ClassKey;
    TCopyDataHandler Handler;
    int ListenFd = -1;
    std::string SocketPath;
    std::string RecordPath;
};

// The windows of this process only; those of other processes are known just by their files in the
// private directory.
std::map<THandle, TWindow>& Windows()
{
    static std::map<THandle, TWindow> Map;
    return Map;
}

// Keys are lower-cased names, so "Editor" and "EDITOR" are one class. The set is local to the
// process.
std::set<std::string>& Classes()
{
    static std::set<std::string> Set;
    return Set;
}

THandle NewCandidate()
{
    static std::mt19937 Generator{std::random_device{}() ^ static_cast<unsigned>(getpid())};
    // 31 bits, so peers that read handles as signed numbers see them positive.
    std::uniform_int_distribution<std::uint32_t> Range(1, 0x7fffffff);
    THandle Candidate = 0;
    do {
        // Only clashes with this process's own windows are seen here; a handle taken by another
        // process shows up when bind() fails.
        Candidate = Range(Generator);
    } while (Windows().count(Candidate) != 0);
    return Candidate;
}

// Binds Fd at a fresh handle's socket path; the bind itself reserves the handle across
// processes. Leftovers of dead processes at the chosen path are cleared.
THandle BindFreshHandle(int Fd, const std::string& Dir)
{
    // A clash draws a new handle, even when the dead entry in the way was just removed. After 64
    // clashes the call gives up with EADDRINUSE.
    for (int Attempt = 0; Attempt < 64; ++Attempt) {
        const THandle Candidate = NewCandidate();
        const std::string Path = EntryPath(Dir, Candidate, "sock");
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        if (Path.size() >= sizeof Address.sun_path) {
            SetLastErrno(ENAMETOOLONG);
            return 0;
        }
        std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
        // Nobody can connect before listen(), so the mode is set in time.
        if (bind(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0) {
            chmod(Path.c_str(), 0600);
            return Candidate;
        }
        // Only an occupied path is worth another try; other errors would meet the next candidate
        // too.
        if (errno != EADDRINUSE) {
            SetLastErrno(errno);
            return 0;
        }
        if (Probe(Dir, Candidate) == TLiveness::Dead)
            RemoveEntry(Dir, Candidate);
    }
    SetLastErrno(EADDRINUSE);
    return 0;
}

} // namespace

// A handle that is no longer in the map is ignored, so a late event for a destroyed window does no
// harm.
void ServeWindow(THandle Window)
{
    if (auto It = Windows().find(Window); It != Windows().end())
        AcceptConnection(Window, It->second.ListenFd);
}

// The pointer stays valid while other windows come and go, since map nodes do not move, but ends
// with its own window. A caller whose handler may destroy that window needs a copy.
const TCopyDataHandler* WindowHandler(THandle Window)
{
    const auto It = Windows().find(Window);
    return It == Windows().end() ? nullptr : &It->second.Handler;
}

} // namespace os::posix

using namespace os::posix;

bool os::RegisterWindowClass(const std::string& ClassName)
{
    if (!Classes().insert(AsciiLowerCase(ClassName)).second) {
        SetLastErrorText("Class already exists.");
        return false;
    }
    return true;
}

bool os::UnregisterWindowClass(const std::string& ClassName)
{
    const std::string Key = AsciiLowerCase(ClassName);
    if (Classes().count(Key) == 0) {
        SetLastErrorText("Class does not exist.");
        return false;
    }
    // A class in use stays registered, so each entry in the window map has a class that is still
    // in the set.
    for (const auto& [Handle, Window] : Windows()) {
        if (Window.ClassKey == Key) {
            SetLastErrorText("Class still has open windows.");
            return false;
        }
    }
    Classes().erase(Key);
    return true;
}

os::THandle os::CreateMessageWindow(const std::string& ClassName, const std::string& WindowName,
                                    TCopyDataHandler Handler)
{
    const std::string Key = AsciiLowerCase(ClassName);
    if (Classes().count(Key) == 0) {
        SetLastErrorText("Cannot find window class.");
        return 0;
    }
    const auto Dir = PrivateDir(TDirCheck::Again);
    if (!Dir)
        return 0;
    TFd Fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (Fd.Get() < 0) {
        SetLastErrno(errno);
        return 0;
    }
    // The steps build on each other: bind() reserves the handle, the file paths follow from it,
    // then the socket listens, and the record is written last. A failure after the bind removes
    // the files again.
    const THandle Handle = BindFreshHandle(Fd.Get(), *Dir);
    if (Handle == 0)
        return 0;
    TWindow Window{Key, std::move(Handler), -1, EntryPath(*Dir, Handle, "sock"),
                   EntryPath(*Dir, Handle, "info")};
    // Noted before listen() and the record write, so the failure branch below has to pair it with
    // ForgetEntry.
    RememberEntry(Handle, Window.RecordPath, Window.SocketPath);
    const bool Listening = listen(Fd.Get(), 64) == 0;
    if (!Listening)
        SetLastErrno(errno);
    // Searches match on the record, so it is written only once the socket listens; whoever finds
    // it can connect at once.
    if (!Listening || !WriteRecord(Window.RecordPath, ClassName, WindowName)) {
        RemoveEntry(*Dir, Handle);
        ForgetEntry(Handle);
        return 0;
    }
    // Up to here a return closes the socket through Fd. From now on the map entry holds the
    // descriptor.
    Window.ListenFd = Fd.Release();
    WatchFd(Window.ListenFd, TSourceKind::Window, Handle);
    Windows().emplace(Handle, std::move(Window));
    return Handle;
}

void os::DestroyMessageWindow(THandle Window)
{
    auto It = Windows().find(Window);
    if (It == Windows().end())
        return;
    // The record goes first, so no one finds a window that is about to stop listening.
    unlink(It->second.RecordPath.c_str());
    unlink(It->second.SocketPath.c_str());
    ForgetEntry(Window);
    // Unwatched before it is closed: the system may give a closed number to the next descriptor
    // opened, and the loop would then watch a stranger.
    UnwatchFd(It->second.ListenFd);
    close(It->second.ListenFd);
    DropConnectionsOf(Window);
    // Last, because the lines above still read the paths and the descriptor through It.
    Windows().erase(It);
}

os::THandle os::FindMessageWindow(const std::string& ClassName, const std::string& WindowName)
{
    const auto Dir = PrivateDir();
    if (!Dir)
        return 0;
    DIR* Listing = opendir(Dir->c_str());
    if (Listing == nullptr)
        return 0;
    const std::string ClassKey = AsciiLowerCase(ClassName);
    const std::string NameKey = AsciiLowerCase(WindowName);
    THandle Found = 0;
    while (Found == 0) {
        const dirent* Entry = readdir(Listing);
        if (Entry == nullptr)
            break;
        unsigned Handle = 0;
        char Tail = 0;
        // Accepts names such as win-0000002a.info: 4 + 8 + 5 = 17 characters. The %c reads the
        // final 'o', which proves that ".inf" matched as well, and the exact length rules out
        // shorter numbers and trailing text.
        if (std::strlen(Entry->d_name) != 17 ||
            std::sscanf(Entry->d_name, "win-%8x.inf%c", &Handle, &Tail) != 2 || Tail != 'o' ||
            Handle == 0)
            continue;
        // The map already proves an own window alive, so its record is just read, with neither
        // ScanEntry nor Probe.
        const bool Own = Windows().count(Handle) != 0;
        // Every entry met is looked at, so what dead windows of any class left goes.
        const auto Record =
            Own ? ReadRecord(EntryPath(*Dir, Handle, "info")) : ScanEntry(*Dir, Handle);
        if (!Record || AsciiLowerCase(Record->ClassName) != ClassKey ||
            AsciiLowerCase(Record->WindowName) != NameKey)
            continue;
        if (Own) {
            Found = Handle;
            continue;
        }
        // A matching record alone is not enough, as its process may have ended. A dead entry is
        // removed and the search goes on to the next file; an unknown one is neither returned nor
        // removed.
        switch (Probe(*Dir, Handle)) {
        case TLiveness::Alive:
            Found = Handle;
            break;
        case TLiveness::Dead:
            RemoveEntry(*Dir, Handle);
            break;
        case TLiveness::Unknown:
            break;
        }
    }
    closedir(Listing);
    return Found;
}

bool os::WindowExists(THandle Window)
{
    if (Window == 0)
        return false;
    if (Windows().count(Window) != 0)
        return true;
    const auto Dir = PrivateDir();
    if (!Dir)
        return false;
    // An unknown state is answered like a dead one, but only a dead entry loses its files.
    switch (Probe(*Dir, Window)) {
    case TLiveness::Alive:
        return true;
    case TLiveness::Dead:
        RemoveEntry(*Dir, Window);
        return false;
    case TLiveness::Unknown:
        return false;
    }
    return false;
}
