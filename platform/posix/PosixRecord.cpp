#include "platform/posix/PosixRecord.h"

#include "platform/posix/PosixDir.h"
#include "platform/posix/PosixSocket.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace os::posix {
namespace {

constexpr char kRecordMagic[] = "MondelWindow 1";
// A real record is well under 1 KiB; anything larger is not one.
constexpr std::size_t kMaxRecordSize = 64 * 1024;

std::optional<TRecord> ParseRecord(const std::string& Bytes)
{
    std::istringstream In(Bytes);
    std::string Magic, PidLine, ClassLine, NameLine;
    if (!std::getline(In, Magic) || Magic != kRecordMagic || !std::getline(In, PidLine) ||
        !std::getline(In, ClassLine) || !std::getline(In, NameLine) ||
        PidLine.rfind("pid ", 0) != 0 || ClassLine.rfind("class ", 0) != 0 ||
        NameLine.rfind("name ", 0) != 0)
        return std::nullopt;
    int Pid = 0;
    std::sscanf(PidLine.c_str() + 4, "%d", &Pid);
    return TRecord{Pid, UnescapeName(ClassLine.substr(6)), UnescapeName(NameLine.substr(5))};
}

bool OwnedByThisUser(const std::string& Path)
{
    struct stat St {};
    return lstat(Path.c_str(), &St) == 0 && St.st_uid == ThisUser();
}

// False when no process has this id (any more); a reused id keeps the entry.
bool ProcessMayRun(pid_t Pid)
{
    return Pid <= 0 || kill(Pid, 0) == 0 || errno != ESRCH;
}

} // namespace

std::string EntryPath(const std::string& Dir, THandle Window, const char* Suffix)
{
    char Name[32];
    std::snprintf(Name, sizeof Name, "/win-%08x.%s", Window, Suffix);
    return Dir + Name;
}

bool WriteRecord(const std::string& Path, const std::string& ClassName,
                 const std::string& WindowName)
{
    return WritePrivateFile(Path, std::string(kRecordMagic) + "\npid " +
                                      std::to_string(getpid()) + "\nclass " +
                                      EscapeName(ClassName) + "\nname " +
                                      EscapeName(WindowName) + "\n");
}

std::optional<TRecord> ReadRecord(const std::string& Path)
{
    const auto Bytes = ReadPrivateFile(Path, kMaxRecordSize);
    return Bytes ? ParseRecord(*Bytes) : std::nullopt;
}

TLiveness Probe(const std::string& Dir, THandle Window)
{
    int Errno = 0;
    TFd Fd(ConnectTo(EntryPath(Dir, Window, "sock"), Errno));
    if (Fd.Get() >= 0 || Errno == EAGAIN)
        return TLiveness::Alive;
    return (Errno == ECONNREFUSED || Errno == ENOENT) ? TLiveness::Dead : TLiveness::Unknown;
}

void RemoveEntry(const std::string& Dir, THandle Window)
{
    unlink(EntryPath(Dir, Window, "info").c_str());
    unlink(EntryPath(Dir, Window, "sock").c_str());
}

std::optional<TRecord> ScanEntry(const std::string& Dir, THandle Window)
{
    const std::string Path = EntryPath(Dir, Window, "info");
    auto Record = ReadRecord(Path);
    // The socket has the last word: a process id can belong to another process namespace.
    const bool Gone = (Record ? !ProcessMayRun(Record->Pid) : OwnedByThisUser(Path)) &&
                      Probe(Dir, Window) == TLiveness::Dead;
    if (Gone) {
        RemoveEntry(Dir, Window);
        return std::nullopt;
    }
    return Record;
}

} // namespace os::posix
