// Processes on POSIX. Programs are started with posix_spawn, never through a shell. A process
// that is not our child cannot be waited for with waitpid, so the process that started it
// publishes its exit code as an exit record, exit-<pid>, in the private directory when it
// collects the child; any process of the same user can then read it.

#include "common/StrUtils.h"
#include "platform/OsServices.h"
#include "platform/posix/CommandLine.h"
#include "platform/posix/PosixDir.h"
#include "platform/posix/PosixError.h"
#include "platform/posix/PosixExitCleanup.h"
#include "platform/posix/PosixLoop.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace os::posix {
namespace {

// Through the system call: glibc's own wrapper is missing in older releases.
int PidfdOpen(pid_t Pid)
{
    return static_cast<int>(syscall(SYS_pidfd_open, Pid, 0));
}

// How long a waiter gives the starting process to publish the exit code of an ended child.
constexpr std::chrono::milliseconds kExitRecordWait{3000};
constexpr std::chrono::seconds kExitRecordLifetime{600};
constexpr std::size_t kMaxExitRecordSize = 64;

struct TChild {
    int PidFd = -1;
    bool Publish = false;
};

struct TProcess {
    pid_t Pid = 0;
    int PidFd = -1; // -1: the process had already ended when it was opened
    bool ReadRecord = false;
};

std::map<pid_t, TChild>& Children()
{
    static std::map<pid_t, TChild> Map;
    return Map;
}

// Exit codes of our own children, collected by ReapChild.
std::map<pid_t, std::uint32_t>& ChildExitCodes()
{
    static std::map<pid_t, std::uint32_t> Map;
    return Map;
}

std::map<TProcessHandle, TProcess>& Processes()
{
    static std::map<TProcessHandle, TProcess> Map;
    return Map;
}

std::string ExitRecordPath(const std::string& Dir, pid_t Pid)
{
    return Dir + "/exit-" + std::to_string(Pid);
}

std::uint32_t ExitCodeOf(int Status)
{
    if (WIFEXITED(Status))
        return static_cast<std::uint32_t>(WEXITSTATUS(Status));
    // Killed by a signal: the shells' convention.
    return 128u + static_cast<std::uint32_t>(WTERMSIG(Status));
}

// Records nobody collected within a while are dropped, so they cannot pile up.
void SweepOldExitRecords(const std::string& Dir)
{
    DIR* Listing = opendir(Dir.c_str());
    if (Listing == nullptr)
        return;
    const time_t Oldest = time(nullptr) - kExitRecordLifetime.count();
    while (const dirent* Entry = readdir(Listing)) {
        const std::string Path = Dir + "/" + Entry->d_name;
        struct stat St {};
        if (std::strncmp(Entry->d_name, "exit-", 5) == 0 && lstat(Path.c_str(), &St) == 0 &&
            St.st_mtime < Oldest)
            unlink(Path.c_str());
    }
    closedir(Listing);
}

void PublishExitCode(pid_t Pid, std::uint32_t Code)
{
    const auto Dir = PrivateDir();
    if (!Dir)
        return;
    SweepOldExitRecords(*Dir);
    WritePrivateFile(ExitRecordPath(*Dir, Pid), std::to_string(Code) + "\n");
}

std::optional<std::uint32_t> ReadExitRecord(pid_t Pid)
{
    const auto Dir = PrivateDir();
    if (!Dir)
        return std::nullopt;
    const auto Text = ReadPrivateFile(ExitRecordPath(*Dir, Pid), kMaxExitRecordSize);
    std::uint32_t Code = 0;
    if (Text && std::sscanf(Text->c_str(), "%u", &Code) == 1)
        return Code;
    return std::nullopt;
}

// Starts File (searched in PATH when it has no slash) with Arguments; the pid, or 0 with the
// errno in Errno.
pid_t Spawn(const std::string& File, const std::vector<std::string>& Arguments, bool Publish,
            int& Errno)
{
    std::vector<char*> Argv;
    Argv.push_back(const_cast<char*>(File.c_str()));
    for (const auto& Argument : Arguments)
        Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);

    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t Signals;
    sigemptyset(&Signals);
    posix_spawnattr_setsigmask(&Attributes, &Signals);
    sigaddset(&Signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&Attributes, &Signals);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t Pid = 0;
    Errno = posix_spawnp(&Pid, File.c_str(), nullptr, &Attributes, Argv.data(), environ);
    posix_spawnattr_destroy(&Attributes);
    if (Errno != 0)
        return 0;

    TChild Child{PidfdOpen(Pid), Publish};
    if (Child.PidFd >= 0)
        WatchFd(Child.PidFd, TSourceKind::Child, static_cast<std::uint32_t>(Pid));
    Children()[Pid] = Child;
    return Pid;
}

// Windows' ShellExecute codes for a failed start.
int ShellErrorFor(int Errno)
{
    switch (Errno) {
    case ENOENT:
        return 2; // file not found
    case ENOTDIR:
        return 3; // path not found
    case EACCES:
    case EPERM:
        return 5; // access denied
    case ENOMEM:
        return 8; // out of memory
    case ENOEXEC:
        return 11; // bad format
    default:
        return 31; // no association
    }
}

constexpr int kShellSuccess = 42;

// "scheme:" with at least two letters, so a drive letter such as C: is not taken for one.
bool IsAddress(const std::string& File)
{
    const auto Colon = File.find(':');
    if (Colon == std::string::npos || Colon < 2)
        return false;
    for (std::size_t I = 0; I < Colon; ++I) {
        const unsigned char C = static_cast<unsigned char>(File[I]);
        const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
        if (!(Letter || (I > 0 && ((C >= '0' && C <= '9') || C == '+' || C == '-' || C == '.'))))
            return false;
    }
    return true;
}

int OpenWithDesktop(const std::string& What)
{
    int Errno = 0;
    if (Spawn("xdg-open", {What}, false, Errno) == 0)
        return 31;
    return kShellSuccess;
}

} // namespace

void ReapChild(std::uint32_t Id)
{
    const auto Pid = static_cast<pid_t>(Id);
    auto It = Children().find(Pid);
    if (It == Children().end())
        return;
    int Status = 0;
    if (waitpid(Pid, &Status, WNOHANG) != Pid)
        return;
    const std::uint32_t Code = ExitCodeOf(Status);
    ChildExitCodes()[Pid] = Code;
    if (It->second.Publish)
        PublishExitCode(Pid, Code);
    if (It->second.PidFd >= 0) {
        UnwatchFd(It->second.PidFd);
        close(It->second.PidFd);
    }
    Children().erase(It);
}

} // namespace os::posix

using namespace os::posix;

std::uint32_t os::StartProgram(const std::string& File, const std::string& Params)
{
    int Errno = 0;
    const pid_t Pid = Spawn(File, SplitCommandLine(Params), true, Errno);
    if (Pid == 0)
        SetLastErrno(Errno);
    return static_cast<std::uint32_t>(Pid);
}

os::TProcessHandle os::OpenProcessForWait(std::uint32_t Pid)
{
    static TProcessHandle NextHandle = 1;
    const auto P = static_cast<pid_t>(Pid);
    TProcess Process{P, Pid == 0 ? -1 : PidfdOpen(P), false};
    if (Process.PidFd < 0) {
        const int Errno = Pid == 0 ? EINVAL : errno;
        // An ended process can still be opened while its exit code is known.
        const bool Known = Pid != 0 && (ChildExitCodes().count(P) != 0 || ReadExitRecord(P));
        if (!Known) {
            SetLastErrno(Errno);
            return 0;
        }
    }
    const TProcessHandle Handle = NextHandle++;
    Processes()[Handle] = Process;
    return Handle;
}

bool os::WaitForProcess(TProcessHandle Process, std::chrono::milliseconds Timeout)
{
    const auto It = Processes().find(Process);
    if (It == Processes().end()) {
        SetLastErrno(EBADF);
        return false;
    }
    if (It->second.PidFd < 0)
        return true;
    pollfd Poll{It->second.PidFd, POLLIN, 0};
    const int WaitMs = Timeout < std::chrono::milliseconds::zero()
                           ? -1
                           : static_cast<int>(std::min<long long>(Timeout.count(), 0x7fffffff));
    int Ready = 0;
    do {
        Ready = poll(&Poll, 1, WaitMs);
    } while (Ready < 0 && errno == EINTR);
    if (Ready == 0)
        SetLastErrno(ETIMEDOUT);
    return Ready > 0;
}

std::optional<std::uint32_t> os::GetProcessExitCode(TProcessHandle Process)
{
    const auto It = Processes().find(Process);
    if (It == Processes().end()) {
        SetLastErrno(EBADF);
        return std::nullopt;
    }
    auto& P = It->second;
    if (P.PidFd >= 0) {
        pollfd Poll{P.PidFd, POLLIN, 0};
        if (poll(&Poll, 1, 0) <= 0)
            return kStillActive;
    }
    ReapChild(static_cast<std::uint32_t>(P.Pid));
    if (auto Own = ChildExitCodes().find(P.Pid); Own != ChildExitCodes().end())
        return Own->second;
    // Another process started it: wait for it to publish the code.
    const auto Deadline = std::chrono::steady_clock::now() + kExitRecordWait;
    while (true) {
        if (const auto Code = ReadExitRecord(P.Pid)) {
            P.ReadRecord = true;
            return Code;
        }
        if (std::chrono::steady_clock::now() >= Deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SetLastErrorText("The exit code of process " + std::to_string(P.Pid) + " is not known.");
    return std::nullopt;
}

void os::CloseProcessHandle(TProcessHandle Process)
{
    const auto It = Processes().find(Process);
    if (It == Processes().end())
        return;
    if (It->second.PidFd >= 0)
        close(It->second.PidFd);
    if (It->second.ReadRecord) {
        if (const auto Dir = PrivateDir())
            unlink(ExitRecordPath(*Dir, It->second.Pid).c_str());
    }
    Processes().erase(It);
}

std::string os::ExecutablePath()
{
    std::string Path(4096, '\0');
    const ssize_t Length = readlink("/proc/self/exe", Path.data(), Path.size());
    Path.resize(Length > 0 && static_cast<std::size_t>(Length) < Path.size()
                    ? static_cast<std::size_t>(Length)
                    : 0);
    return Path;
}

void os::QuickExit(int ExitCode)
{
    RemoveEntries();
    std::_Exit(ExitCode);
}

int os::ShellExecuteFile(const std::string& Verb, const std::string& File,
                         const std::string& Params)
{
    if (!Verb.empty() && AsciiLowerCase(Verb) != "open")
        return 31;
    if (File.empty())
        return 2;
    if (IsAddress(File))
        return OpenWithDesktop(File);
    if (File.find('/') != std::string::npos) {
        struct stat St {};
        if (stat(File.c_str(), &St) != 0)
            return ShellErrorFor(errno);
        // Documents and folders go to the desktop's handler, as their association would.
        if (S_ISDIR(St.st_mode) || access(File.c_str(), X_OK) != 0)
            return OpenWithDesktop(File);
    }
    int Errno = 0;
    if (Spawn(File, SplitCommandLine(Params), true, Errno) == 0)
        return ShellErrorFor(Errno);
    return kShellSuccess;
}
