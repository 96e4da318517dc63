#pragma once
// The directory entries of a message window: its socket win-XXXXXXXX.sock and its record
// win-XXXXXXXX.info naming its class and window name (layout in docs/os-layer.md). Any program
// of the user may have left entries there, so records are read with care and entries of
// windows that are gone are removed.

#include "platform/OsServices.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace os::posix {

struct TRecord {
    pid_t Pid = 0;
    std::string ClassName;
    std::string WindowName;
};

std::string EntryPath(const std::string& Dir, THandle Window, const char* Suffix);

bool WriteRecord(const std::string& Path, const std::string& ClassName,
                 const std::string& WindowName);
// The record when it is a regular file of this user, small and well-formed; no value otherwise.
std::optional<TRecord> ReadRecord(const std::string& Path);

enum class TLiveness { Alive, Dead, Unknown };

// Whether anyone listens on the window's socket; a full queue still means a (busy) window.
TLiveness Probe(const std::string& Dir, THandle Window);
// Removes the record, then the socket.
void RemoveEntry(const std::string& Dir, THandle Window);

// One entry met in a scan of the directory that is not one of this process's windows. Removes
// it when it is a window that is gone (an unreadable record of this user, or a record whose
// process has ended, and in both cases nobody listening on the socket) and returns its record
// when it is still worth considering.
std::optional<TRecord> ScanEntry(const std::string& Dir, THandle Window);

} // namespace os::posix
