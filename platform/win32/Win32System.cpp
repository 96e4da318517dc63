// Named mutexes, the registry, the last error text, processes, arguments and the shell on
// Windows.

#include "platform/win32/Win32.h"

#include <cstdlib>
#include <shellapi.h>
#include <vector>

using namespace os::win32;

os::TMutexResult os::CreateNamedMutex(const std::string& Name, bool InitiallyOwned)
{
    const HANDLE Mutex = CreateMutexA(nullptr, InitiallyOwned ? TRUE : FALSE, Name.c_str());
    // Read straight after the creation, before another call can change it. For a name already in
    // use CreateMutexA still returns a usable handle and reports the clash only through this code;
    // InitiallyOwned then has no effect.
    const bool Existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (Mutex == nullptr)
        return {};
    return {ToKernel32(Mutex), Existed};
}

os::TMutexHandle os::OpenNamedMutex(const std::string& Name)
{
    // A failed open gives a null handle, which becomes 0, the value CloseNamedMutex ignores.
    return ToKernel32(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, Name.c_str()));
}

void os::CloseNamedMutex(TMutexHandle Mutex)
{
    if (Mutex != 0)
        CloseHandle(FromKernel32(Mutex));
}

std::optional<std::string> os::ReadRegistryString(TRegistryRoot Root, const std::string& Key,
                                                  const std::string& ValueName)
{
    // Leading backslashes are dropped: "\Software\App" opens "Software\App". A key of nothing but
    // backslashes becomes the empty path, which stands for the root itself.
    const std::size_t Start = Key.find_first_not_of('\\');
    const std::string Path = Start == std::string::npos ? std::string() : Key.substr(Start);
    HKEY Opened = nullptr;
    LONG Status =
        RegOpenKeyExA(Root == TRegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                      Path.c_str(), 0, KEY_READ, &Opened);
    if (Status != ERROR_SUCCESS) {
        // Registry calls return their status instead of setting the last error, so it is copied
        // there for GetLastErrorString.
        SetLastError(static_cast<DWORD>(Status));
        return std::nullopt;
    }
    DWORD Type = 0;
    DWORD Size = 0;
    // The first call has no buffer and only asks for the size; the second fetches the data. The
    // extra byte keeps the buffer from being empty when the value has size 0.
    Status = RegQueryValueExA(Opened, ValueName.c_str(), nullptr, &Type, nullptr, &Size);
    std::vector<char> Buffer(Size + 1, '\0');
    if (Status == ERROR_SUCCESS)
        Status = RegQueryValueExA(Opened, ValueName.c_str(), nullptr, &Type,
                                  reinterpret_cast<BYTE*>(Buffer.data()), &Size);
    // Closed before the status is looked at, so success and failure both release the key.
    RegCloseKey(Opened);
    if (Status != ERROR_SUCCESS || (Type != REG_SZ && Type != REG_EXPAND_SZ)) {
        // A value of another type, such as a number, is reported as ERROR_INVALID_DATA.
        // REG_EXPAND_SZ text is returned with its %NAME% parts unexpanded.
        SetLastError(Status != ERROR_SUCCESS ? static_cast<DWORD>(Status) : ERROR_INVALID_DATA);
        return std::nullopt;
    }
    std::string Value(Buffer.data(), Size);
    // Stored strings usually carry their terminator.
    while (!Value.empty() && Value.back() == '\0')
        Value.pop_back();
    return Value;
}

std::string os::GetLastErrorString()
{
    // Taken first, since the calls below may overwrite it.
    const DWORD Code = GetLastError();
    char* Text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in Text, hence the
    // cast of &Text and the LocalFree below. IGNORE_INSERTS leaves marks like %1 alone, as no
    // arguments are passed for them.
    const DWORD Length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&Text), 0,
        nullptr);
    std::string Message = Length != 0 && Text != nullptr ? std::string(Text, Length) : "";
    LocalFree(Text);
    // System messages end in a line break: "Access is denied.\r\n" becomes "Access is denied."
    while (!Message.empty() &&
           (Message.back() == '\r' || Message.back() == '\n' || Message.back() == ' '))
        Message.pop_back();
    return Message.empty() ? "(GetLastErrorString failed)" : Message;
}

std::uint32_t os::StartProgram(const std::string& File, const std::string& Params)
{
    // Quoted, so a path with spaces stays one argument. Params is appended as it is; the caller
    // quotes what needs quoting in it.
    std::string CommandLine = "\"" + File + "\"";
    if (!Params.empty())
        CommandLine += " " + Params;
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Info{};
    if (!CreateProcessA(File.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &Startup, &Info))
        return 0;
    CloseHandle(Info.hThread);
    // Kept open for the life of this process: while a handle exists, the ended process can
    // still be opened by its id to read its exit code, as a waiter elsewhere needs.
    static std::vector<HANDLE> Started;
    Started.push_back(Info.hProcess);
    return Info.dwProcessId;
}

os::TProcessHandle os::OpenProcessForWait(std::uint32_t Pid)
{
    return reinterpret_cast<TProcessHandle>(
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, Pid));
}

bool os::WaitForProcess(TProcessHandle Process, std::chrono::milliseconds Timeout)
{
    // Any negative timeout waits without limit; zero only asks whether the process has ended.
    const DWORD WaitMs = Timeout < std::chrono::milliseconds::zero()
                             ? INFINITE
                             : static_cast<DWORD>(Timeout.count());
    // False covers a timeout and a failed wait alike.
    return WaitForSingleObject(reinterpret_cast<HANDLE>(Process), WaitMs) == WAIT_OBJECT_0;
}

std::optional<std::uint32_t> os::GetProcessExitCode(TProcessHandle Process)
{
    // For a process that still runs the system reports STILL_ACTIVE (259) as the code, so wait for
    // its end first.
    DWORD Code = 0;
    if (!GetExitCodeProcess(reinterpret_cast<HANDLE>(Process), &Code))
        return std::nullopt;
    return Code;
}

std::string os::ExecutablePath()
{
    char Path[MAX_PATH + 1];
    const DWORD Length = GetModuleFileNameA(nullptr, Path, sizeof Path);
    // A path that does not fit is cut and fills the buffer, so a length equal to the buffer size
    // yields an empty string, not a wrong path.
    return Length > 0 && Length < sizeof Path ? std::string(Path, Length) : std::string();
}

// The system destroys the windows of a process that ends.
void os::QuickExit(int ExitCode)
{
    // Ends at once, running neither destructors of static objects nor atexit handlers.
    std::_Exit(ExitCode);
}

void os::CloseProcessHandle(TProcessHandle Process)
{
    if (Process != 0)
        CloseHandle(reinterpret_cast<HANDLE>(Process));
}

// The runtime hands the arguments over in the ANSI code page already.
std::string os::CommandLineArgument(const char* Argument)
{
    return Argument;
}

int os::ShellExecuteFile(const std::string& Verb, const std::string& File,
                         const std::string& Params)
{
    // The returned HINSTANCE is really a number, above 32 on success. An empty verb is passed as
    // null, which asks for the default action of the file type.
    const HINSTANCE Result =
        ShellExecuteA(nullptr, Verb.empty() ? nullptr : Verb.c_str(), File.c_str(),
                      Params.empty() ? nullptr : Params.c_str(), nullptr, SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Result));
}
