// The POSIX receiver against peers that write raw bytes to a window of another process: stalled
// senders, several frames on one connection, a frame written a byte at a time.

#include "platform/OsServices.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"
#include "tests/platform/OsPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using os::posix::TClock;
using os::posix::TFd;

// The handle becomes eight hex digits padded with zeros: 0x1a2b gives MONDEL_OS_DIR followed by
// /win-00001a2b.sock. The variable has to be set before the tests run.
std::string SocketPath(os::THandle Window)
{
    char Name[32];
    std::snprintf(Name, sizeof Name, "/win-%08x.sock", Window);
    return std::getenv("MONDEL_OS_DIR") + std::string(Name);
}

// A failure is reported with its errno, but the negative descriptor is still returned and the test
// goes on. The caller owns the descriptor.
int Connect(os::THandle Window)
{
    int Errno = 0;
    const int Fd = os::posix::ConnectTo(SocketPath(Window), Errno);
    EXPECT_GE(Fd, 0) << Errno;
    return Fd;
}

// One send has to take all the bytes. MSG_NOSIGNAL turns writing to a connection the peer has
// closed into a failed check; without it SIGPIPE would end the test program.
void Write(int Fd, const std::string& Bytes)
{
    EXPECT_EQ(send(Fd, Bytes.data(), Bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(Bytes.size()));
}

// What arrives before the peer closes or Timeout passes: the decoded answer, or no value.
std::optional<std::int64_t> ReadAnswer(int Fd, std::chrono::milliseconds Timeout = 5s)
{
    std::array<unsigned char, os::posix::kReplySize> Reply{};
    std::size_t Got = 0;
    // Fixed once, so that a reply trickling in cannot stretch the wait: each poll gets only the
    // time left.
    const auto Deadline = TClock::now() + Timeout;
    while (Got < Reply.size()) {
        pollfd P{Fd, POLLIN, 0};
        if (poll(&P, 1, os::posix::MillisecondsLeft(Deadline)) <= 0)
            return std::nullopt;
        const ssize_t N = recv(Fd, Reply.data() + Got, Reply.size() - Got, 0);
        if (N <= 0)
            return std::nullopt;
        Got += static_cast<std::size_t>(N);
    }
    return os::posix::DecodeReply(Reply);
}

// How long until the peer closes Fd, reading and discarding anything it sends.
TClock::duration TimeUntilClosed(int Fd, TClock::time_point Since)
{
    char Byte = 0;
    pollfd P{Fd, POLLIN, 0};
    // Ends at end of file or on an error. It also ends after 10 s of silence, and the time
    // returned then exceeds the callers' upper limits of 4 s and 1 s.
    while (poll(&P, 1, 10000) > 0 && recv(Fd, &Byte, 1, 0) > 0) {
    }
    return TClock::now() - Since;
}

std::string Frame(os::THandle Target, std::uintptr_t Code, const std::string& Body)
{
    return os::posix::EncodeRequest(Target, 0,
                                    {Code, static_cast<std::uint32_t>(Body.size()), Body.data()});
}

class PosixReceiverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string Class = UniqueName("ReceiverPeer");
        FPeer = std::make_unique<TPeer>("--class " + Class + " --name Peer");
        FWindow = WaitForWindow(Class, "Peer");
        ASSERT_NE(FWindow, 0u);
    }
    void TearDown() override
    {
        os::SendCopyData(FWindow, 0, {kPeerQuit, 0, nullptr});
        EXPECT_EQ(FPeer->WaitForExit(), 0u);
    }

    std::unique_ptr<TPeer> FPeer;
    os::THandle FWindow = 0;
};

TEST_F(PosixReceiverTest, StalledSendersHoldUpNoOneAndAreDroppedAfterTheirDeadline)
{
    const auto Stalled = TClock::now();
    std::vector<std::unique_ptr<TFd>> Connections;
    for (int I = 0; I < 5; ++I) {
        Connections.push_back(std::make_unique<TFd>(Connect(FWindow)));
        Write(Connections.back()->Get(), "M");
    }
    const auto Sent = TClock::now();
    // The peer answers with code * 1000 + body length, here 5 * 1000 + 3.
    EXPECT_EQ(os::SendCopyData(FWindow, 0, {5, 3, "abc"}), 5003);
    EXPECT_LT(TClock::now() - Sent, 500ms) << "the valid message waited for the stalled ones";

    // The deadlines have to run side by side: even at 1.9 s each, five in a row would take 9.5 s
    // and miss the limit of 4 s.
    for (const auto& Connection : Connections) {
        const auto Closed = TimeUntilClosed(Connection->Get(), Stalled);
        EXPECT_GE(Closed, 1900ms);
        EXPECT_LT(Closed, 4s);
    }
    EXPECT_EQ(os::SendCopyData(FWindow, 0, {6, 0, nullptr}), 6000);
}

TEST_F(PosixReceiverTest, OneConnectionCarriesFramesOneAfterAnother)
{
    TFd Fd(Connect(FWindow));
    // The code is also the body length: 11 sends eleven bytes and expects 11011. Each answer is
    // read before the next frame goes out, because bytes arriving earlier end the connection.
    for (std::uintptr_t Code = 11; Code <= 13; ++Code) {
        Write(Fd.Get(), Frame(FWindow, Code, std::string(Code, 'x')));
        EXPECT_EQ(ReadAnswer(Fd.Get()), static_cast<std::int64_t>(Code * 1000 + Code));
    }
    // Idle between frames, the connection has no deadline; a frame that then stalls has.
    std::this_thread::sleep_for(2500ms);
    Write(Fd.Get(), Frame(FWindow, 4, "").substr(0, 5));
    const auto Started = TClock::now();
    EXPECT_EQ(ReadAnswer(Fd.Get()), std::nullopt);
    // Had the connection been closed during the pause, ReadAnswer would have returned at once; the
    // lower limit shows that the deadline began with the partial frame.
    EXPECT_GE(TClock::now() - Started, 1500ms);
}

TEST_F(PosixReceiverTest, FrameWrittenAByteAtATimeIsAnswered)
{
    TFd Fd(Connect(FWindow));
    const std::string Bytes = Frame(FWindow, 8, "slowly");
    for (char Byte : Bytes) {
        Write(Fd.Get(), std::string(1, Byte));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ReadAnswer(Fd.Get()), 8006);
}

TEST_F(PosixReceiverTest, BytesPastTheFrameBeforeItsAnswerEndTheConnectionAfterIt)
{
    TFd Fd(Connect(FWindow));
    // One send puts the second frame behind the first before any answer. The close must then come
    // within 1 s, sooner than the 1.9 s a stalled sender gets at least, so it is no timeout.
    Write(Fd.Get(), Frame(FWindow, 2, "ab") + Frame(FWindow, 4, ""));
    EXPECT_EQ(ReadAnswer(Fd.Get()), 2002);
    EXPECT_LT(TimeUntilClosed(Fd.Get(), TClock::now()), 1s);
}

} // namespace
