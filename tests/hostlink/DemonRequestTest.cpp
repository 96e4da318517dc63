// The client's requests against a host window in this process.

#include "hostlink/KorvanDemon.h"
#include "tests/hostlink/DemonTestSupport.h"
#include "tests/hostlink/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace std::string_literals;

namespace {

std::string EntityRecord(TWireHandle Window, TWireHandle Sync, const std::string& File,
                         const std::string& Title)
{
    return Body([&](TPraxoMessageStream& M) {
        M.WriteUInt32(Window);
        M.WriteUInt32(Sync);
        M.WriteString(File);
        M.WriteString(Title);
    });
}

class DemonRequests : public ::testing::Test {
protected:
    TAppRecord Record;
    TFakeHost Host;
    std::optional<TTimeStamp> FixedStamp;
    std::unique_ptr<TkdbDemonClient> Client = MakeClient();

    const TReceived& LastRequest() const { return Host.Received.back(); }

private:
    std::unique_ptr<TkdbDemonClient> MakeClient()
    {
        TDemonApplication App = MakeApp(Record, {Host.Switch()});
        App.Clock = [this] { return FixedStamp.value_or(CurrentTimeStamp()); };
        return std::make_unique<TkdbDemonClient>(nullptr, std::move(App));
    }
};

} // namespace

TEST_F(DemonRequests, QueryEntityByTitleAndHandle)
{
    Host.Answer(kdmQueryEntity, {EntityRecord(0x1234, 5, "C:\\Apps\\Other.exe", "Other")});
    const auto ByTitle = Client->QueryEntityByTitle("Other");
    EXPECT_EQ(LastRequest().Body, "\x02\x05\0\0\0Other"s);
    ASSERT_TRUE(ByTitle);
    EXPECT_EQ(ByTitle->WindowHandle, 0x1234u);
    EXPECT_EQ(ByTitle->SyncHandle, 5u);
    EXPECT_EQ(ByTitle->FileName, "C:\\Apps\\Other.exe");
    EXPECT_EQ(ByTitle->Title, "Other");
    EXPECT_EQ(ByTitle->Demon, Client.get());

    const auto ByHandle = Client->QueryEntityByHandle(0x1234);
    EXPECT_EQ(LastRequest().Body, "\x01\x34\x12\0\0"s);
    ASSERT_TRUE(ByHandle);
    EXPECT_EQ(ByHandle->Title, "Other");

    Host.Answer(kdmQueryEntity, {""});
    EXPECT_FALSE(Client->QueryEntityByTitle("Nobody"));
    EXPECT_EQ(LastRequest().Code, kdmQueryEntity);
}

TEST_F(DemonRequests, EntityWithEmptyTitleAsksTheHostBeforeItIsWritten)
{
    Host.Answer(kdmQueryEntity, {EntityRecord(77, 0, "host.exe", "Host")});
    TEntity E(Client.get());
    E.WindowHandle = 77;
    TMemoryStream S;
    E.WriteToStream(S);
    ASSERT_EQ(Host.Received.size(), 1u);
    EXPECT_EQ(Host.Received[0].Body, "\x01\x4D\0\0\0"s);
    EXPECT_EQ(S.Bytes(), EntityRecord(77, 0, "host.exe", "Host"));
}

TEST_F(DemonRequests, GetFileFoundEmptyAndMissing)
{
    Host.Answer(kdmGetFile, {"\x01"
                             "content"s});
    const auto Found = Client->GetFile("a.txt");
    EXPECT_EQ(LastRequest().Body, "\x05\0\0\0a.txt"s);
    ASSERT_TRUE(Found);
    EXPECT_EQ(Found->Bytes(), "content");
    EXPECT_EQ(Found->Position(), 0u);

    Host.Answer(kdmGetFile, {"\x01"s});
    const auto Empty = Client->GetFile("empty.txt");
    ASSERT_TRUE(Empty);
    EXPECT_EQ(Empty->Size(), 0u);

    Host.Answer(kdmGetFile, {"\0"s});
    EXPECT_FALSE(Client->GetFile("missing.txt"));
}

TEST_F(DemonRequests, StringRequests)
{
    Host.AnswerWith(kdmMapFileName, [](const TReceived&) {
        return std::vector<std::string>{Body([](auto& M) { M.WriteString("mondel.exe"); })};
    });
    EXPECT_EQ(Client->MapFileName("C:\\x\\Mondel.exe"), "mondel.exe");
    EXPECT_EQ(LastRequest().Body, "\x0F\0\0\0C:\\x\\Mondel.exe"s);

    // The host's answer for 4105 and 4106 here echoes the request's body.
    const auto Echo = [](const TReceived& R) { return std::vector<std::string>{R.Body}; };
    Host.AnswerWith(kdmQueryText, Echo);
    Host.AnswerWith(kdmGetValue, Echo);
    EXPECT_EQ(Client->QueryText("question"), "question");
    EXPECT_EQ(LastRequest().Code, kdmQueryText);
    EXPECT_EQ(Client->GetValue("KorvanHomeDir"), "KorvanHomeDir");
    EXPECT_EQ(LastRequest().Code, kdmGetValue);
}

TEST_F(DemonRequests, ExecuteWithoutWaitAndItsFailure)
{
    Host.Answer(kdmExecute, {"\x39\x30\0\0"s});
    EXPECT_EQ(Client->Execute("prog", "a b", false, -2), 12345u);
    EXPECT_EQ(LastRequest().Body, "\x04\0\0\0prog\x03\0\0\0a b\x00\xFE\xFF\xFF\xFF"s);

    Host.Answer(kdmExecute, {"\0\0\0\0"s});
    try {
        Client->Execute("C:\\nothing.exe", "", false, 0);
        FAIL() << "no error";
    } catch (const EPraxo& E) {
        EXPECT_EQ(E.Message(), "Could not execute \"C:\\nothing.exe.\"");
    }
}

TEST_F(DemonRequests, NoAnswerMeansNilEntityOrReadError)
{
    // The host window exists but answers nothing.
    EXPECT_FALSE(Client->QueryEntityByTitle("x"));
    EXPECT_FALSE(Client->QueryEntityByHandle(1));
    EXPECT_THROW(Client->QueryText("x"), EReadError);
    EXPECT_THROW(Client->GetFile("x"), EReadError);
    EXPECT_THROW(Client->MapFileName("x"), EReadError);
    EXPECT_THROW(Client->Execute("x", "", false, 0), EReadError);
}

TEST_F(DemonRequests, MalformedAnswerIsAReadErrorNotACrash)
{
    // An entity record whose file name claims a gigabyte.
    Host.Answer(kdmQueryEntity, {"\x01\0\0\0\0\0\0\0\0\0\0\x40"s
                                 "abc"});
    EXPECT_THROW(Client->QueryEntityByTitle("x"), EReadError);
    Host.Answer(kdmMapFileName, {"\xFF\xFF\xFF\xFF"s});
    EXPECT_THROW(Client->MapFileName("x"), EReadError);
}

TEST_F(DemonRequests, TwoRequestsInOneMillisecondTakeTheFirstPendingAnswer)
{
    FixedStamp = TTimeStamp{1000, 738000};
    // The first request is answered twice; the second one, stamped alike, gets the leftover.
    int Calls = 0;
    Host.AnswerWith(kdmQueryText, [&](const TReceived&) {
        ++Calls;
        const auto Text = [](const char* T) { return Body([&](auto& M) { M.WriteString(T); }); };
        if (Calls == 1)
            return std::vector<std::string>{Text("first"), Text("second")};
        return std::vector<std::string>{Text("third")};
    });
    EXPECT_EQ(Client->QueryText("a"), "first");
    EXPECT_EQ(Client->QueryText("b"), "second");
    EXPECT_EQ(Host.Received[0].Stamp, Host.Received[1].Stamp);
    EXPECT_EQ(Host.Received[0].Stamp, (TTimeStamp{1000, 738000}));
}

TEST_F(DemonRequests, AnswersThatNoRequestWaitsForAreDropped)
{
    Host.Answer(kdmQueryText, {Body([](auto& M) { M.WriteString("ok"); })});
    ASSERT_EQ(Client->QueryText("who are you"), "ok");
    const TWireHandle Own = LastRequest().Sender;

    FixedStamp = TTimeStamp{2000, 738000};
    const std::string Stray = Body([](auto& M) { M.WriteString("stray"); });
    for (int I = 0; I < 1000; ++I) // a flood must not pile up in memory either
        Host.Send(Own, kdmReply, Stray, *FixedStamp);
    Host.AnswerWith(kdmQueryText, [](const TReceived&) { return std::vector<std::string>{}; });
    EXPECT_THROW(Client->QueryText("a"), EReadError); // the stray answer is not taken for it
}

TEST(DemonWithoutHost, RequestsSendNothingAnswerable)
{
    TAppRecord Record;
    TkdbDemonClient Client(nullptr, MakeApp(Record, {"/serverhandle=nohostatall"}));
    EXPECT_FALSE(Client.QueryEntityByTitle("Mondel"));
    EXPECT_THROW(Client.QueryText("x"), EReadError);
}

TEST(DemonWithoutHost, GetValueAnswersTheHomeDirectoryItself)
{
    const struct {
        const char* Exe;
        const char* Name;
        const char* Expected;
    } Cases[] = {
        {"C:\\Apps\\Mondel.exe", "KorvanHomeDir", "C:\\Apps\\"},
        {"C:\\Apps\\Mondel.exe", "KorvanWorkArea", "C:\\Apps\\"},
        {"C:\\Apps\\Mondel.exe", "korvanhomedir", ""},
        {"C:\\Apps\\Mondel.exe", "Other", ""},
        {"/opt/mondel/mondel", "KorvanHomeDir", "/opt/mondel/"},
        {"C:\\Mondel.exe", "KorvanHomeDir", "C:\\"},
    };
    for (const auto& C : Cases) {
        TAppRecord Record;
        TkdbDemonClient Client(nullptr, MakeApp(Record, {}, C.Exe));
        Client.UseKorvanServer = false;
        EXPECT_EQ(Client.GetValue(C.Name), C.Expected) << C.Exe << " " << C.Name;
    }
}
