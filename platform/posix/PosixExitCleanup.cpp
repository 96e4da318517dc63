#include "platform/posix/PosixExitCleanup.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace os::posix {
namespace {

// Plain arrays a signal handler can read: a slot's paths are written before its window is set
// and are left alone until the window is cleared again.
constexpr std::size_t kSlots = 64;
constexpr std::size_t kPathSize = 128;

struct TSlot {
    std::atomic<THandle> Window{0};
    char RecordPath[kPathSize];
    char SocketPath[kPathSize];
};

TSlot Slots[kSlots];

extern "C" void RemoveEntriesAtExit()
{
    RemoveEntries();
}

// Uses only unlink, signal and raise, which a signal handler may call.
extern "C" void RemoveEntriesAndEnd(int Signal)
{
    RemoveEntries();
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

// A program's own handlers for these signals are left as they are.
void InstallOnce()
{
    static bool Installed = false;
    if (Installed)
        return;
    Installed = true;
    std::atexit(RemoveEntriesAtExit);
    std::at_quick_exit(RemoveEntriesAtExit);
    for (const int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction Current {};
        if (sigaction(Signal, nullptr, &Current) != 0 || Current.sa_handler != SIG_DFL ||
            (Current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction Ours {};
        Ours.sa_handler = RemoveEntriesAndEnd;
        sigemptyset(&Ours.sa_mask);
        sigaction(Signal, &Ours, nullptr);
    }
}

} // namespace

void RemoveEntries()
{
    for (TSlot& Slot : Slots) {
        if (Slot.Window.load() != 0) {
            unlink(Slot.RecordPath);
            unlink(Slot.SocketPath);
        }
    }
}

void RememberEntry(THandle Window, const std::string& RecordPath, const std::string& SocketPath)
{
    if (RecordPath.size() >= kPathSize || SocketPath.size() >= kPathSize)
        return;
    InstallOnce();
    for (TSlot& Slot : Slots) {
        if (Slot.Window.load() != 0)
            continue;
        std::memcpy(Slot.RecordPath, RecordPath.c_str(), RecordPath.size() + 1);
        std::memcpy(Slot.SocketPath, SocketPath.c_str(), SocketPath.size() + 1);
        Slot.Window.store(Window);
        return;
    }
}

void ForgetEntry(THandle Window)
{
    for (TSlot& Slot : Slots) {
        if (Slot.Window.load() == Window)
            Slot.Window.store(0);
    }
}

} // namespace os::posix
