// The OS services in a web page. The page is a single process, so message windows, their
// messages and named mutexes live in this process alone: a message is delivered at once by
// calling the receiver, and nothing ever waits. There is no registry, no other program to start
// or wait for and no shell; those calls fail with a text saying so.

#include "platform/OsServices.h"

#include "common/StrUtils.h"

#include <cstdlib>
#include <map>
#include <set>

namespace {

struct TWindow {
    std::string ClassName;
    std::string WindowName;
    os::TCopyDataHandler Handler;
};

struct TState {
    std::set<std::string> Classes; // lower case
    std::map<os::THandle, TWindow> Windows;
    os::THandle NextWindow = 1;
    std::map<os::TMutexHandle, std::string> Mutexes; // handle -> name, compared exactly
    os::TMutexHandle NextMutex = 1;
    std::string LastError;
};

TState& State()
{
    static TState S;
    return S;
}

bool Fail(const std::string& Text)
{
    State().LastError = Text;
    return false;
}

const std::string NoOtherPrograms = "a web page runs no other programs";

} // namespace

bool os::RegisterWindowClass(const std::string& ClassName)
{
    if (!State().Classes.insert(AsciiLowerCase(ClassName)).second)
        return Fail("window class " + ClassName + " is already registered");
    return true;
}

bool os::UnregisterWindowClass(const std::string& ClassName)
{
    if (State().Classes.erase(AsciiLowerCase(ClassName)) == 0)
        return Fail("window class " + ClassName + " is not registered");
    return true;
}

os::THandle os::CreateMessageWindow(const std::string& ClassName, const std::string& WindowName,
                                    TCopyDataHandler Handler)
{
    if (State().Classes.count(AsciiLowerCase(ClassName)) == 0) {
        Fail("window class " + ClassName + " is not registered");
        return 0;
    }
    const THandle Window = State().NextWindow++;
    State().Windows[Window] = {ClassName, WindowName, std::move(Handler)};
    return Window;
}

void os::DestroyMessageWindow(THandle Window)
{
    State().Windows.erase(Window);
}

os::THandle os::FindMessageWindow(const std::string& ClassName, const std::string& WindowName)
{
    for (const auto& [Handle, Window] : State().Windows)
        if (AsciiLowerCase(Window.ClassName) == AsciiLowerCase(ClassName) &&
            AsciiLowerCase(Window.WindowName) == AsciiLowerCase(WindowName))
            return Handle;
    return 0;
}

bool os::WindowExists(THandle Window)
{
    return State().Windows.count(Window) != 0;
}

std::optional<std::intptr_t> os::SendCopyData(THandle Target, THandle Sender,
                                              const TCopyData& Data, std::chrono::milliseconds)
{
    const auto Found = State().Windows.find(Target);
    if (Found == State().Windows.end()) {
        Fail("no window " + std::to_string(Target));
        return std::nullopt;
    }
    if (Data.cbData > kMaxCopyData) {
        Fail("a message of " + std::to_string(Data.cbData) + " bytes is too long");
        return std::nullopt;
    }
    // The receiver may destroy its own window while it handles the message.
    const TCopyDataHandler Handler = Found->second.Handler;
    return Handler ? Handler(Sender, Data) : 0;
}

int os::MessageNotifyFd()
{
    return -1;
}

void os::ProcessPendingMessages() {}

bool os::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds)
{
    // Messages arrive only between two calls into the page's code, never during a wait.
    return Done();
}

os::TMutexResult os::CreateNamedMutex(const std::string& Name, bool)
{
    const bool Existed = OpenNamedMutex(Name) != 0;
    const TMutexHandle Mutex = State().NextMutex++;
    State().Mutexes[Mutex] = Name;
    return {Mutex, Existed};
}

os::TMutexHandle os::OpenNamedMutex(const std::string& Name)
{
    for (const auto& [Handle, MutexName] : State().Mutexes)
        if (MutexName == Name)
            return Handle;
    return 0;
}

void os::CloseNamedMutex(TMutexHandle Mutex)
{
    State().Mutexes.erase(Mutex);
}

std::optional<std::string> os::ReadRegistryString(TRegistryRoot, const std::string&,
                                                  const std::string&)
{
    return std::nullopt;
}

std::string os::GetLastErrorString()
{
    const std::string& Text = State().LastError;
    return Text.empty() ? "(GetLastErrorString failed)" : Text;
}

std::uint32_t os::StartProgram(const std::string& File, const std::string&)
{
    Fail(File + ": " + NoOtherPrograms);
    return 0;
}

os::TProcessHandle os::OpenProcessForWait(std::uint32_t Pid)
{
    Fail("process " + std::to_string(Pid) + ": " + NoOtherPrograms);
    return 0;
}

bool os::WaitForProcess(TProcessHandle, std::chrono::milliseconds)
{
    return Fail(NoOtherPrograms);
}

std::optional<std::uint32_t> os::GetProcessExitCode(TProcessHandle)
{
    Fail(NoOtherPrograms);
    return std::nullopt;
}

void os::CloseProcessHandle(TProcessHandle) {}

std::string os::ExecutablePath()
{
    return "";
}

void os::QuickExit(int ExitCode)
{
    std::_Exit(ExitCode);
}

int os::ShellExecuteFile(const std::string&, const std::string& File, const std::string&)
{
    Fail(File + ": " + NoOtherPrograms);
    return 31; // SE_ERR_NOASSOC: nothing is there to open it
}
