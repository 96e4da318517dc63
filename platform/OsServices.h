#pragma once
// The operating-system services the program needs beyond Qt: message windows that exchange
// WM_COPYDATA messages between processes, named mutexes, read-only registry values, the last
// error text, waiting for processes and the shell's execute call. One interface, two backends
// (platform/win32 with the real calls, platform/posix with the same semantics on Linux); callers
// never need #ifdef. Not thread-safe: everything runs on the user-interface thread.
//
// Names avoid those that <windows.h> turns into macros (FindWindow, CreateMutex, ShellExecute...),
// so this header can be mixed with it in any order.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace os {

// A window handle as it travels in messages: 32 bits, 0 = no window.
using THandle = std::uint32_t;

// The payload of one WM_COPYDATA message.
struct TCopyData {
    std::uintptr_t dwData = 0;
    std::uint32_t cbData = 0;
    const void* lpData = nullptr;
};

// Receives a WM_COPYDATA sent to a message window: Sender is the wParam (the sender's window),
// the result goes back to the sender's SendCopyData. lpData is valid only during the call.
using TCopyDataHandler = std::function<std::intptr_t(THandle Sender, const TCopyData& Data)>;

inline constexpr std::chrono::milliseconds kDefaultSendTimeout{5000};
inline constexpr std::chrono::milliseconds kInfinite{-1};

// Largest cbData a message may carry; longer messages are refused, never truncated.
inline constexpr std::uint32_t kMaxCopyData = 64u * 1024u * 1024u;

// --- Message windows ---------------------------------------------------------------------------

// Registers a window class for this process. False on failure (e.g. already registered); the
// reason is then in GetLastErrorString().
bool RegisterWindowClass(const std::string& ClassName);
bool UnregisterWindowClass(const std::string& ClassName);

// Creates a hidden message window of a registered class whose WM_COPYDATA messages go to
// Handler; every other message gets the default handling. 0 on failure (GetLastErrorString()).
THandle CreateMessageWindow(const std::string& ClassName, const std::string& WindowName,
                            TCopyDataHandler Handler);
// Destroys one of this process's message windows; unknown handles are ignored.
void DestroyMessageWindow(THandle Window);

// The top-level window with this class and window name, in any process of this user; both are
// compared case-insensitively. 0 when there is none.
THandle FindMessageWindow(const std::string& ClassName, const std::string& WindowName);

// True when Window names an existing window (of this or another process).
bool WindowExists(THandle Window);

// Sends WM_COPYDATA (wParam = Sender) to Target and waits for the receiver's result. While it
// waits, messages sent to this process's own windows are dispatched, so a peer can answer
// through a message of its own before returning. Gives up after Timeout (kInfinite: never).
// No value when nothing was delivered: no such window, a refused or hung peer, a timeout.
std::optional<std::intptr_t> SendCopyData(THandle Target, THandle Sender, const TCopyData& Data,
                                          std::chrono::milliseconds Timeout = kDefaultSendTimeout);

// --- Event loops -------------------------------------------------------------------------------

// A descriptor that becomes readable while messages for this process's windows are pending
// (watch it with a QSocketNotifier and call ProcessPendingMessages). -1 when the platform's own
// event loop already delivers them (Windows).
int MessageNotifyFd();

// Dispatches every message that is pending now, without waiting.
void ProcessPendingMessages();

// Dispatches messages until Done() returns true (checked before waiting and after each dispatch)
// or Timeout has passed; returns Done()'s last value. For programs without a Qt event loop.
bool RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout = kInfinite);

// --- Named mutexes -----------------------------------------------------------------------------

// A mutex handle, 32 bits like every handle the program passes on; 0 = none.
using TMutexHandle = std::uint32_t;

struct TMutexResult {
    TMutexHandle Handle = 0;     // 0 on failure (GetLastErrorString())
    bool AlreadyExisted = false; // the name was taken: this call did not create it
};

// Creates the named mutex, or opens it when it exists (AlreadyExisted, and then not owned), in
// one atomic step, so of two copies racing exactly one creates it.
TMutexResult CreateNamedMutex(const std::string& Name, bool InitiallyOwned);
// Opens an existing named mutex; 0 when there is none.
TMutexHandle OpenNamedMutex(const std::string& Name);
void CloseNamedMutex(TMutexHandle Mutex);

// --- Registry (read-only) ----------------------------------------------------------------------

enum class TRegistryRoot { LocalMachine, CurrentUser };

// The string value ValueName of Key (e.g. "\Software\Tervin\korvan\demon"; a leading backslash
// is allowed) under Root. No value when the key or value is missing or not a string.
std::optional<std::string> ReadRegistryString(TRegistryRoot Root, const std::string& Key,
                                              const std::string& ValueName);

// --- Errors ------------------------------------------------------------------------------------

// The system's text for the last error of this thread, or "(GetLastErrorString failed)" when no
// text can be had.
std::string GetLastErrorString();

// --- Processes ---------------------------------------------------------------------------------

// A process handle for waiting; 0 = none.
using TProcessHandle = std::uintptr_t;

// Windows' exit code of a process that is still running.
inline constexpr std::uint32_t kStillActive = 259;

// Starts File with Params (split like a Windows command line) without any shell; the process
// identifier, 0 when it could not be started.
std::uint32_t StartProgram(const std::string& File, const std::string& Params);

// Opens process Pid for waiting and reading its exit code; 0 on failure.
TProcessHandle OpenProcessForWait(std::uint32_t Pid);
// Waits until the process ends; false on timeout or failure.
bool WaitForProcess(TProcessHandle Process, std::chrono::milliseconds Timeout = kInfinite);
// The exit code, kStillActive while it runs; no value on failure.
std::optional<std::uint32_t> GetProcessExitCode(TProcessHandle Process);
void CloseProcessHandle(TProcessHandle Process);

// The path of this program's executable as the system's bytes, so a directory name that is not
// valid in the locale's encoding survives (Windows: its ANSI code page); "" when unknown.
std::string ExecutablePath();

// Ends this process at once with ExitCode, running no destructors or exit handlers (as a second
// copy of a program leaves); what the system keeps of this process's windows goes all the same.
[[noreturn]] void QuickExit(int ExitCode);

// --- Command line ------------------------------------------------------------------------------

// An argument as main() received it, in the program's single-byte code page (Windows-1252): a
// character that code page has becomes its byte, any other '?'; bytes that are not valid in the
// encoding the system hands arguments over in stay as they are.
std::string CommandLineArgument(const char* Argument);

// --- Shell -------------------------------------------------------------------------------------

// Performs Verb ("" = default, "open") on File with Params, in a normal window, as Windows'
// ShellExecute does: a web address goes to the desktop's handler, a program is started. The result
// has Windows' meaning: above 32 is success, 32 or less an error code (2 = file not found).
int ShellExecuteFile(const std::string& Verb, const std::string& File, const std::string& Params);

} // namespace os
