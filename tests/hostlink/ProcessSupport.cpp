#include "tests/hostlink/ProcessSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Quoted as a Windows command line is split: backslashes are literal except before a quote.
std::string QuoteArgument(const std::string& A)
{
    std::string Out = "\"";
    std::size_t Backslashes = 0;
    for (const char C : A) {
        if (C == '\\') {
            ++Backslashes;
            continue;
        }
        Out.append(C == '"' ? Backslashes * 2 + 1 : Backslashes, '\\');
        Backslashes = 0;
        Out += C;
    }
    Out.append(Backslashes * 2, '\\');
    return Out + "\"";
}

} // namespace

TScratchDir::TScratchDir()
{
    FPath = fs::temp_directory_path() / UniqueName("hostlink-test-");
    fs::create_directories(FPath);
}

TScratchDir::~TScratchDir()
{
    std::error_code Ignored;
    fs::remove_all(FPath, Ignored);
}

TChild::TChild(const std::string& Exe, const std::vector<std::string>& Arguments)
{
    std::string Params;
    for (const auto& A : Arguments)
        Params += (Params.empty() ? "" : " ") + QuoteArgument(A);
    const std::uint32_t Pid = os::StartProgram(Exe, Params);
    EXPECT_NE(Pid, 0u) << Exe << ": " << os::GetLastErrorString();
    FHandle = Pid ? os::OpenProcessForWait(Pid) : 0;
}

TChild::~TChild()
{
    if (FHandle) {
        // Every test ends its programs; this only keeps a failed test from leaving one behind.
        Wait(30s);
        os::CloseProcessHandle(FHandle);
    }
}

std::optional<std::uint32_t> TChild::Wait(std::chrono::milliseconds Timeout)
{
    if (!FHandle || !os::WaitForProcess(FHandle, Timeout))
        return std::nullopt;
    return os::GetProcessExitCode(FHandle);
}

std::optional<std::uint32_t> TChild::WaitDispatching(std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    while (std::chrono::steady_clock::now() < Deadline) {
        os::RunUntil([] { return false; }, 10ms);
        if (const auto ExitCode = Wait(0ms))
            return ExitCode;
    }
    return std::nullopt;
}

std::vector<std::string> ReadLines(const std::string& File)
{
    std::vector<std::string> Lines;
    std::ifstream In(File, std::ios::binary);
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        Lines.push_back(Line);
    }
    return Lines;
}

std::string WaitForLine(const std::string& File, const std::string& Text,
                        std::chrono::milliseconds Timeout, const std::string& AlsoText)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    while (true) {
        for (const auto& Line : ReadLines(File))
            if (Line.find(Text) != std::string::npos && Line.find(AlsoText) != std::string::npos)
                return Line;
        if (std::chrono::steady_clock::now() > Deadline)
            return "";
        std::this_thread::sleep_for(10ms);
    }
}

int CountLines(const std::string& File, const std::string& Text)
{
    int Count = 0;
    for (const auto& Line : ReadLines(File))
        Count += Line.find(Text) != std::string::npos;
    return Count;
}

std::string UniqueName(const std::string& Prefix)
{
    static int Counter = 0;
    const auto Now = std::chrono::steady_clock::now().time_since_epoch().count();
    return Prefix + std::to_string(Now % 1000000007) + "-" + std::to_string(++Counter);
}

THostProcess::THostProcess(const TScratchDir& Scratch, std::vector<std::string> Extra)
    : Handle(UniqueName("h")), FilesDir(Scratch.File("served")), LogFile(Scratch.File("host.log")),
      CommandFile(Scratch.File("host.cmd"))
{
    fs::create_directories(FilesDir);
    std::ofstream(CommandFile).flush();
    std::vector<std::string> Args = {"--handle", Handle,  "--dir",      FilesDir,
                                     "--log",    LogFile, "--commands", CommandFile};
    Args.insert(Args.end(), Extra.begin(), Extra.end());
    FChild.emplace(PRAXO_HOST_EXE, Args);
    EXPECT_NE(WaitForLine(LogFile, "ready window="), "") << "host did not start";
}

THostProcess::~THostProcess()
{
    Command("exit");
    EXPECT_TRUE(FChild->Wait(10s).has_value()) << "host did not end";
}

void THostProcess::Command(const std::string& Line) const
{
    std::ofstream(CommandFile, std::ios::app | std::ios::binary) << Line << "\n";
}

std::string THostProcess::RegisteredWindow(const std::string& Title) const
{
    const std::string Line = WaitForLine(LogFile, "4098 register", 20s, "title=\"" + Title + "\"");
    const std::size_t At = Line.find(" window=");
    if (At == std::string::npos)
        return "";
    return Line.substr(At + 8, Line.find(' ', At + 8) - At - 8);
}

std::string ClientExe()
{
    return HOSTLINK_CLIENT_EXE;
}

TChild StartClient(const std::vector<std::string>& Options,
                   const std::vector<std::string>& Arguments)
{
    std::vector<std::string> All = Options;
    All.push_back("--");
    All.insert(All.end(), Arguments.begin(), Arguments.end());
    return TChild(ClientExe(), All);
}
