// Faults around running programs, as separate processes: the real program killed outright and
// started again, floods of random host messages to the real program and to the test client,
// and a translation file that disappears between the client finding it and reading it.

#include "hostlink/MessageStream.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"
#include "tests/helpers/RefusedFrame.h"
#include "tests/helpers/ScopedEnvironment.h"
#include "tests/hostlink/ProcessSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <random>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kClientClass = "ThisIsThePraxoClientComponentWindowClass";
// The real program's executable is "mondel", so its single-copy mutex is this one.
constexpr const char* kProgramMutex = "PX_mondel";

// A file of the message directory (layout in docs/os-layer.md).
std::string OsDirFile(const std::string& Name)
{
    return std::string(std::getenv("MONDEL_OS_DIR")) + "/" + Name;
}

std::string WindowFile(os::THandle Window, const char* Suffix)
{
    char Name[32];
    std::snprintf(Name, sizeof Name, "win-%08x.%s", Window, Suffix);
    return OsDirFile(Name);
}

// The real program, started without a host; its process id is needed to kill it.
class TProgram {
public:
    TProgram() : FPid(os::StartProgram(MONDEL_EXE, "")), FHandle(os::OpenProcessForWait(FPid)) {}
    ~TProgram()
    {
        if (Running())
            kill(static_cast<pid_t>(FPid), SIGKILL);
        os::WaitForProcess(FHandle, 10s);
        os::CloseProcessHandle(FHandle);
    }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    bool Running() const { return FHandle != 0 && !os::WaitForProcess(FHandle, 0ms); }
    std::uint32_t Pid() const { return FPid; }
    std::optional<std::uint32_t> Wait(std::chrono::milliseconds Timeout = 20s) const
    {
        if (!os::WaitForProcess(FHandle, Timeout))
            return std::nullopt;
        return os::GetProcessExitCode(FHandle);
    }

    // Its message window once it has loaded (it then holds the single-copy mutex); 0 when it
    // does not get there.
    os::THandle WaitUntilLoaded(os::THandle NotThis = 0) const
    {
        const auto Deadline = std::chrono::steady_clock::now() + 30s;
        while (Running() && std::chrono::steady_clock::now() < Deadline) {
            const os::THandle Window = os::FindMessageWindow(kClientClass, "");
            if (Window != 0 && Window != NotThis) {
                if (const os::TMutexHandle Mutex = os::OpenNamedMutex(kProgramMutex)) {
                    os::CloseNamedMutex(Mutex);
                    return Window;
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }

private:
    std::uint32_t FPid;
    os::TProcessHandle FHandle;
};

std::optional<std::intptr_t> SendRequest(os::THandle Target, std::int32_t Code,
                                         const std::string& Body)
{
    const std::string Data = std::string(8, '\x01') + Body; // time stamp, then the body
    return os::SendCopyData(Target, 0,
                            {static_cast<std::uintptr_t>(static_cast<std::uint32_t>(Code)),
                             static_cast<std::uint32_t>(Data.size()), Data.data()},
                            5s);
}

// Sends Count messages of random bytes to Target: half with arbitrary codes, half with the
// protocol's codes (all but the quit request, which any body makes valid). Returns how many
// the target answered.
int Flood(os::THandle Target, int Count, std::uint32_t Seed)
{
    std::mt19937 Random(Seed);
    int Answered = 0;
    for (int I = 0; I < Count; ++I) {
        const std::uint32_t Code =
            I % 2 ? static_cast<std::uint32_t>(Random()) : kdmReply + Random() % 10;
        std::string Data(Random() % 300, '\0');
        for (char& C : Data)
            C = static_cast<char>(Random());
        Answered += os::SendCopyData(
                        Target, 0, {Code, static_cast<std::uint32_t>(Data.size()), Data.data()}, 5s)
                        .has_value();
    }
    return Answered;
}

// The host's quit request, going down: the program's component frees itself and its window,
// and the program ends, even with the About box of its start still open.
void ExpectQuitHonoured(const TProgram& Program, os::THandle Window)
{
    EXPECT_EQ(SendRequest(Window, kdmQuit, "\x01"), 1);
    EXPECT_FALSE(os::WindowExists(Window));
    EXPECT_EQ(Program.Wait(), 0u);
}

long ResidentKb(std::uint32_t Pid)
{
    std::ifstream In("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::stol(Line.substr(6));
    return -1;
}

TEST(ProgramFaults, KilledProgramLeavesFilesThatDoNotBlockTheNextStart)
{
    os::THandle Killed = 0;
    {
        TProgram First;
        Killed = First.WaitUntilLoaded();
        ASSERT_NE(Killed, 0u) << "the program did not start";
        kill(static_cast<pid_t>(First.Pid()), SIGKILL);
        EXPECT_EQ(First.Wait(), 128u + SIGKILL);
    }
    // What a killed copy leaves behind: its window's socket and record, and the mutex file.
    EXPECT_TRUE(fs::exists(WindowFile(Killed, "sock")));
    EXPECT_TRUE(fs::exists(WindowFile(Killed, "info")));
    EXPECT_TRUE(fs::exists(OsDirFile(std::string("mutex-") + kProgramMutex)));

    TProgram Next;
    const os::THandle Window = Next.WaitUntilLoaded(Killed);
    ASSERT_NE(Window, 0u) << "the next start took itself for a second copy";
    EXPECT_TRUE(Next.Running());
    EXPECT_FALSE(os::WindowExists(Killed));
    EXPECT_FALSE(fs::exists(WindowFile(Killed, "sock")));
    EXPECT_FALSE(fs::exists(WindowFile(Killed, "info")));
    ExpectQuitHonoured(Next, Window);
}

TEST(ProgramFaults, ProgramAnswersTenThousandRandomMessagesAndThenItsQuitRequest)
{
    TProgram Program;
    const os::THandle Window = Program.WaitUntilLoaded();
    ASSERT_NE(Window, 0u) << "the program did not start";
    const long Before = ResidentKb(Program.Pid());
    EXPECT_EQ(Flood(Window, 10000, 11), 10000);
    ASSERT_TRUE(Program.Running());
    std::printf("resident size %ld kB before, %ld kB after the messages\n", Before,
                ResidentKb(Program.Pid()));
    ExpectQuitHonoured(Program, Window);
}

// Senders that connect and stop after the first byte of a frame: the program's own window is
// read as data arrives, so a valid message meanwhile is answered at once.
TEST(ProgramFaults, StalledSendersDoNotHoldUpTheProgram)
{
    TProgram Program;
    const os::THandle Window = Program.WaitUntilLoaded();
    ASSERT_NE(Window, 0u) << "the program did not start";
    std::vector<int> Stalled;
    for (int I = 0; I < 5; ++I) {
        int Errno = 0;
        Stalled.push_back(os::posix::ConnectTo(WindowFile(Window, "sock"), Errno));
        ASSERT_GE(Stalled.back(), 0) << Errno;
        ASSERT_EQ(send(Stalled.back(), "M", 1, MSG_NOSIGNAL), 1);
    }
    const auto Sent = std::chrono::steady_clock::now();
    EXPECT_EQ(Flood(Window, 1, 13), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - Sent, 500ms);
    for (const int Fd : Stalled)
        close(Fd);
    ExpectQuitHonoured(Program, Window);
}

std::set<std::string> WindowRecords()
{
    std::set<std::string> Records;
    for (const auto& Entry : fs::directory_iterator(std::getenv("MONDEL_OS_DIR")))
        if (Entry.path().extension() == ".info")
            Records.insert(Entry.path().filename().string());
    return Records;
}

TEST(ProgramFaults, SecondCopyAndTerminatedCopyLeaveNoFiles)
{
    TProgram First;
    const os::THandle Window = First.WaitUntilLoaded();
    ASSERT_NE(Window, 0u) << "the program did not start";
    const auto Before = WindowRecords();
    {
        TProgram Second;
        EXPECT_EQ(Second.Wait(), 0u);
    }
    EXPECT_EQ(WindowRecords(), Before) << "the second copy left its window's files";

    kill(static_cast<pid_t>(First.Pid()), SIGTERM);
    EXPECT_EQ(First.Wait(), 128u + SIGTERM);
    EXPECT_FALSE(fs::exists(WindowFile(Window, "sock")));
    EXPECT_FALSE(fs::exists(WindowFile(Window, "info")));
}

// Window records that another program of the user planted: a link to /dev/zero and a FIFO.
TEST(ProgramFaults, PlantedRecordsNeitherFillNorBlockTheProgram)
{
    fs::create_symlink("/dev/zero", OsDirFile("win-00000c01.info"));
    ASSERT_EQ(mkfifo(OsDirFile("win-00000c02.info").c_str(), 0600), 0);
    TProgram Program;
    const os::THandle Window = Program.WaitUntilLoaded();
    ASSERT_NE(Window, 0u) << "the program did not start";
    EXPECT_LT(ResidentKb(Program.Pid()), 200 * 1024);
    ExpectQuitHonoured(Program, Window);
}

TEST(ProgramFaults, CodeBeyondThirtyTwoBitsIsRefusedAndTheProgramRunsOn)
{
    TProgram Program;
    const os::THandle Window = Program.WaitUntilLoaded();
    ASSERT_NE(Window, 0u) << "the program did not start";
    const std::string Quit = std::string(8, '\x01') + "\x01";
    ExpectRefusedWithoutAnswer(
        WindowFile(Window, "sock"),
        os::posix::EncodeRequest(Window, 0, {kdmQuit + (std::uintptr_t{1} << 32), 9, Quit.data()}));
    EXPECT_TRUE(Program.Running());
    ExpectQuitHonoured(Program, Window);
}

// Without XDG_RUNTIME_DIR the message directory is /tmp/mondel-<uid>; here another user made
// the default place first (a scratch XDG_RUNTIME_DIR stands in, so the real one stays alone).
TEST(ProgramFaults, ForeignMessageDirectoryDoesNotStopTheProgram)
{
    char Template[] = "/tmp/mondel-foreign-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    const std::string Scratch = Template;
    const std::string Foreign = Scratch + "/run/mondel-windows";
    fs::create_directories(Foreign);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Foreign.c_str(), 65534, 65534), 0);
    }
    chmod(Foreign.c_str(), 0755);
    {
        TScopedEnvironment Environment;
        Environment.Unset("MONDEL_OS_DIR");
        Environment.Set("XDG_RUNTIME_DIR", Scratch + "/run");
        Environment.Set("HOME", Scratch + "/home");
        TProgram Program;
        const os::THandle Window = Program.WaitUntilLoaded();
        ASSERT_NE(Window, 0u) << "the program did not start";
        EXPECT_TRUE(fs::exists(Scratch + "/home/.local/state/mondel-windows"));
        ExpectQuitHonoured(Program, Window);
    }
    fs::remove_all(Scratch);
}

class ClientFaults : public ::testing::Test {
protected:
    TScratchDir Scratch;
    std::string ClientLog = Scratch.File("client.log");
    std::string Exe = "C:\\Apps\\" + UniqueName("Mondel") + ".exe";
    std::string Title = UniqueName("Title");

    std::vector<std::string> ClientOptions(std::vector<std::string> Extra = {})
    {
        std::vector<std::string> Options = {"--log",   ClientLog, "--exe",     Exe,
                                            "--title", Title,     "--timeout", "5000"};
        Options.insert(Options.end(), Extra.begin(), Extra.end());
        return Options;
    }
    std::string ItlName() const { return Exe.substr(8, Exe.size() - 12) + ".itl"; }
};

TEST_F(ClientFaults, ClientAnswersTenThousandRandomMessagesAndThenTheHostsParameters)
{
    THostProcess Host(Scratch);
    TChild Client = StartClient(ClientOptions({"--serve", "60000"}), {Host.Switch()});
    const std::string Window = Host.RegisteredWindow(Title);
    ASSERT_NE(Window, "");
    ASSERT_NE(WaitForLine(ClientLog, "loaded"), "");
    EXPECT_EQ(Flood(static_cast<os::THandle>(std::stoul(Window)), 10000, 12), 10000);

    // Entry 0 of a forwarded list stands for the executable and is not taken over.
    Host.Command("params " + Window + " program|after|the flood");
    EXPECT_NE(WaitForLine(ClientLog, "params-change count=2 1=after 2=the flood"), "");
    Host.Command("quit " + Window + " 0");
    EXPECT_EQ(Client.Wait(), 0u);
    EXPECT_NE(WaitForLine(Host.LogFile, "4099 unregister from=" + Window), "");
}

TEST_F(ClientFaults, TranslationFileGoneBetweenFindingAndReadingLeavesTextsUntranslated)
{
    // The host holds the file request until the test has removed the file it named.
    THostProcess Host(Scratch, {"--stall-on", "4103", "--stall-ms", "1000"});
    const fs::path Served = fs::path(Host.FilesDir) / ItlName();
    std::ofstream(Served, std::ios::binary) << "[Exit]=Close|$$";
    TChild Client = StartClient(ClientOptions({"--do", "translate Exit"}), {Host.Switch()});
    ASSERT_NE(WaitForLine(Host.LogFile, "4104 map-file-name"), "");
    ASSERT_NE(WaitForLine(Host.LogFile, "4103 stalling"), "");
    fs::remove(Served);
    EXPECT_EQ(Client.Wait(), 0u);
    EXPECT_NE(WaitForLine(Host.LogFile, "4103 get-file", 5s, "-> none"), "");
    EXPECT_NE(WaitForLine(ClientLog, "translate Exit -> Exit"), "");
    EXPECT_NE(WaitForLine(ClientLog, "destroyed"), "");

    // Back in place, the next start reads it.
    std::ofstream(Served, std::ios::binary) << "[Exit]=Close|$$";
    const std::string NextLog = Scratch.File("next.log");
    ClientLog = NextLog;
    TChild Next = StartClient(ClientOptions({"--do", "translate Exit"}), {Host.Switch()});
    EXPECT_EQ(Next.Wait(), 0u);
    EXPECT_NE(WaitForLine(NextLog, "translate Exit -> Close"), "");
}

// The translation file beside an executable whose directory is named in UTF-8, and with the
// Latin-1 byte 0xE9 that is not valid UTF-8: both are found, the path going to the system as
// its bytes.
TEST_F(ClientFaults, TranslationBesideAnExecutableInANonAsciiDirectoryIsFound)
{
    for (const std::string Name : {"caf\xC3\xA9", "caf\xE9"}) {
        const fs::path Place = Scratch.Path() / Name;
        fs::create_directories(Place);
        std::ofstream(Place / "Mondel.itl", std::ios::binary) << "[Exit]=Close|$$";
        const std::string Log = Scratch.File("paths-" + std::to_string(Name.size()) + ".log");
        TChild Client = StartClient({"--log", Log, "--exe", (Place / "Mondel.exe").string(),
                                     "--local", "--do", "translate Exit"});
        EXPECT_EQ(Client.Wait(), 0u);
        EXPECT_NE(WaitForLine(Log, "translate Exit -> Close"), "") << Name;
    }
}

// The single-copy mutex file replaced by a symbolic link: the copy says why it cannot run
// instead of running beside another one.
TEST_F(ClientFaults, MutexBehindASymbolicLinkStopsTheCopyWithItsReason)
{
    const std::string Mutex = OsDirFile("mutex-PX_" + Exe.substr(8));
    const std::string Target = Scratch.File("elsewhere");
    std::ofstream(Target).flush();
    fs::create_symlink(Target, Mutex);
    TChild Client = StartClient(ClientOptions({"--local"}));
    EXPECT_EQ(Client.Wait(), 1u);
    EXPECT_NE(WaitForLine(ClientLog, "error The mutex file " + Mutex + " cannot be opened"), "");
    EXPECT_EQ(CountLines(ClientLog, "loaded"), 0);
    fs::remove(Mutex);
}

} // namespace
