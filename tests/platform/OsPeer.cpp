/*
 * Starts the helper as a second process and waits for what it sets up, so that tests can work with
 * a real peer. Starting does not wait for the helper's window, so a test calls WaitForWindow
 * before it sends, and WaitForExit after it has told the peer to end.
 */
#include "tests/platform/OsPeer.h"

#include <random>
#include <thread>

namespace {

// The helper's path as the system's process creation expects it: under Wine the Unix path of
// the build tree is reached through drive Z:.
std::string PeerPath()
{
    std::string Path = MONDEL_OS_PEER;
#ifdef _WIN32
    if (!Path.empty() && Path[0] == '/') {
        // "/b/os-peer" becomes "Z:\b\os-peer".
        for (char& C : Path)
            C = C == '/' ? '\\' : C;
        Path = "Z:" + Path;
    }
#endif
    return Path;
}

} // namespace

std::string UniqueName(const std::string& Base)
{
    static std::mt19937 Generator{std::random_device{}()};
    return Base + "-" + std::to_string(Generator());
}

// FPid is declared before FProcess and so is set first, which the second initialiser needs.
TPeer::TPeer(const std::string& Params)
    : FPid(os::StartProgram(PeerPath(), Params)), FProcess(os::OpenProcessForWait(FPid))
{}

TPeer::~TPeer()
{
    if (FProcess != 0)
        os::CloseProcessHandle(FProcess);
}

std::optional<std::uint32_t> TPeer::WaitForExit(std::chrono::milliseconds Timeout)
{
    // A failed start and a timeout both end here, without an exit code.
    if (FProcess == 0 || !os::WaitForProcess(FProcess, Timeout))
        return std::nullopt;
    return os::GetProcessExitCode(FProcess);
}

os::THandle WaitForWindow(const std::string& ClassName, const std::string& WindowName)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < Deadline) {
        if (const os::THandle Found = os::FindMessageWindow(ClassName, WindowName))
            return Found;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
