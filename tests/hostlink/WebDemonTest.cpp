// The web client's conversation with a host that the test plays: the frames it posts, the
// answers it takes and the frames it refuses.
#include "hostlink/WebDemonClient.h"
#include "hostlink/WebFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Time 1000 ms, day 0x000B4000, as the desktop puts them in front of every body.
const std::string Stamp = "\xE8\x03\0\0\0\x40\x0B\0"s;
// Window 0x1234, no mutex, "Mond.exe", "A": the entity record of the desktop's layout.
const std::string OwnRecord = "\x34\x12\0\0\0\0\0\0\x08\0\0\0Mond.exe\x01\0\0\0A"s;

std::string Wire(const std::string& S)
{
    const auto N = static_cast<std::uint32_t>(S.size());
    return std::string{static_cast<char>(N & 0xFF), static_cast<char>(N >> 8 & 0xFF),
                       static_cast<char>(N >> 16 & 0xFF), static_cast<char>(N >> 24)} +
           S;
}

struct THostSide {
    std::vector<TWebFrame> Posted;
    std::vector<std::uint32_t> Awaited;
    std::vector<std::optional<std::string>> ItlFiles;
    std::vector<std::vector<std::string>> Params;
    std::vector<std::string> OtherBodies;
    int Terminated = 0;
    TWebDemonClient Client{App()};

    TWebHostApplication App()
    {
        TWebHostApplication A;
        A.ExeName = "Mond.exe";
        A.Title = "A";
        A.Handle = 0x1234;
        A.Post = [this](const std::string& Frame, std::uint32_t Sequence) {
            const TWebFrameDecoded D = DecodeWebFrame(Frame);
            EXPECT_EQ(D.Refusal, nullptr);
            Posted.push_back(D.Frame);
            Awaited.push_back(Sequence);
        };
        A.OnItlFile = [this](std::optional<std::string> File) { ItlFiles.push_back(File); };
        A.Terminate = [this] { ++Terminated; };
        A.OnParamsChange = [this](const std::vector<std::string>& P) { Params.push_back(P); };
        A.OnGotAMessage = [this](TPraxoMessageStream& M) { OtherBodies.push_back(M.ReadRest()); };
        A.Clock = [] { return TTimeStamp{1000, 0x000B4000}; };
        return A;
    }

    // The host's frame of Code for Sequence with Body; nullptr when the client took it.
    const char* Send(std::uint32_t Code, std::uint32_t Sequence, const std::string& Body)
    {
        return Client.Receive(EncodeWebFrame(Code, Sequence, Stamp + Body));
    }
    const char* AnswerLast(const std::string& Body)
    {
        return Send(kdmReply, Posted.back().Sequence, Body);
    }
};

} // namespace

TEST(WebDemon, StartRegistersAndFetchesTheTranslationThroughTheHost)
{
    THostSide Host;
    Host.Client.Start();
    ASSERT_EQ(Host.Posted.size(), 2u);
    EXPECT_EQ(Host.Posted[0].Code, static_cast<std::uint32_t>(kdmRegister));
    EXPECT_EQ(Host.Posted[0].Sequence, 0u);
    EXPECT_EQ(Host.Posted[0].Data, Stamp + OwnRecord);
    EXPECT_EQ(Host.Posted[1].Code, static_cast<std::uint32_t>(kdmMapFileName));
    EXPECT_EQ(Host.Posted[1].Data, Stamp + Wire("Mond.exe"));
    EXPECT_NE(Host.Posted[1].Sequence, 0u);
    EXPECT_EQ(Host.Awaited, (std::vector<std::uint32_t>{0, Host.Posted[1].Sequence}));
    EXPECT_TRUE(Host.ItlFiles.empty()) << "nothing before the host answers";

    EXPECT_EQ(Host.AnswerLast(Wire("de\\Mond.exe")), nullptr);
    ASSERT_EQ(Host.Posted.size(), 3u);
    EXPECT_EQ(Host.Posted[2].Code, static_cast<std::uint32_t>(kdmGetFile));
    EXPECT_EQ(Host.Posted[2].Data, Stamp + Wire("de\\Mond.itl"));
    EXPECT_NE(Host.Posted[2].Sequence, Host.Posted[1].Sequence);

    EXPECT_EQ(Host.AnswerLast("\x01[LX_Next]=Weiter"s), nullptr);
    EXPECT_EQ(Host.ItlFiles, (std::vector<std::optional<std::string>>{"[LX_Next]=Weiter"}));
    EXPECT_EQ(Host.Client.RefusedCount(), 0u);
}

TEST(WebDemon, WithoutAUsableTranslationAnswerTheProgramStartsUntranslated)
{
    const struct {
        const char* Name;
        std::optional<std::string> MapAnswer; // none: the page gave up waiting
        std::optional<std::string> FileAnswer;
        std::size_t Refused;
    } Cases[] = {
        {"the host has no such file", Wire("x.exe"), "\x00"s, 0},
        {"an empty file", Wire("x.exe"), "\x01"s, 0},
        {"no answer to the name", std::nullopt, std::nullopt, 0},
        {"no answer to the file", Wire("x.exe"), std::nullopt, 0},
        {"a name whose length lies", "\x09\0\0\0abc"s, std::nullopt, 1},
        {"a file answer without its flag", Wire("x.exe"), ""s, 1},
    };
    for (const auto& C : Cases) {
        THostSide Host;
        Host.Client.Start();
        if (C.MapAnswer)
            Host.AnswerLast(*C.MapAnswer);
        else
            Host.Client.Abandon(Host.Posted.back().Sequence);
        if (Host.Posted.back().Code == static_cast<std::uint32_t>(kdmGetFile)) {
            if (C.FileAnswer)
                Host.AnswerLast(*C.FileAnswer);
            else
                Host.Client.Abandon(Host.Posted.back().Sequence);
        }
        const std::optional<std::string> Expected =
            C.FileAnswer == "\x01"s ? std::optional(""s) : std::nullopt;
        EXPECT_EQ(Host.ItlFiles, (std::vector<std::optional<std::string>>{Expected})) << C.Name;
        EXPECT_EQ(Host.Client.RefusedCount(), C.Refused) << C.Name;
    }
}

TEST(WebDemon, AnswersAreTakenOnlyByTheRequestThatWaitsForThem)
{
    THostSide Host;
    Host.Client.Start();
    const std::uint32_t MapSequence = Host.Posted.back().Sequence;
    EXPECT_NE(Host.Send(kdmReply, MapSequence + 7, Wire("x.exe")), nullptr) << "no such request";
    EXPECT_NE(Host.Send(kdmReply, 0, Wire("x.exe")), nullptr) << "a number no request has";
    EXPECT_EQ(Host.Posted.size(), 2u);
    EXPECT_EQ(Host.Send(kdmReply, MapSequence, Wire("x.exe")), nullptr);
    EXPECT_NE(Host.Send(kdmReply, MapSequence, Wire("x.exe")), nullptr) << "answered once only";
    Host.Client.Abandon(MapSequence); // late: changes nothing
    EXPECT_EQ(Host.Posted.size(), 3u);
    EXPECT_TRUE(Host.ItlFiles.empty());
    EXPECT_EQ(Host.Client.RefusedCount(), 3u);
}

TEST(WebDemon, QuitHandshake)
{
    const struct {
        const char* Name;
        std::string Body;
        bool SignsOff;
    } Cases[] = {
        {"the host stays", "\x00"s, true},
        {"the host goes down", "\x01"s, false},
        {"any other flag means down", "\x7F"s, false},
    };
    for (const auto& C : Cases) {
        THostSide Host;
        Host.Client.Start();
        Host.Posted.clear();
        EXPECT_EQ(Host.Send(kdmQuit, 0, C.Body), nullptr) << C.Name;
        EXPECT_EQ(Host.Terminated, 1) << C.Name;
        EXPECT_TRUE(Host.Client.Ended()) << C.Name;
        ASSERT_EQ(Host.Posted.size(), C.SignsOff ? 1u : 0u) << C.Name;
        if (C.SignsOff) {
            EXPECT_EQ(Host.Posted[0].Code, static_cast<std::uint32_t>(kdmUnregister));
            EXPECT_EQ(Host.Posted[0].Data, Stamp + OwnRecord);
        }
        // The conversation is over: the pending name request is dropped, nothing is taken.
        EXPECT_NE(Host.Send(kdmReply, 1, Wire("x.exe")), nullptr) << C.Name;
        EXPECT_NE(Host.Send(kdmQuit, 0, "\x00"s), nullptr) << C.Name;
        Host.Client.End();
        EXPECT_EQ(Host.Terminated, 1) << C.Name;
        EXPECT_EQ(Host.Posted.size(), C.SignsOff ? 1u : 0u) << C.Name;
        EXPECT_TRUE(Host.ItlFiles.empty()) << C.Name;
    }
}

TEST(WebDemon, TheProgramsOwnEndSignsOffOnce)
{
    THostSide Host;
    Host.Client.Start();
    Host.Client.End();
    Host.Client.End();
    ASSERT_EQ(Host.Posted.size(), 3u);
    EXPECT_EQ(Host.Posted[2].Code, static_cast<std::uint32_t>(kdmUnregister));
    EXPECT_EQ(Host.Terminated, 1);
}

TEST(WebDemon, BodiesShorterThanTheirCodeRequiresAreRefused)
{
    THostSide Host;
    Host.Client.Start();
    EXPECT_NE(Host.Send(kdmQuit, 0, ""), nullptr) << "a quit request without its flag";
    EXPECT_FALSE(Host.Client.Ended());
    EXPECT_EQ(Host.Terminated, 0);
    EXPECT_NE(Host.Client.Receive("MDP1"), nullptr);
    EXPECT_EQ(Host.Client.RefusedCount(), 2u);
}

TEST(WebDemon, ParametersAndOtherMessages)
{
    THostSide Host;
    Host.Client.Start();
    EXPECT_EQ(Host.Send(kdmParams, 0, "Mond.exe\r\n/lesson=3\r\n"), nullptr);
    EXPECT_EQ(Host.Params, (std::vector<std::vector<std::string>>{{"Mond.exe", "/lesson=3"}}));
    EXPECT_EQ(Host.Send(5000, 0, "anything"), nullptr);
    EXPECT_EQ(Host.OtherBodies, (std::vector<std::string>{"anything"}));
}

TEST(WebDemon, WithoutAHostNothingIsSent)
{
    TWebHostApplication App;
    std::vector<std::optional<std::string>> ItlFiles;
    App.OnItlFile = [&](std::optional<std::string> File) { ItlFiles.push_back(File); };
    TWebDemonClient Client(std::move(App));
    Client.Start();
    EXPECT_EQ(ItlFiles, (std::vector<std::optional<std::string>>{std::nullopt}));
    bool Answered = false;
    Client.Request(kdmQueryText, [](TPraxoMessageStream&) {},
                   [&](TPraxoMessageStream* Answer) { Answered = Answer == nullptr; });
    EXPECT_TRUE(Answered);
    Client.End();
}
