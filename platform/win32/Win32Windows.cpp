// Message windows on Windows: hidden popup windows whose procedure hands WM_COPYDATA to the
// handler of the window. An exception thrown by a handler must not unwind through the system's
// frames, so it is kept and rethrown when control is back in our code.

#include "platform/win32/Win32.h"

#include <exception>
#include <map>
#include <utility>

namespace os::win32 {
namespace {

// Holds just the windows made by CreateMessageWindow; DestroyMessageWindow relies on this to leave
// foreign handles alone.
std::map<THandle, TCopyDataHandler>& Handlers()
{
    static std::map<THandle, TCopyDataHandler> Map;
    return Map;
}

// A single slot: if a second handler fails before the first exception is rethrown, the later one
// replaces it.
std::exception_ptr& PendingException()
{
    static std::exception_ptr Pending;
    return Pending;
}

void RethrowPending()
{
    // The slot is emptied before the throw, so one failure surfaces once and not again at the next
    // call.
    if (auto Pending = std::exchange(PendingException(), nullptr))
        std::rethrow_exception(Pending);
}

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_COPYDATA) {
        const auto It = Handlers().find(ToHandle(Window));
        if (It != Handlers().end() && It->second) {
            // A copy: the handler may destroy its own window.
            const TCopyDataHandler Handler = It->second;
            // The data belongs to the sender and is valid only during this call; a handler that
            // needs it later must copy it.
            const auto* Data = reinterpret_cast<const COPYDATASTRUCT*>(LParam);
            try {
                return Handler(ToHandle(reinterpret_cast<HWND>(WParam)),
                               TCopyData{Data->dwData, Data->cbData, Data->lpData});
            } catch (...) {
                // The sender gets 0 as its answer; the exception surfaces in this process, from
                // SendCopyData or ProcessPendingMessages.
                PendingException() = std::current_exception();
                return 0;
            }
        }
    }
    return DefWindowProcA(Window, Message, WParam, LParam);
}

} // namespace
} // namespace os::win32

using namespace os::win32;

bool os::RegisterWindowClass(const std::string& ClassName)
{
    WNDCLASSA Class{};
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = GetModuleHandleA(nullptr);
    Class.lpszClassName = ClassName.c_str();
    return RegisterClassA(&Class) != 0;
}

bool os::UnregisterWindowClass(const std::string& ClassName)
{
    return UnregisterClassA(ClassName.c_str(), GetModuleHandleA(nullptr)) != 0;
}

os::THandle os::CreateMessageWindow(const std::string& ClassName, const std::string& WindowName,
                                    TCopyDataHandler Handler)
{
    // A top-level window without WS_VISIBLE, not a message-only one: FindWindowExA with a null
    // parent, as used below, would not find the latter.
    const HWND Window = CreateWindowExA(0, ClassName.c_str(), WindowName.c_str(), WS_POPUP, 0, 0, 0,
                                        0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (Window == nullptr)
        return 0;
    // Entered only now that the handle is known; messages sent during the creation find no handler
    // and go to DefWindowProcA.
    Handlers()[ToHandle(Window)] = std::move(Handler);
    return ToHandle(Window);
}

void os::DestroyMessageWindow(THandle Window)
{
    // Erased first, so messages sent during the destruction no longer reach the handler. A second
    // call for the same window finds no entry and does nothing.
    if (Handlers().erase(Window) != 0)
        DestroyWindow(ToHwnd(Window));
}

os::THandle os::FindMessageWindow(const std::string& ClassName, const std::string& WindowName)
{
    return ToHandle(FindWindowExA(nullptr, nullptr, ClassName.c_str(), WindowName.c_str()));
}

bool os::WindowExists(THandle Window)
{
    return Window != 0 && IsWindow(ToHwnd(Window)) != FALSE;
}

std::optional<std::intptr_t> os::SendCopyData(THandle Target, THandle Sender, const TCopyData& Data,
                                              std::chrono::milliseconds Timeout)
{
    COPYDATASTRUCT Copy{Data.dwData, Data.cbData, const_cast<void*>(Data.lpData)};
    const auto WParam = reinterpret_cast<WPARAM>(ToHwnd(Sender));
    const auto LParam = reinterpret_cast<LPARAM>(&Copy);
    std::optional<std::intptr_t> Result;
    if (Data.cbData > kMaxCopyData) {
        SetLastError(ERROR_INVALID_PARAMETER);
    } else if (Timeout < std::chrono::milliseconds::zero()) {
        // SendMessageA returns 0 for a failure as well as for an answer of 0, so a missing target
        // has to be found out beforehand.
        if (WindowExists(Target))
            Result = SendMessageA(ToHwnd(Target), WM_COPYDATA, WParam, LParam);
        else
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    } else {
        // SMTO_NORMAL: while waiting, messages sent to this thread's windows are still
        // delivered, so the receiver's reply arrives during the send.
        DWORD_PTR Answer = 0;
        // Zero here means a timeout or a failed send and leaves Result empty, while a receiver
        // that answered 0 gives a Result holding 0.
        if (SendMessageTimeoutA(ToHwnd(Target), WM_COPYDATA, WParam, LParam, SMTO_NORMAL,
                                static_cast<UINT>(Timeout.count()), &Answer) != 0)
            Result = static_cast<std::intptr_t>(Answer);
    }
    // Handlers of this thread may have run during the send. If one threw, its exception leaves
    // here and the answer is lost.
    RethrowPending();
    return Result;
}

int os::MessageNotifyFd()
{
    // There is no descriptor to poll on Windows; messages come through the thread's queue.
    return -1;
}

void os::ProcessPendingMessages()
{
    MSG Message;
    // Bounded, so a flood of posted messages cannot keep the caller from returning.
    for (int Round = 0; Round < 256 && PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE); ++Round) {
        TranslateMessage(&Message);
        DispatchMessageA(&Message);
        RethrowPending();
    }
    // PeekMessageA also delivers sent messages, even when it finds nothing to return, so a handler
    // may have failed without the loop body running.
    RethrowPending();
}

bool os::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    while (!Done()) {
        DWORD WaitMs = INFINITE;
        if (Timeout >= std::chrono::milliseconds::zero()) {
            // Rounded up, so 0.4 ms left waits 1 ms instead of spinning with 0. A negative Timeout
            // skips this and waits without limit.
            const auto Left = std::chrono::ceil<std::chrono::milliseconds>(
                Deadline - std::chrono::steady_clock::now());
            // Time is up, but the condition may have come true since the loop tested it, so it is
            // asked once more.
            if (Left <= std::chrono::milliseconds::zero())
                return Done();
            WaitMs = static_cast<DWORD>(Left.count());
        }
        // INPUTAVAILABLE also wakes for messages that were already in the queue, such as those the
        // 256-round limit left behind; without it they would wait for new input.
        MsgWaitForMultipleObjectsEx(0, nullptr, WaitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        ProcessPendingMessages();
    }
    return true;
}
