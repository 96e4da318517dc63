// The reference host inside the test process, fed with messages whose bodies lie.

#include "tools/praxo-host/PraxoHost.h"

#include "hostlink/Transport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, which then fails the checks on the log's
// contents.
std::vector<std::string> Lines(const fs::path& File)
{
    std::vector<std::string> Result;
    std::ifstream In(File);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

} // namespace

TEST(PraxoHost, MalformedRequestsAreLoggedAndNotAnswered)
{
    const fs::path Dir =
        fs::temp_directory_path() /
        ("praxo-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(Dir);
    THostOptions Options;
    Options.HandleText =
        "inprocess" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    Options.Directory = Dir.string();
    const fs::path LogPath = Dir / "host.log";
    {
        // The host is declared after the log it is given, so it is destroyed first. Both are gone
        // at the end of this block, before the log file is read back.
        THostLog Log(LogPath.string());
        TPraxoHost Host(Options, "praxo-host", Log);

        int Answers = 0;
        ASSERT_TRUE(os::RegisterWindowClass("PraxoHostTestPeer"));
        // The peer stands in for a participant: it is named as the sender of each message, and its
        // handler counts the answers. The handler holds Answers by reference, so the window must
        // be destroyed while Answers still exists.
        const os::THandle Peer = os::CreateMessageWindow("PraxoHostTestPeer", "",
                                                         [&](os::THandle, const os::TCopyData&) {
                                                             ++Answers;
                                                             return std::intptr_t{0};
                                                         });
        // The s suffix keeps the zero bytes, at which a plain C string would end. The bodies are
        // an empty one, one whose FF bytes claim a huge length, one whose first four bytes promise
        // more than the three letters after them, and one of just two bytes.
        const std::string Lies[] = {""s, "\x02\xFF\xFF\xFF\xFF"s,
                                    "\x00\x00\x00\x40"
                                    "abc"s,
                                    "\x01\x00"s};
        for (std::int32_t Code = kdmRegister; Code <= kdmGetValue; ++Code) {
            if (Code == kdmParams)
                continue; // a participant's message; the host only logs it
            for (const auto& Body : Lies) {
                TPraxoMessageStream Msg(nullptr);
                Msg.MsgCode = Code;
                Msg.Write(Body);
                const std::string Data = PackMessageData(Msg);
                // Answers is read after the loop without running a message loop, so the test
                // relies on a message and its answer being delivered before this call returns.
                os::SendCopyData(Host.Window(), Peer,
                                 {static_cast<std::uintptr_t>(Code),
                                  static_cast<std::uint32_t>(Data.size()), Data.data()});
            }
        }
        const std::string Short = "1234";
        // These four bytes go out as they are, without PackMessageData, so they are not even a
        // packed message.
        os::SendCopyData(Host.Window(), Peer, {kdmQueryText, 4, Short.data()});
        // Only the query whose selector byte is 0 is well formed: it names no participant.
        EXPECT_EQ(Answers, 1);
        os::DestroyMessageWindow(Peer);
        os::UnregisterWindowClass("PraxoHostTestPeer");
    }
    const auto Log = Lines(LogPath);
    int Malformed = 0;
    for (const auto& L : Log)
        Malformed += L.find(" malformed ") != std::string::npos;
    // Every other body is too short or lies about a length, for every request code.
    EXPECT_EQ(Malformed, 8 * 4 - 1);
    // rfind with position 0 can match only at the start of the line, so this looks for a prefix.
    EXPECT_NE(std::find_if(Log.begin(), Log.end(),
                           [](const auto& L) { return L.rfind("4105 ignored", 0) == 0; }),
              Log.end());
    fs::remove_all(Dir);
}
