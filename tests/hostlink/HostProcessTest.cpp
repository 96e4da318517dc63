// The client component and the reference host as separate processes.

#include "hostlink/KorvanDemon.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/ProcessSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class HostProcess : public ::testing::Test {
protected:
    TScratchDir Scratch;
    std::string ClientLog = Scratch.File("client.log");
    // An executable name (and so a mutex) of this test's own.
    std::string Exe = "C:\\Apps\\" + UniqueName("Mondel") + ".exe";
    std::string Title = UniqueName("Title");

    std::vector<std::string> ClientOptions(const std::string& Log)
    {
        return {"--log", Log, "--exe", Exe, "--title", Title, "--timeout", "5000"};
    }
    static void WriteServed(const THostProcess& Host, const std::string& Name,
                            const std::string& Text)
    {
        std::ofstream(Host.FilesDir + "/" + Name, std::ios::binary) << Text;
    }
};

} // namespace

TEST_F(HostProcess, RegisterLoadItlQueryAndSignOff)
{
    THostProcess Host(Scratch);
    WriteServed(Host, Exe.substr(8, Exe.size() - 12) + ".itl", "[Exit]=Close|$$");
    auto Options = ClientOptions(ClientLog);
    Options.insert(Options.end(), {"--do", "translate Exit", "--do", "query-title " + Title, "--do",
                                   "query-handle last", "--do", "query-title Nobody"});
    TChild Client = StartClient(Options, {Host.Switch()});
    ASSERT_EQ(Client.Wait(), 0u);

    EXPECT_NE(WaitForLine(ClientLog, "translate Exit -> Close"), "");
    EXPECT_EQ(CountLines(ClientLog, "translate-form"), 1);
    const std::string Window = Host.RegisteredWindow(Title);
    ASSERT_NE(Window, "");
    EXPECT_NE(WaitForLine(ClientLog, "query-title " + Title + " -> window=" + Window), "");
    EXPECT_NE(WaitForLine(ClientLog, "query-handle last -> window=" + Window), "");
    EXPECT_NE(WaitForLine(ClientLog, "query-title Nobody -> none"), "");
    EXPECT_NE(WaitForLine(Host.LogFile, "4104 map-file-name"), "");
    EXPECT_NE(WaitForLine(Host.LogFile, "4103 get-file", 1s, "-> size=15"), "");
    EXPECT_NE(WaitForLine(Host.LogFile, "4099 unregister", 5s, "window=" + Window), "");
}

TEST_F(HostProcess, GetFileFoundEmptyMissingAndOutside)
{
    THostProcess Host(Scratch);
    WriteServed(Host, "a.txt", "hello");
    WriteServed(Host, "empty.txt", "");
    std::ofstream(Scratch.File("secret.txt")) << "outside";
    auto Options = ClientOptions(ClientLog);
    for (const char* Name : {"a.txt", "empty.txt", "missing.txt", "../secret.txt"})
        Options.insert(Options.end(), {"--do", std::string("get-file ") + Name});
    TChild Client = StartClient(Options, {Host.Switch()});
    ASSERT_EQ(Client.Wait(), 0u);
    EXPECT_NE(WaitForLine(ClientLog, "get-file a.txt -> size=5 content=hello"), "");
    EXPECT_NE(WaitForLine(ClientLog, "get-file empty.txt -> size=0 content= "), "");
    EXPECT_NE(WaitForLine(ClientLog, "get-file missing.txt -> none"), "");
    EXPECT_NE(WaitForLine(ClientLog, "get-file ../secret.txt -> none"), "");
}

TEST_F(HostProcess, ExecuteWithWaitReturnsTheExitCodeAfterTheProgramEnded)
{
    THostProcess Host(Scratch);
    const std::string Marker = Scratch.File("ended.txt");
    auto Options = ClientOptions(ClientLog);
    Options.insert(
        Options.end(),
        {"--do", "execute-wait " + ClientExe() + "|--child-exit 300 7 \"" + Marker + "\"|" + Marker,
         "--do", "execute " + ClientExe() + "|--child-exit 0 0 \"" + Marker + "\"", "--do",
         "execute " + Scratch.File("no-such-program") + "|"});
    TChild Client = StartClient(Options, {Host.Switch()});
    ASSERT_EQ(Client.Wait(), 0u);
    EXPECT_NE(WaitForLine(ClientLog, "-> 7 marker=yes"), "");
    EXPECT_NE(WaitForLine(ClientLog, "--child-exit 0 0", 1s, "-> pid"), "");
    EXPECT_NE(WaitForLine(ClientLog, "-> error Could not execute \"" +
                                         Scratch.File("no-such-program") + ".\""),
              "");
    EXPECT_NE(WaitForLine(Host.LogFile, "4102 execute", 1s, "wait=1"), "");
}

TEST_F(HostProcess, QuitWithAndWithoutServerDown)
{
    THostProcess Host(Scratch);
    for (const char* Down : {"0", "1"}) {
        const std::string Log = Scratch.File(std::string("quit") + Down + ".log");
        Title = UniqueName("Quit");
        auto Options = ClientOptions(Log);
        Options.insert(Options.end(), {"--serve", "20000"});
        TChild Client = StartClient(Options, {Host.Switch()});
        const std::string Window = Host.RegisteredWindow(Title);
        ASSERT_NE(Window, "");
        Host.Command("quit " + Window + " " + Down);
        ASSERT_EQ(Client.Wait(), 0u);
        EXPECT_NE(WaitForLine(Log, std::string("quit-request serverdown=") + Down), "");
        EXPECT_NE(WaitForLine(Log, "terminated"), "");
        EXPECT_NE(WaitForLine(Host.LogFile, "sent 4096 to=" + Window), "");
        EXPECT_EQ(CountLines(Host.LogFile, "4099 unregister from=" + Window),
                  std::string(Down) == "0" ? 1 : 0)
            << "ServerDown " << Down;
    }
}

TEST_F(HostProcess, QuitDuringASendEndsTheProgramWithoutAnotherMessage)
{
    TFakeHost Host;
    Host.AnswerWith(kdmQueryText, [&](const TReceived& Request) {
        Host.Send(Request.Sender, kdmQuit, "\x01");
        return std::vector<std::string>{Body([](auto& M) { M.WriteString("answer"); })};
    });
    auto Options = ClientOptions(ClientLog);
    Options.insert(Options.end(), {"--local", "--do", "text q", "--serve", "20000"});
    TChild Client = StartClient(Options, {Host.Switch()});
    EXPECT_EQ(Client.WaitDispatching(5s), 0u);
    EXPECT_NE(WaitForLine(ClientLog, "text q -> answer", 0s), "");
    EXPECT_NE(WaitForLine(ClientLog, "terminated", 0s), "");
    EXPECT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmQueryText}));
}

TEST_F(HostProcess, SecondCopyForwardsItsParametersToTheFirst)
{
    THostProcess Host(Scratch);
    auto First = ClientOptions(ClientLog);
    First.insert(First.end(), {"--serve", "20000"});
    TChild FirstCopy = StartClient(First, {Host.Switch()});
    const std::string Window = Host.RegisteredWindow(Title);
    ASSERT_NE(Window, "");
    ASSERT_NE(WaitForLine(ClientLog, "loaded"), "");

    const std::string SecondLog = Scratch.File("second.log");
    TChild Second = StartClient(ClientOptions(SecondLog), {Host.Switch(), "a", "b c"});
    EXPECT_EQ(Second.Wait(), 0u);
    EXPECT_NE(WaitForLine(SecondLog, "halt 0"), "");
    EXPECT_EQ(CountLines(SecondLog, "loaded"), 0);
    EXPECT_NE(WaitForLine(ClientLog, "params-change count=2 1=a 2=b c"), "");

    Host.Command("quit " + Window + " 1");
    EXPECT_EQ(FirstCopy.Wait(), 0u);
}

TEST_F(HostProcess, SecondCopyWithoutHostEndsAtOnce)
{
    auto Options =
        std::vector<std::string>{"--log", ClientLog, "--exe", Exe, "--local", "--serve", "1500"};
    TChild First = StartClient(Options);
    ASSERT_NE(WaitForLine(ClientLog, "loaded"), "");
    const std::string SecondLog = Scratch.File("second.log");
    TChild Second = StartClient({"--log", SecondLog, "--exe", Exe, "--local"}, {"x"});
    EXPECT_EQ(Second.Wait(5s), 0u);
    EXPECT_NE(WaitForLine(SecondLog, "halt 0"), "");
    EXPECT_EQ(First.Wait(), 0u);
    EXPECT_EQ(CountLines(ClientLog, "params-change"), 0);
}

TEST_F(HostProcess, SecondCopyWithoutHostForwardsToTheFirstCopyWindowWhenAsked)
{
    auto Options =
        std::vector<std::string>{"--log", ClientLog, "--exe", Exe, "--local", "--serve", "3000"};
    TChild First = StartClient(Options);
    ASSERT_NE(WaitForLine(ClientLog, "loaded"), "");
    const std::string SecondLog = Scratch.File("second.log");
    TChild Second = StartClient(
        {"--log", SecondLog, "--exe", Exe, "--local", "--forward-without-host"}, {"x", "y z"});
    EXPECT_EQ(Second.Wait(5s), 0u);
    EXPECT_NE(WaitForLine(SecondLog, "halt 0"), "");
    EXPECT_NE(WaitForLine(ClientLog, "params-change count=2 1=x 2=y z"), "");
    EXPECT_EQ(First.Wait(), 0u);
    EXPECT_EQ(CountLines(ClientLog, "params-change"), 1);
}

TEST_F(HostProcess, SecondCopyEndsAtOnceWhateverTheHostAnswersItsQuery)
{
    // This test holds the single-copy mutex, so the client is a second copy; the fake host
    // answers its query by title.
    TEntity Probe(nullptr);
    Probe.FileName = Exe;
    const os::TMutexResult First = os::CreateNamedMutex(Probe.MutexName(), true);
    ASSERT_FALSE(First.AlreadyExisted);
    const auto Entity = [](std::uint32_t FileLength, const std::string& File) {
        return Body([&](TPraxoMessageStream& M) {
            M.WriteUInt32(0x1234);
            M.WriteUInt32(0);
            M.WriteUInt32(FileLength);
            M.Write(File);
        });
    };
    const struct {
        const char* Name;
        std::string Answer;
    } Cases[] = {
        {"no such participant", ""},
        {"shorter than a window handle", "\x01\x02\x03"},
        {"no file name", Entity(0, "").substr(0, 8)},
        {"file name longer than the body", Entity(1000, "abc")},
        {"negative file name length", Entity(0xFFFFFFFF, "abc")},
        {"no title after the file name", Entity(3, "abc")},
    };
    for (const auto& C : Cases) {
        TFakeHost Host;
        Host.Answer(kdmQueryEntity, {C.Answer});
        const std::string Log = Scratch.File(UniqueName("second") + ".log");
        auto Options = ClientOptions(Log);
        Options.push_back("--local");
        TChild Second = StartClient(Options, {Host.Switch(), "a"});
        EXPECT_EQ(Second.WaitDispatching(5s), 0u) << C.Name;
        EXPECT_EQ(CountLines(Log, "halt 0"), 1) << C.Name;
        EXPECT_EQ(CountLines(Log, "error"), 0) << C.Name;
        EXPECT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmQueryEntity})) << C.Name;
    }
    os::CloseNamedMutex(First.Handle);
}

TEST_F(HostProcess, CopiesStartedTogetherLeaveExactlyOneRunning)
{
    std::vector<std::string> Logs;
    std::vector<std::unique_ptr<TChild>> Copies;
    for (int I = 0; I < 4; ++I) {
        Logs.push_back(Scratch.File("copy" + std::to_string(I) + ".log"));
        Copies.push_back(std::make_unique<TChild>(
            ClientExe(), std::vector<std::string>{"--log", Logs.back(), "--exe", Exe, "--local",
                                                  "--serve", "1500", "--"}));
    }
    int Loaded = 0, Halted = 0;
    for (std::size_t I = 0; I < Copies.size(); ++I) {
        EXPECT_EQ(Copies[I]->Wait(), 0u);
        Loaded += CountLines(Logs[I], "loaded");
        Halted += CountLines(Logs[I], "halt 0");
    }
    EXPECT_EQ(Loaded, 1);
    EXPECT_EQ(Halted, 3);
}

TEST_F(HostProcess, KilledHostDuringARequestLeavesTheClientWorking)
{
    THostProcess Host(Scratch, {"--die-on", "4105"});
    auto Options = ClientOptions(ClientLog);
    Options.insert(Options.end(), {"--do", "text hello", "--do", "paramstr"});
    TChild Client = StartClient(Options, {Host.Switch(), "arg"});
    ASSERT_EQ(Client.Wait(), 0u);
    EXPECT_NE(WaitForLine(ClientLog, "text hello -> error Stream read error"), "");
    EXPECT_NE(WaitForLine(ClientLog, "paramstr -> count=1 0=" + Exe + " 1=arg"), "");
    EXPECT_NE(WaitForLine(ClientLog, "destroyed"), "");
}

TEST_F(HostProcess, HungHostCannotFreezeTheClient)
{
    THostProcess Host(Scratch, {"--stall-on", "4105", "--stall-ms", "2000"});
    auto Options = ClientOptions(ClientLog);
    Options[7] = "300"; // --timeout
    Options.insert(Options.end(), {"--do", "text hello"});
    TChild Client = StartClient(Options, {Host.Switch()});
    ASSERT_EQ(Client.Wait(), 0u);
    const std::string Line = WaitForLine(ClientLog, "text hello -> error Stream read error");
    ASSERT_NE(Line, "");
    EXPECT_LT(std::stoi(Line.substr(Line.find("ms=") + 3)), 2500) << Line;
}

TEST_F(HostProcess, KilledCopyLeavesNothingThatBlocksTheNextStart)
{
    THostProcess Host(Scratch);
    auto Options = ClientOptions(ClientLog);
    Options.push_back("--die-after-loaded");
    TChild Killed = StartClient(Options, {Host.Switch()});
    EXPECT_EQ(Killed.Wait(), 3u);
    ASSERT_NE(Host.RegisteredWindow(Title), "");

    const std::string NextLog = Scratch.File("next.log");
    TChild Next = StartClient(ClientOptions(NextLog), {Host.Switch()});
    EXPECT_EQ(Next.Wait(), 0u);
    EXPECT_NE(WaitForLine(NextLog, "destroyed"), "");
    EXPECT_EQ(CountLines(NextLog, "halt"), 0);
    Host.Command("list");
    EXPECT_NE(WaitForLine(Host.LogFile, "end-list count=0"), "");
}
