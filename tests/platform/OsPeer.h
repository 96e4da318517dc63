#pragma once
// Starting and steering the os-peer helper (tests/helpers/OsPeerMain.cpp) from a test.

#include "platform/OsServices.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::uintptr_t kPeerQuickExit = 97;
inline constexpr std::uintptr_t kPeerCrash = 98;
inline constexpr std::uintptr_t kPeerQuit = 99;
inline constexpr std::uintptr_t kPeerChildPid = 3;
inline constexpr std::uint32_t kPeerMutexExisted = 7;

// Base followed by a random suffix, so concurrent test runs never share a name.
std::string UniqueName(const std::string& Base);

// A started os-peer; its handle is closed on destruction.
class TPeer {
public:
    explicit TPeer(const std::string& Params);
    ~TPeer();
    TPeer(const TPeer&) = delete;
    TPeer& operator=(const TPeer&) = delete;

    std::uint32_t Pid() const { return FPid; }
    // The exit code once the process has ended within Timeout; no value otherwise.
    std::optional<std::uint32_t>
    WaitForExit(std::chrono::milliseconds Timeout = std::chrono::seconds(10));

private:
    std::uint32_t FPid = 0;
    os::TProcessHandle FProcess = 0;
};

// Looks for the window until it appears or 10 s have passed; 0 then.
os::THandle WaitForWindow(const std::string& ClassName, const std::string& WindowName);
