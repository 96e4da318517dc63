// What only the POSIX backend has: its directory, its frames on the socket, the registry file
// and the Windows command-line rules it imitates.

#include "platform/OsServices.h"
#include "platform/posix/CommandLine.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using os::posix::SplitCommandLine;

TEST(PosixCommandLine, SplitsLikeAWindowsProgram)
{
    using TArgs = std::vector<std::string>;
    // A backslash is special just before a quote: a\\b keeps both, "a\\" gives one backslash and
    // then the closing quote, and three before a quote give one backslash and a literal quote.
    // Inside quotes, a doubled quote stands for one. The row with shell characters shows that no
    // shell takes part.
    const std::vector<std::pair<std::string, TArgs>> Cases = {
        {"", {}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("")", {""}},
        {R"(a\\b c\)", {R"(a\\b)", R"(c\)"}},
        {R"(\"a\")", {R"("a")"}},
        {R"("a\\" b)", {R"(a\)", "b"}},
        {R"("a\\\"b")", {R"(a\"b)"}},
        {R"("say ""hi""")", {R"(say "hi")"}},
        {"; rm -rf / $(x) | y", {";", "rm", "-rf", "/", "$(x)", "|", "y"}},
    };
    for (const auto& [Params, Expected] : Cases)
        EXPECT_EQ(SplitCommandLine(Params), Expected) << Params;
}

// The private message directory of this test run.
std::string Dir()
{
    return std::getenv("MONDEL_OS_DIR");
}

// Gives tests a window of their own process together with its socket path, so that they can write
// raw frames to it and count how many reach the handler.
class PosixWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(os::RegisterWindowClass(FClass));
        FWindow = os::CreateMessageWindow(FClass, "Target",
                                          [this](os::THandle, const os::TCopyData& Data) {
                                              ++FCalls;
                                              // The answer is the length of the body, so a reply
                                              // shows how many bytes the handler was given.
                                              return static_cast<std::intptr_t>(Data.cbData);
                                          });
        ASSERT_NE(FWindow, 0u) << os::GetLastErrorString();
        char Name[32];
        std::snprintf(Name, sizeof Name, "/win-%08x.sock", FWindow);
        FSocketPath = Dir() + Name;
    }
    void TearDown() override
    {
        os::DestroyMessageWindow(FWindow);
        os::UnregisterWindowClass(FClass);
    }

    // Writes Bytes to our own window over a fresh connection, lets the window serve it and
    // returns what came back before the window closed the connection.
    std::string Exchange(const std::string& Bytes, bool CloseAfterWrite = true)
    {
        int Errno = 0;
        os::posix::TFd Fd(os::posix::ConnectTo(FSocketPath, Errno));
        EXPECT_GE(Fd.Get(), 0) << Errno;
        // Client and window share one thread. The bytes wait in the socket's buffer until
        // ProcessPendingMessages serves them, so Bytes has to be small enough to fit there.
        EXPECT_EQ(send(Fd.Get(), Bytes.data(), Bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(Bytes.size()));
        // Closes the sending half alone: the window sees that no more data will come and can tell
        // a short frame from a slow one, while the reply can still be read.
        if (CloseAfterWrite)
            shutdown(Fd.Get(), SHUT_WR);
        os::ProcessPendingMessages();
        char Reply[64];
        // Does not wait, since a dropped frame has no reply; end of stream and errors both become
        // an empty string.
        const ssize_t Got = recv(Fd.Get(), Reply, sizeof Reply, MSG_DONTWAIT);
        return Got > 0 ? std::string(Reply, static_cast<std::size_t>(Got)) : std::string();
    }

    // Builds a frame whose length field need not match its body. The header is encoded for an
    // empty message, then the four length bytes at offset 24, the last of its 28, are overwritten
    // with ClaimedLength.
    std::string Request(std::uint32_t ClaimedLength, const std::string& Body)
    {
        std::string Frame = os::posix::EncodeRequest(FWindow, 1, {4096, 0, nullptr});
        std::memcpy(Frame.data() + 24, &ClaimedLength, 4);
        return Frame + Body;
    }

    const std::string FClass = "PosixTestClass";
    os::THandle FWindow = 0;
    std::string FSocketPath;
    int FCalls = 0;
};

TEST_F(PosixWindowTest, WellFormedFrameIsAnswered)
{
    const std::string Reply = Exchange(Request(3, "abc"));
    // The size is asserted first because the copy below reads that many bytes.
    ASSERT_EQ(Reply.size(), os::posix::kReplySize);
    std::array<unsigned char, os::posix::kReplySize> Bytes{};
    std::memcpy(Bytes.data(), Reply.data(), Bytes.size());
    EXPECT_EQ(os::posix::DecodeReply(Bytes), 3);
    EXPECT_EQ(FCalls, 1);
}

TEST_F(PosixWindowTest, LyingOrMalformedFramesAreDroppedAndTheWindowGoesOn)
{
    // Each broken frame starts as a good one and changes a single thing, so its refusal has one
    // cause.
    std::string WrongMagic = Request(1, "x");
    WrongMagic[0] = 'X';
    std::string WrongTarget = Request(1, "x");
    // Flips one bit in the target handle, which begins at offset 8.
    WrongTarget[8] ^= 1;
    // 0xFFFFFFF0 would be -16 as a signed 32-bit number, "shorter than claimed" sends 3 bytes of
    // 100, and the truncated one stops after 10 of the header's 28 bytes.
    const std::vector<std::pair<const char*, std::string>> Cases = {
        {"1 GB claimed", Request(1u << 30, "abc")},
        {"negative length", Request(0xFFFFFFF0u, "abc")},
        {"shorter than claimed", Request(100, "abc")},
        {"truncated header", Request(1, "x").substr(0, 10)},
        {"wrong magic", WrongMagic},
        {"another window's handle", WrongTarget},
    };
    for (const auto& [What, Bytes] : Cases) {
        EXPECT_EQ(Exchange(Bytes), "") << What;
        EXPECT_EQ(FCalls, 0) << What;
    }
    // An ordinary send still gets its answer, so the bad connections have not disturbed the
    // window.
    EXPECT_EQ(os::SendCopyData(FWindow, 0, {1, 2, "ab"}), 2);
}

// The resident memory of this process in kB, or -1 where /proc has no such line. In that case both
// readings are -1, their difference is 0 and the memory check passes without measuring anything.
long ResidentKb()
{
    std::ifstream In("/proc/self/status");
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::stol(Line.substr(6));
    return -1;
}

TEST_F(PosixWindowTest, BodyOfALyingLengthCostsOnlyWhatArrived)
{
    const long Before = ResidentKb();
    int Errno = 0;
    os::posix::TFd Fd(os::posix::ConnectTo(FSocketPath, Errno));
    // Claims 60 MiB but sends 64 KiB. The sending side stays open, so to the window the rest may
    // still be on its way.
    const std::string Bytes = Request(60u << 20, std::string(64 * 1024, 'b'));
    ASSERT_EQ(send(Fd.Get(), Bytes.data(), Bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(Bytes.size()));
    // Has to return with the body incomplete instead of waiting for the rest.
    os::ProcessPendingMessages();
    // The limit of 4096 kB leaves room for the 64 kB that arrived and ordinary growth, yet lies
    // far below the 61440 kB claimed.
    EXPECT_LT(ResidentKb() - Before, 4 * 1024) << "the claimed 60 MB were allocated";
    EXPECT_EQ(FCalls, 0);
    // The decoder is tested by itself here: it must refuse this header before a body is looked at.
    EXPECT_FALSE(os::posix::DecodeRequestHeader({'M', 'D', 'W', '1', 0x4A, 0,    0,    0,   1, 0,
                                                 0,   0,   0,   0,   0,    0,    0,    0,   0, 0,
                                                 0,   0,   0,   0,   0x01, 0x00, 0x00, 0x05}));
}

// A peer written to take one frame per connection, closing each after its reply: the sender's
// kept connection is then found closed, and every message still arrives exactly once.
TEST(PosixSender, WindowThatTakesOneFramePerConnectionGetsEveryMessageOnce)
{
    // The socket's file name is this handle in eight hex digits. No record is written beside it,
    // so the send has to find the window by its handle alone.
    constexpr os::THandle Window = 0x0d01;
    const std::string Path = Dir() + "/win-00000d01.sock";
    os::posix::TFd Listener(socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::strcpy(Address.sun_path, Path.c_str());
    ASSERT_EQ(bind(Listener.Get(), reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    // Listening starts before the fork, so a send that comes before the child's first accept waits
    // in the queue instead of failing.
    ASSERT_EQ(listen(Listener.Get(), 4), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        // Answers dwData + cbData, three connections, one frame each.
        for (int I = 0; I < 3; ++I) {
            const int Fd = accept(Listener.Get(), nullptr, nullptr);
            std::array<unsigned char, os::posix::kRequestHeaderSize> Header{};
            // MSG_WAITALL collects the whole 28-byte header even if it arrives in pieces.
            if (recv(Fd, Header.data(), Header.size(), MSG_WAITALL) != 28)
                _exit(1);
            const auto Decoded = os::posix::DecodeRequestHeader(Header);
            std::string Body(Decoded->CbData, '\0');
            if (Decoded->CbData > 0 && recv(Fd, Body.data(), Body.size(), MSG_WAITALL) <= 0)
                _exit(1);
            // Code 10 with "ab" is answered with 12, so an answer given to the wrong message would
            // show.
            const auto Reply =
                os::posix::EncodeReply(static_cast<std::int64_t>(Decoded->DwData + Body.size()));
            send(Fd, Reply.data(), Reply.size(), MSG_NOSIGNAL);
            close(Fd);
        }
        _exit(0);
    }
    // The next message goes out at once, often before the peer has closed the connection.
    for (std::uintptr_t Code = 10; Code < 13; ++Code)
        EXPECT_EQ(os::SendCopyData(Window, 0, {Code, 2, "ab"}), Code + 2);
    int Status = 0;
    // A frame sent twice would use up one of the child's three turns, and a later send would then
    // go without its answer.
    waitpid(Child, &Status, 0);
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "the peer got more or fewer frames than three";
    unlink(Path.c_str());
}

TEST(PosixSocket, PeerOfAnotherUserIsRecognised)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    char Template[] = "/tmp/mondel-peer-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    // The other user must be able to enter the directory and, after the chmod below, to write to
    // the socket, which connecting requires. Otherwise the connection would fail before the user
    // check is reached.
    chmod(Template, 0777);
    const std::string Path = std::string(Template) + "/s";
    os::posix::TFd Listener(socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::strcpy(Address.sun_path, Path.c_str());
    ASSERT_EQ(bind(Listener.Get(), reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    chmod(Path.c_str(), 0777);
    ASSERT_EQ(listen(Listener.Get(), 1), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        int Errno = 0;
        // The user is changed before connecting, because the system notes the peer's identity when
        // the connection is made. Exit code 0 means that both steps worked.
        _exit(setuid(65534) == 0 && os::posix::ConnectTo(Path, Errno) >= 0 ? 0 : 1);
    }
    os::posix::TFd Connection(accept(Listener.Get(), nullptr, nullptr));
    EXPECT_FALSE(os::posix::PeerIsThisUser(Connection.Get()));
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_EQ(WEXITSTATUS(Status), 0);
    unlink(Path.c_str());
    rmdir(Template);
}

TEST(PosixDirectory, OpenDirectoryIsRefusedAndEntriesOfDeadWindowsAreRemoved)
{
    const std::string Open = Dir() + "-open";
    mkdir(Open.c_str(), 0700);
    // chmod is not subject to the umask, so the directory is certain to be open to others.
    chmod(Open.c_str(), 0755);
    // Kept because Dir() follows the variable that the next line changes.
    const std::string Saved = Dir();
    setenv("MONDEL_OS_DIR", Open.c_str(), 1);
    ASSERT_TRUE(os::RegisterWindowClass("OpenDirClass"));
    EXPECT_EQ(os::CreateMessageWindow("OpenDirClass", "", {}), 0u);
    EXPECT_NE(os::GetLastErrorString().find("not a private directory"), std::string::npos);
    EXPECT_EQ(os::CreateNamedMutex("PX_x", true).Handle, 0u);
    // Restored before the second half, which plants its files in the private directory.
    setenv("MONDEL_OS_DIR", Saved.c_str(), 1);

    // A record and a socket nobody listens on, as a killed process leaves them.
    const std::string Stale = Dir() + "/win-00000123";
    // pid 1 is a running process, so the pid does not show that this window is dead; the plain
    // file in place of a socket does, as it accepts no connection.
    std::ofstream(Stale + ".info") << "MondelWindow 1\npid 1\nclass OpenDirClass\nname Stale\n";
    std::ofstream(Stale + ".sock") << "";
    // Class and name match the record apart from case, so 0 comes from the dead socket and not
    // from a mismatch.
    EXPECT_EQ(os::FindMessageWindow("opendirclass", "stale"), 0u);
    EXPECT_NE(access((Stale + ".info").c_str(), F_OK), 0);
    EXPECT_NE(access((Stale + ".sock").c_str(), F_OK), 0);
    os::UnregisterWindowClass("OpenDirClass");
}

TEST(PosixRegistry, IniFileIsReadCaseInsensitively)
{
    const std::string Path = Dir() + "/registry-test.ini";
    // The file mixes what the reader must cope with: a comment, a CRLF line end that must not
    // become part of the value, quotes that keep their inner blanks, @ for a key's default value,
    // and a root in its long and its short form.
    std::ofstream(Path) << "; the host's handle\n"
                           "[HKEY_LOCAL_MACHINE\\Software\\Tervin\\korvan\\demon]\n"
                           "ViewerHandle = 1a2b\r\n"
                           "Spaced=\"  padded  \"\n"
                           "@=default\n"
                           "[HKCU\\Software\\Other]\n"
                           "ViewerHandle=user\n";
    setenv("MONDEL_REGISTRY", Path.c_str(), 1);
    using os::TRegistryRoot;
    const auto Read = [](TRegistryRoot Root, const char* Key, const char* Name) {
        return os::ReadRegistryString(Root, Key, Name);
    };
    const auto LM = TRegistryRoot::LocalMachine;
    EXPECT_EQ(Read(LM, "\\Software\\Tervin\\korvan\\demon", "ViewerHandle"), "1a2b");
    // Key and value name ignore case, and the key may be given with or without its leading
    // backslash.
    EXPECT_EQ(Read(LM, "SOFTWARE\\tervin\\KORVAN\\Demon", "viewerhandle"), "1a2b");
    EXPECT_EQ(Read(LM, "Software\\Tervin\\korvan\\demon", "Spaced"), "  padded  ");
    EXPECT_EQ(Read(LM, "Software\\Tervin\\korvan\\demon", ""), "default");
    EXPECT_EQ(Read(LM, "Software\\Tervin\\korvan\\demon", "Missing"), std::nullopt);
    // This key stands under HKCU alone, so a search in the other root must not find it.
    EXPECT_EQ(Read(LM, "Software\\Other", "ViewerHandle"), std::nullopt);
    EXPECT_EQ(Read(TRegistryRoot::CurrentUser, "Software\\Other", "ViewerHandle"), "user");
    // A missing file counts as a registry without values. The new path must take effect at once,
    // so values read earlier cannot be served from memory.
    setenv("MONDEL_REGISTRY", (Dir() + "/no-such.ini").c_str(), 1);
    EXPECT_EQ(Read(LM, "Software\\Tervin\\korvan\\demon", "ViewerHandle"), std::nullopt);
    unsetenv("MONDEL_REGISTRY");
}

} // namespace
