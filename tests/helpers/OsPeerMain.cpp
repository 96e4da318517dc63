// A peer process for the OS-services tests: it opens a message window (found by the tests
// through its class and window name) and answers messages, optionally claims a named mutex,
// starts a child or just exits with a given code.
//
//   os-peer --exit CODE [--delay-ms N]         exit with CODE after N ms
//   os-peer --exe-path-to FILE                 write os::ExecutablePath() to FILE
//   os-peer --class C --name N [options]       run a message window until told to quit
//     --mutex NAME     claim NAME first; when it already existed, exit with code 7
//     --hold-ms N      with --mutex and no window: keep the mutex N ms, then exit 0
//     --reply          answer each message by sending it back (code + 1) before returning
//     --hang-ms N      take N ms before answering
//     --start-child C  start "os-peer --exit C --delay-ms 300"; message 3 returns its pid
//
// Messages: 98 ends the process at once (as a crash would: nothing is cleaned up), 97 through
// os::QuickExit (as a second copy leaves), 99 quits normally; any other code returns
// code * 1000 + cbData.

#include "platform/OsServices.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr std::uintptr_t kQuickExit = 97;
constexpr std::uintptr_t kCrash = 98;
constexpr std::uintptr_t kQuit = 99;
constexpr std::uintptr_t kChildPid = 3;
constexpr int kMutexExisted = 7;

struct TOptions {
    std::string ClassName, WindowName, Mutex, Self, ExePathFile;
    int ExitCode = -1, DelayMs = 0, HoldMs = -1, HangMs = 0, ChildExit = -1;
    bool Reply = false;
};

TOptions Parse(int Argc, char** Argv)
{
    TOptions O;
    O.Self = Argv[0];
    for (int I = 1; I < Argc; ++I) {
        const std::string Key = Argv[I];
        if (Key == "--reply") {
            O.Reply = true;
            continue;
        }
        if (I + 1 >= Argc)
            break;
        const char* Value = Argv[++I];
        if (Key == "--exit")
            O.ExitCode = std::atoi(Value);
        else if (Key == "--delay-ms")
            O.DelayMs = std::atoi(Value);
        else if (Key == "--class")
            O.ClassName = Value;
        else if (Key == "--name")
            O.WindowName = Value;
        else if (Key == "--mutex")
            O.Mutex = Value;
        else if (Key == "--hold-ms")
            O.HoldMs = std::atoi(Value);
        else if (Key == "--hang-ms")
            O.HangMs = std::atoi(Value);
        else if (Key == "--exe-path-to")
            O.ExePathFile = Value;
        else if (Key == "--start-child")
            O.ChildExit = std::atoi(Value);
    }
    return O;
}

void Sleep(int Ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
}

} // namespace

int main(int Argc, char** Argv)
{
    const TOptions O = Parse(Argc, Argv);
    if (!O.ExePathFile.empty()) {
        std::ofstream(O.ExePathFile, std::ios::binary) << os::ExecutablePath();
        return 0;
    }
    if (O.ExitCode >= 0) {
        Sleep(O.DelayMs);
        return O.ExitCode;
    }
    os::TMutexHandle Mutex = 0;
    if (!O.Mutex.empty()) {
        const auto Claim = os::CreateNamedMutex(O.Mutex, true);
        if (Claim.Handle == 0)
            return 2;
        if (Claim.AlreadyExisted)
            return kMutexExisted;
        Mutex = Claim.Handle;
        if (O.HoldMs >= 0) {
            Sleep(O.HoldMs);
            return 0;
        }
    }
    std::uint32_t ChildPid = 0;
    if (O.ChildExit >= 0)
        ChildPid =
            os::StartProgram(O.Self, "--exit " + std::to_string(O.ChildExit) + " --delay-ms 300");

    if (!os::RegisterWindowClass(O.ClassName))
        return 3;
    bool Done = false;
    os::THandle Own = 0;
    Own = os::CreateMessageWindow(
        O.ClassName, O.WindowName, [&](os::THandle Sender, const os::TCopyData& Data) {
            if (Data.dwData == kCrash)
                std::_Exit(0);
            if (Data.dwData == kQuickExit)
                os::QuickExit(0);
            if (Data.dwData == kQuit) {
                Done = true;
                return std::intptr_t{0};
            }
            if (Data.dwData == kChildPid)
                return static_cast<std::intptr_t>(ChildPid);
            Sleep(O.HangMs);
            if (O.Reply) {
                const os::TCopyData Back{Data.dwData + 1, Data.cbData, Data.lpData};
                const auto Result = os::SendCopyData(Sender, Own, Back);
                return Result ? *Result + 1 : std::intptr_t{-1};
            }
            return static_cast<std::intptr_t>(Data.dwData * 1000 + Data.cbData);
        });
    if (Own == 0)
        return 4;
    os::RunUntil([&] { return Done; });
    os::DestroyMessageWindow(Own);
    os::UnregisterWindowClass(O.ClassName);
    if (Mutex != 0)
        os::CloseNamedMutex(Mutex);
    return 0;
}
