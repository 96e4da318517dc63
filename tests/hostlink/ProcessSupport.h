#pragma once
// Helpers for tests that run the reference host and client programs as real processes. They
// use only the OS services and standard C++, so they run on every backend.

#include "platform/OsServices.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// A fresh directory under the system's temporary directory, removed at the end.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& Name) const { return (FPath / Name).string(); }

private:
    std::filesystem::path FPath;
};

// A started program whose exit code can be collected.
class TChild {
public:
    TChild(const std::string& Exe, const std::vector<std::string>& Arguments);
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;
    bool Started() const { return FHandle != 0; }
    // The exit code, or no value when it is still running after Timeout.
    std::optional<std::uint32_t> Wait(std::chrono::milliseconds Timeout = 20s);
    // The same, dispatching this process's messages meanwhile, so a window of the test (a
    // fake host) can answer the child.
    std::optional<std::uint32_t> WaitDispatching(std::chrono::milliseconds Timeout = 20s);

private:
    os::TProcessHandle FHandle = 0;
};

// The lines of a log file as they are now.
std::vector<std::string> ReadLines(const std::string& File);
// Waits until a line containing Text (and AlsoText) is there; returns it, or "" after Timeout.
std::string WaitForLine(const std::string& File, const std::string& Text,
                        std::chrono::milliseconds Timeout = 20s, const std::string& AlsoText = "");
// How many lines contain Text.
int CountLines(const std::string& File, const std::string& Text);

// A text unique to this test run, for window names and executable names.
std::string UniqueName(const std::string& Prefix);

// The reference host, serving Files and taking commands through a file.
class THostProcess {
public:
    THostProcess(const TScratchDir& Scratch, std::vector<std::string> Extra = {});
    ~THostProcess();
    std::string Switch() const { return "/serverhandle=" + Handle; }
    void Command(const std::string& Line) const;
    // The window a participant registered with, from the host's log.
    std::string RegisteredWindow(const std::string& Title) const;

    std::string Handle;
    std::string FilesDir;
    std::string LogFile;
    std::string CommandFile;

private:
    std::optional<TChild> FChild;
};

// Starts the test client; Options before "--", Arguments after it.
TChild StartClient(const std::vector<std::string>& Options,
                   const std::vector<std::string>& Arguments = {});
std::string ClientExe();
