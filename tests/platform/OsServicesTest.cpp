// The OS services across real processes, written against the interface only, so the same tests
// run on the POSIX backend and, under Wine, on the Windows one.

#include "platform/OsServices.h"

#include "tests/platform/OsPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One delivery, with its bytes copied so that a test can compare them after the send has returned.
struct TReceived {
    os::THandle Sender;
    std::uintptr_t Code;
    std::string Bytes;
};

// Changes ASCII letters alone; digits and other bytes pass through as they are.
std::string Upper(std::string S)
{
    for (char& C : S)
        C = (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
    return S;
}

// Points into Bytes without copying. A temporary string is fine as long as the send is part of the
// same expression.
os::TCopyData CopyData(std::uintptr_t Code, const std::string& Bytes)
{
    return {Code, static_cast<std::uint32_t>(Bytes.size()), Bytes.data()};
}

// A message window of the test process that records what it receives and answers 7.
class OsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(os::RegisterWindowClass(FClass)) << os::GetLastErrorString();
        FWindow = os::CreateMessageWindow(
            FClass, "", [this](os::THandle Sender, const os::TCopyData& Data) {
                // The string is built from pointer and length, so zero bytes inside a message
                // survive.
                FReceived.push_back(
                    {Sender, Data.dwData,
                     std::string(static_cast<const char*>(Data.lpData), Data.cbData)});
                // A fixed answer that tests can recognise, also when it comes back through a peer.
                return std::intptr_t{7};
            });
        ASSERT_NE(FWindow, 0u) << os::GetLastErrorString();
    }
    void TearDown() override
    {
        // The window goes first, because a class that still has windows cannot be unregistered.
        os::DestroyMessageWindow(FWindow);
        os::UnregisterWindowClass(FClass);
    }

    // A peer window with a fresh class; Options are further os-peer switches.
    os::THandle StartPeerWindow(const std::string& Options = "")
    {
        // The peer is kept in FPeer so that the test can wait for its exit. The result is 0 if the
        // window has not shown up within the 10 s of WaitForWindow, so callers assert on it before
        // they send.
        FPeerClass = UniqueName("PeerClass");
        FPeer = std::make_unique<TPeer>("--class " + FPeerClass + " --name PeerWindow " + Options);
        return WaitForWindow(FPeerClass, "PeerWindow");
    }

    // googletest builds a new fixture for each test, so this name differs from test to test as
    // well as from run to run.
    const std::string FClass = UniqueName("TestClass");
    os::THandle FWindow = 0;
    std::vector<TReceived> FReceived;
    std::string FPeerClass;
    std::unique_ptr<TPeer> FPeer;
};

TEST_F(OsWindowTest, ClassRulesAndDirectDeliveryToOwnWindow)
{
    EXPECT_FALSE(os::RegisterWindowClass(FClass));
    EXPECT_NE(os::GetLastErrorString(), "(GetLastErrorString failed)");
    EXPECT_EQ(os::CreateMessageWindow(UniqueName("Unregistered"), "", {}), 0u);
    EXPECT_FALSE(os::UnregisterWindowClass(FClass)) << "a class with windows stays";

    EXPECT_TRUE(os::WindowExists(FWindow));
    EXPECT_FALSE(os::WindowExists(0));
    // The length is given because the literal alone would end at its zero byte and yield just "a".
    const std::string Bytes("a\0b", 3);
    // The sender 1234 is a made-up handle; it has to reach the handler unchanged.
    EXPECT_EQ(os::SendCopyData(FWindow, 1234, CopyData(4101, Bytes)), 7);
    ASSERT_EQ(FReceived.size(), 1u);
    EXPECT_EQ(FReceived[0].Sender, 1234u);
    EXPECT_EQ(FReceived[0].Code, 4101u);
    EXPECT_EQ(FReceived[0].Bytes, Bytes);
}

TEST_F(OsWindowTest, FindsAPeerCaseInsensitivelyAndGetsItsResult)
{
    const os::THandle Peer = StartPeerWindow();
    ASSERT_NE(Peer, 0u);
    // Both the class and the window name differ in case from what the peer registered.
    EXPECT_EQ(os::FindMessageWindow(Upper(FPeerClass), "peerwINDOW"), Peer);
    EXPECT_EQ(os::FindMessageWindow(FPeerClass, "PeerWindow2"), 0u);
    EXPECT_TRUE(os::WindowExists(Peer));

    // The peer answers code * 1000 + byte count: 4100 and "abc" give 4100003, 5 and no bytes give
    // 5000, and 1 with 1 MiB gives 1000 + 1048576 = 1049576.
    EXPECT_EQ(os::SendCopyData(Peer, FWindow, CopyData(4100, "abc")), 4100 * 1000 + 3);
    EXPECT_EQ(os::SendCopyData(Peer, FWindow, CopyData(5, "")), 5000);
    const std::string Large(1 << 20, 'x');
    EXPECT_EQ(os::SendCopyData(Peer, FWindow, CopyData(1, Large)), 1000 + (1 << 20));

    // 0 is a real answer here, which is why a failed send returns no value instead of 0.
    EXPECT_EQ(os::SendCopyData(Peer, FWindow, CopyData(kPeerQuit, "")), 0);
    EXPECT_EQ(FPeer->WaitForExit(), 0u);
    // Checked after the exit, since the answer to the quit message may arrive while the peer is
    // still shutting down.
    EXPECT_FALSE(os::WindowExists(Peer));
    EXPECT_FALSE(os::SendCopyData(Peer, FWindow, CopyData(1, "")).has_value());
}

// The peer sends to our window while our own send is still waiting for its answer. Our handler
// must therefore run inside that wait, or the two processes would wait for each other.
TEST_F(OsWindowTest, ReplySentBackDuringTheSendArrivesBeforeItReturns)
{
    const os::THandle Peer = StartPeerWindow("--reply");
    ASSERT_NE(Peer, 0u);
    const std::string Request = "request body";
    // The peer sends the message back to our window (answered 7) and returns that plus 1.
    EXPECT_EQ(os::SendCopyData(Peer, FWindow, CopyData(4100, Request)), 8);
    // Nothing pumps messages between the send and this check, so the delivery must have happened
    // during the send.
    ASSERT_EQ(FReceived.size(), 1u);
    EXPECT_EQ(FReceived[0].Sender, Peer);
    EXPECT_EQ(FReceived[0].Code, 4101u);
    EXPECT_EQ(FReceived[0].Bytes, Request);
    os::SendCopyData(Peer, FWindow, CopyData(kPeerQuit, ""));
    EXPECT_EQ(FPeer->WaitForExit(), 0u);
}

// The peer is busy for 1200 ms and the send gives up after 200 ms. The limit of 1000 ms lies
// between them: a send that sat out the pause would break it, while a slow machine still has 800
// ms to spare.
TEST_F(OsWindowTest, HungPeerTimesOutInsteadOfBlocking)
{
    const os::THandle Peer = StartPeerWindow("--hang-ms 1200");
    ASSERT_NE(Peer, 0u);
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_FALSE(os::SendCopyData(Peer, FWindow, CopyData(1, "x"), 200ms).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - Start, 1000ms);
    EXPECT_TRUE(os::WindowExists(Peer)) << "a busy window still exists";
    // The peer may still be busy with the first message, so the quit gets a longer timeout.
    os::SendCopyData(Peer, FWindow, CopyData(kPeerQuit, ""), 10s);
    EXPECT_EQ(FPeer->WaitForExit(), 0u);
}

TEST_F(OsWindowTest, WindowOfACrashedProcessIsGoneAndItsNamesCanBeReused)
{
    const os::THandle Peer = StartPeerWindow();
    ASSERT_NE(Peer, 0u);
    // The peer dies while it handles the message, so no answer comes. The expected exit code is 0
    // here too; the missing value is what tells this end from a normal quit.
    EXPECT_FALSE(os::SendCopyData(Peer, FWindow, CopyData(kPeerCrash, "")).has_value());
    EXPECT_EQ(FPeer->WaitForExit(), 0u);
    EXPECT_EQ(os::FindMessageWindow(FPeerClass, "PeerWindow"), 0u);
    EXPECT_FALSE(os::WindowExists(Peer));

    TPeer Again("--class " + FPeerClass + " --name PeerWindow");
    const os::THandle Second = WaitForWindow(FPeerClass, "PeerWindow");
    EXPECT_NE(Second, 0u);
    // The same names must lead to a new handle, so that a sender still holding the old one does
    // not reach the new window by mistake.
    EXPECT_NE(Second, Peer);
    os::SendCopyData(Second, FWindow, CopyData(kPeerQuit, ""));
    EXPECT_EQ(Again.WaitForExit(), 0u);
}

TEST(OsMutex, OneCopyClaimsTheNameAndACrashReleasesIt)
{
    const std::string Name = UniqueName("PX_Mondel.exe");
    EXPECT_EQ(os::OpenNamedMutex(Name), 0u);
    EXPECT_NE(os::GetLastErrorString(), "(GetLastErrorString failed)");

    const auto Mine = os::CreateNamedMutex(Name, true);
    ASSERT_NE(Mine.Handle, 0u) << os::GetLastErrorString();
    EXPECT_FALSE(Mine.AlreadyExisted);
    // Our handle is still open, so this copy finds the name taken and exits with 7.
    TPeer Second("--mutex " + Name + " --hold-ms 0");
    EXPECT_EQ(Second.WaitForExit(), kPeerMutexExisted);
    os::CloseNamedMutex(Mine.Handle);

    // A process that holds the mutex and dies without closing it.
    const std::string Class = UniqueName("MutexHolder");
    TPeer Holder("--mutex " + Name + " --class " + Class + " --name Holder");
    // The window serves as the signal that the holder is up; opening the mutex below relies on it
    // being held by then.
    const os::THandle HolderWindow = WaitForWindow(Class, "Holder");
    ASSERT_NE(HolderWindow, 0u);
    const os::TMutexHandle Opened = os::OpenNamedMutex(Name);
    EXPECT_NE(Opened, 0u);
    // This handle and Again are both closed before the crash. Left open, they would keep the name
    // alive, and the last checks would say nothing about the dead holder.
    os::CloseNamedMutex(Opened);
    const auto Again = os::CreateNamedMutex(Name, true);
    EXPECT_TRUE(Again.AlreadyExisted);
    os::CloseNamedMutex(Again.Handle);

    os::SendCopyData(HolderWindow, 0, {kPeerCrash, 0, nullptr});
    EXPECT_EQ(Holder.WaitForExit(), 0u);
    EXPECT_EQ(os::OpenNamedMutex(Name), 0u);
    const auto Fresh = os::CreateNamedMutex(Name, true);
    EXPECT_FALSE(Fresh.AlreadyExisted);
    os::CloseNamedMutex(Fresh.Handle);
}

// The copies start without waiting for each other. The winner holds the mutex for 1500 ms so that
// the other four try while it is taken; if it left sooner, a late copy could claim the name again
// and Claimed would be 2.
TEST(OsMutex, CopiesStartedTogetherClaimItExactlyOnce)
{
    const std::string Name = UniqueName("PX_Race.exe");
    std::vector<std::unique_ptr<TPeer>> Copies;
    for (int I = 0; I < 5; ++I)
        Copies.push_back(std::make_unique<TPeer>("--mutex " + Name + " --hold-ms 1500"));
    int Claimed = 0;
    int Refused = 0;
    for (auto& Copy : Copies) {
        const auto Code = Copy->WaitForExit();
        ASSERT_TRUE(Code.has_value());
        // Each comparison adds 0 or 1. A copy that ends with some other code counts in neither
        // sum, so 1 and 4 also show that no copy failed in another way.
        Claimed += *Code == 0;
        Refused += *Code == kPeerMutexExisted;
    }
    EXPECT_EQ(Claimed, 1);
    EXPECT_EQ(Refused, 4);
}

TEST(OsProcess, ExitCodesOfChildrenAndOfProgramsStartedByOthers)
{
    TPeer Child("--exit 5 --delay-ms 300");
    ASSERT_NE(Child.Pid(), 0u);
    // A second handle besides the one inside TPeer; it is closed here on its own. The delay of 300
    // ms leaves time to see the process running and a 10 ms wait run out.
    const os::TProcessHandle Process = os::OpenProcessForWait(Child.Pid());
    ASSERT_NE(Process, 0u) << os::GetLastErrorString();
    EXPECT_EQ(os::GetProcessExitCode(Process), os::kStillActive);
    EXPECT_FALSE(os::WaitForProcess(Process, 10ms));
    EXPECT_TRUE(os::WaitForProcess(Process, 10s));
    EXPECT_EQ(os::GetProcessExitCode(Process), 5u);
    os::CloseProcessHandle(Process);

    // The peer starts a program and tells us its pid; we wait for it without being its parent.
    const std::string Class = UniqueName("Starter");
    TPeer Starter("--class " + Class + " --name Starter --start-child 9");
    const os::THandle StarterWindow = WaitForWindow(Class, "Starter");
    ASSERT_NE(StarterWindow, 0u);
    // The answer to this message is the pid itself, sent back as the message result.
    const auto Grandchild = os::SendCopyData(StarterWindow, 0, {kPeerChildPid, 0, nullptr});
    ASSERT_TRUE(Grandchild.has_value());
    // The program may have ended by now; its exit code 9 must still be found.
    const os::TProcessHandle Other =
        os::OpenProcessForWait(static_cast<std::uint32_t>(*Grandchild));
    ASSERT_NE(Other, 0u) << os::GetLastErrorString();
    EXPECT_TRUE(os::WaitForProcess(Other));
    EXPECT_EQ(os::GetProcessExitCode(Other), 9u);
    os::CloseProcessHandle(Other);
    os::SendCopyData(StarterWindow, 0, {kPeerQuit, 0, nullptr});
    EXPECT_EQ(Starter.WaitForExit(), 0u);
}

TEST(OsProcess, FailuresToStartAreReported)
{
    EXPECT_EQ(os::StartProgram("/no/such/program.exe", ""), 0u);
    EXPECT_NE(os::GetLastErrorString(), "(GetLastErrorString failed)");
    // 0 is also what StartProgram returns on failure, so passing that on must fail cleanly.
    EXPECT_EQ(os::OpenProcessForWait(0), 0u);
    EXPECT_LE(os::ShellExecuteFile("open", "/no/such/program.exe", ""), 32);
    // An unknown verb fails like a missing file, with a result of 32 or less.
    EXPECT_LE(os::ShellExecuteFile("frobnicate", "/no/such/program.exe", ""), 32);
}

} // namespace
