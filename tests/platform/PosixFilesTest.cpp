// The POSIX backend's files in the message directory against what other programs of the user
// may leave there, what a peer process leaves when it ends in its different ways, and where the
// directory goes when its default place is taken.

#include "platform/OsServices.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"
#include "tests/helpers/RefusedFrame.h"
#include "tests/helpers/ScopedEnvironment.h"
#include "tests/platform/OsPeer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// Needs MONDEL_OS_DIR to be set, since a null pointer cannot be joined to a string. It is read
// anew on each call.
std::string DirFile(const std::string& Name)
{
    return std::getenv("MONDEL_OS_DIR") + ("/" + Name);
}

// The handle is written as eight hex digits: 0x0abc with "info" gives win-00000abc.info.
std::string EntryFile(os::THandle Window, const char* Suffix)
{
    char Name[32];
    std::snprintf(Name, sizeof Name, "win-%08x.%s", Window, Suffix);
    return DirFile(Name);
}

// lstat looks at the entry itself, so a symbolic link counts as existing whatever it points to.
bool Exists(const std::string& Path)
{
    struct stat St {};
    return lstat(Path.c_str(), &St) == 0;
}

// The pid is the part that matters to the scan: it says whether the window's process can still be
// running.
std::string Record(const std::string& ClassName, long Pid)
{
    return "MondelWindow 1\npid " + std::to_string(Pid) + "\nclass " + ClassName +
           "\nname Planted\n";
}

// A peer window of a fresh class, with further os-peer switches.
struct TPeerWindow {
    // The members are set in the order of their declaration, and each needs the one before: the
    // peer gets the class name, and the wait needs the started peer. Window is 0 if the wait
    // fails, so tests assert on it first.
    explicit TPeerWindow(const std::string& Options = "")
        : Class(UniqueName("FilesPeer")), Peer("--class " + Class + " --name Peer " + Options),
          Window(WaitForWindow(Class, "Peer"))
    {}
    std::string Class;
    TPeer Peer;
    os::THandle Window;
};

TEST(PosixFiles, PlantedRecordsAreSkippedWithoutReadingOrWaiting)
{
    const std::string Link = EntryFile(0x0abc, "info");
    const std::string Fifo = EntryFile(0x0abd, "info");
    const std::string Large = EntryFile(0x0abe, "info");
    // Each entry would trap a careless reader: /dev/zero has no end, opening a FIFO without a
    // writer blocks, and the third is a valid record followed by 1 MiB of filler.
    fs::create_symlink("/dev/zero", Link);
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    std::ofstream(Large) << Record("Planted", 1) << std::string(1 << 20, 'x');

    // Started after the planting, so its record has to be found among the bad ones.
    TPeerWindow Peer;
    ASSERT_NE(Peer.Window, 0u);
    const auto Started = std::chrono::steady_clock::now();
    EXPECT_EQ(os::FindMessageWindow(Peer.Class, "Peer"), Peer.Window);
    // These are the names in the large file, so 0 means that its record was not accepted.
    EXPECT_EQ(os::FindMessageWindow("Planted", "Planted"), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - Started, 1s);
    // Entries of this user without a listener are a window that is gone.
    for (const auto& Path : {Link, Fifo, Large})
        EXPECT_FALSE(Exists(Path)) << Path;
    os::SendCopyData(Peer.Window, 0, {kPeerQuit, 0, nullptr});
    EXPECT_EQ(Peer.Peer.WaitForExit(), 0u);
}

TEST(PosixFiles, AScanRemovesDeadRecordsOfEveryClass)
{
    // Waited for, so that its pid no longer belongs to a running process.
    TPeer Ended("--exit 0");
    ASSERT_EQ(Ended.WaitForExit(), 0u);
    const std::string Dead = EntryFile(0x0bcd, "info");
    const std::string Alive = EntryFile(0x0bce, "info");
    std::ofstream(Dead) << Record("SomeOtherClass", Ended.Pid());
    std::ofstream(Alive) << Record("SomeOtherClass", getpid());
    // Neither record has this class, so the removal comes from the scan itself and not from a
    // match.
    EXPECT_EQ(os::FindMessageWindow(UniqueName("Wanted"), ""), 0u);
    EXPECT_FALSE(Exists(Dead));
    EXPECT_TRUE(Exists(Alive)) << "a record of a running process stays";
    // The scan keeps this record while the test process runs, so the test has to remove it.
    unlink(Alive.c_str());
}

TEST(PosixFiles, EveryFileIsPrivateWhateverTheUmask)
{
    // With a umask of 0 no permission bits are taken away, so the files show the modes that the
    // backend asks for. The peer inherits the value at its start, and the old one is restored
    // right after.
    const mode_t Saved = umask(0);
    const std::string Mutex = UniqueName("ModeMutex");
    TPeerWindow Peer("--mutex " + Mutex + " --start-child 0");
    umask(Saved);
    ASSERT_NE(Peer.Window, 0u);
    const auto Child = os::SendCopyData(Peer.Window, 0, {kPeerChildPid, 0, nullptr});
    ASSERT_TRUE(Child.has_value());
    const std::string ExitRecord = DirFile("exit-" + std::to_string(*Child));
    // The record appears some time after the child has ended, so this polls for up to 300 * 10 ms
    // = 3 s.
    for (int I = 0; I < 300 && !Exists(ExitRecord); ++I)
        std::this_thread::sleep_for(10ms);
    for (const auto& Path : {EntryFile(Peer.Window, "sock"), EntryFile(Peer.Window, "info"),
                             DirFile("mutex-" + Mutex), ExitRecord}) {
        struct stat St {};
        ASSERT_EQ(lstat(Path.c_str(), &St), 0) << Path;
        // The mask picks the bits of group and others: 0600 leaves 0, while 0644 would leave 044.
        EXPECT_EQ(St.st_mode & 077, 0u) << Path;
    }
    // Nobody waits for this child, so its record is removed by hand.
    unlink(ExitRecord.c_str());
    os::SendCopyData(Peer.Window, 0, {kPeerQuit, 0, nullptr});
    EXPECT_EQ(Peer.Peer.WaitForExit(), 0u);
    EXPECT_FALSE(Exists(DirFile("mutex-" + Mutex))) << "the last handle takes the file along";
}

TEST(PosixFiles, QuickExitAndTerminationSignalsTakeTheWindowsFilesAlong)
{
    for (const bool BySignal : {false, true}) {
        TPeerWindow Peer;
        ASSERT_NE(Peer.Window, 0u);
        if (BySignal)
            kill(static_cast<pid_t>(Peer.Peer.Pid()), SIGTERM);
        else
            os::SendCopyData(Peer.Window, 0, {kPeerQuickExit, 0, nullptr});
        // A signal is reported as 128 plus its number, as shells do: SIGTERM is 15, so 143.
        EXPECT_EQ(Peer.Peer.WaitForExit(), BySignal ? 128u + SIGTERM : 0u);
        EXPECT_FALSE(Exists(EntryFile(Peer.Window, "sock"))) << BySignal;
        EXPECT_FALSE(Exists(EntryFile(Peer.Window, "info"))) << BySignal;
    }
}

TEST(PosixFiles, MutexBehindASymbolicLinkIsRefusedWithItsReason)
{
    const std::string Name = UniqueName("LinkedMutex");
    const std::string Target = DirFile(Name + "-target");
    // Creates an ordinary empty file, so the link has a valid target and the refusal is due to the
    // link alone.
    std::ofstream(Target).flush();
    fs::create_symlink(Target, DirFile("mutex-" + Name));
    const auto Claim = os::CreateNamedMutex(Name, true);
    EXPECT_EQ(Claim.Handle, 0u);
    // A refusal must not look like a name already taken, or the caller would think that another
    // copy is running.
    EXPECT_FALSE(Claim.AlreadyExisted);
    EXPECT_NE(os::GetLastErrorString().find("mutex-" + Name), std::string::npos)
        << os::GetLastErrorString();
    TPeer Copy("--mutex " + Name + " --hold-ms 0");
    // 2 differs from the 7 that reports an existing mutex, so the two cases stay apart.
    EXPECT_EQ(Copy.WaitForExit(), 2u) << "a copy that cannot claim the mutex does not run";
    unlink(DirFile("mutex-" + Name).c_str());
    unlink(Target.c_str());
}

TEST(PosixFiles, CodesBeyondThirtyTwoBitsAreRefused)
{
    TPeerWindow Peer;
    ASSERT_NE(Peer.Window, 0u);
    // The low 32 bits are 4096. A sender that cut the code down would deliver it as 4096 and get
    // 4096000 instead of no value.
    const std::uintptr_t Code = 4096 + (std::uintptr_t{1} << 32);
    EXPECT_EQ(os::SendCopyData(Peer.Window, 0, {Code, 0, nullptr}), std::nullopt);

    // Hands the encoded frame straight to the window's socket, past SendCopyData, so the receiving
    // side has to refuse it on its own.
    ExpectRefusedWithoutAnswer(EntryFile(Peer.Window, "sock"),
                               os::posix::EncodeRequest(Peer.Window, 0, {Code, 0, nullptr}));
    // The peer still serves an ordinary message after the refused one.
    EXPECT_EQ(os::SendCopyData(Peer.Window, 0, {4096, 0, nullptr}), 4096000);
    os::SendCopyData(Peer.Window, 0, {kPeerQuit, 0, nullptr});
    EXPECT_EQ(Peer.Peer.WaitForExit(), 0u);
}

} // namespace

TEST(PosixDirectory, AForeignDefaultPlaceSendsEveryCopyToTheSameFallback)
{
    // Under /tmp: socket paths must stay short.
    char Template[] = "/tmp/mondel-places-XXXXXX";
    // mkdtemp writes the final name over the X characters, so the template must be a writable
    // array.
    ASSERT_NE(mkdtemp(Template), nullptr);
    const std::string Scratch = Template;
    fs::create_directories(Scratch + "/run/mondel-windows");
    // Another user's directory; without root, one that others may enter is refused alike.
    if (geteuid() == 0) {
        ASSERT_EQ(chown((Scratch + "/run/mondel-windows").c_str(), 65534, 65534), 0);
    }
    // Set explicitly, because the mode that create_directories gives depends on the umask.
    chmod((Scratch + "/run/mondel-windows").c_str(), 0755);
    // The peer inherits these variables at its start, so they are set before it. Both processes
    // then choose a directory on their own and must arrive at the same one.
    TScopedEnvironment Environment;
    Environment.Unset("MONDEL_OS_DIR");
    Environment.Set("XDG_RUNTIME_DIR", Scratch + "/run");
    Environment.Set("HOME", Scratch + "/home");

    TPeerWindow Peer;
    ASSERT_NE(Peer.Window, 0u) << "the two processes did not meet";
    char Name[32];
    std::snprintf(Name, sizeof Name, "/win-%08x.sock", Peer.Window);
    EXPECT_TRUE(Exists(Scratch + "/home/.local/state/mondel-windows" + Name));
    EXPECT_EQ(os::SendCopyData(Peer.Window, 0, {5, 0, nullptr}), 5000);
    os::SendCopyData(Peer.Window, 0, {kPeerQuit, 0, nullptr});
    EXPECT_EQ(Peer.Peer.WaitForExit(), 0u);

    // No place at all: the error names both and why.
    std::ofstream(Scratch + "/file").flush();
    // HOME is now an ordinary file, so no directory can be made below it. The variable changes
    // inside the running process, which means that the place must be chosen again and not
    // remembered from the peer's part above.
    Environment.Set("HOME", Scratch + "/file");
    ASSERT_TRUE(os::RegisterWindowClass("NoPlaceClass"));
    EXPECT_EQ(os::CreateMessageWindow("NoPlaceClass", "", {}), 0u);
    const std::string Error = os::GetLastErrorString();
    EXPECT_NE(Error.find(Scratch + "/run/mondel-windows cannot be used: it is not a private "
                                   "directory of this user"),
              std::string::npos)
        << Error;
    EXPECT_NE(Error.find(Scratch + "/file/.local/state/mondel-windows: Not a directory"),
              std::string::npos)
        << Error;
    os::UnregisterWindowClass("NoPlaceClass");
    fs::remove_all(Scratch);
}

// File names are the system's bytes: a directory named in UTF-8 and one named with a byte that
// is not valid UTF-8 (Latin-1 "é") are both reported as they are on disk.
TEST(PosixPaths, ExecutablePathKeepsTheSystemsBytes)
{
    char Template[] = "/tmp/mondel-paths-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    const std::string Scratch = Template;
    for (const std::string Name : {"caf\xC3\xA9", "caf\xE9"}) {
        const std::string Copy = Scratch + "/" + Name + "/os-peer";
        fs::create_directories(Scratch + "/" + Name);
        // The helper is copied so that its own path contains the bytes under test. The report path
        // stays ASCII.
        fs::copy_file(MONDEL_OS_PEER, Copy);
        const std::string Report = Scratch + "/reported";
        const std::uint32_t Pid = os::StartProgram(Copy, "--exe-path-to " + Report);
        ASSERT_NE(Pid, 0u);
        const os::TProcessHandle Process = os::OpenProcessForWait(Pid);
        ASSERT_TRUE(os::WaitForProcess(Process, 10s));
        os::CloseProcessHandle(Process);
        std::ifstream In(Report, std::ios::binary);
        // Reads the file byte for byte, white space included, so even an added newline would fail
        // the comparison. The extra parentheses keep this from being parsed as a function
        // declaration.
        const std::string Reported((std::istreambuf_iterator<char>(In)),
                                   std::istreambuf_iterator<char>());
        EXPECT_EQ(Reported, Copy);
    }
    fs::remove_all(Scratch);
}
