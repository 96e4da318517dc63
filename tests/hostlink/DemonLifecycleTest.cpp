// The component's life: construction, Loaded, incoming messages, quit and destruction.

#include "hostlink/KorvanDemon.h"
#include "hostlink/ServerHandle.h"
#include "hostlink/TextLines.h"
#include "localization/Lexicor2000.h"
#include "tests/hostlink/DemonTestSupport.h"
#include "tests/hostlink/FakeHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::string_literals;

namespace {

class DemonLifecycle : public ::testing::Test {
protected:
    TAppRecord Record;
    TFakeHost Host;
    std::string Exe = UniqueExeName("C:\\Apps\\");
    TComponent Form;

    DemonLifecycle()
    {
        // Loaded asks a host for the ITL file; this one has none.
        Host.AnswerWith(kdmMapFileName, [](const TReceived& R) { return std::vector{R.Body}; });
        Host.Answer(kdmGetFile, {"\0"s});
    }

    // Owned by Form, as on the main form.
    TkdbDemonClient* MakeClient(std::vector<std::string> Arguments = {})
    {
        Arguments.insert(Arguments.begin(), Host.Switch());
        return new TkdbDemonClient(&Form, MakeApp(Record, std::move(Arguments), Exe));
    }
};

} // namespace

TEST(ServerHandle, RegistryFirstThenTheLastSwitch)
{
    const struct {
        const char* Name;
        const char* Registry;
        std::vector<std::string> Arguments;
        const char* Expected;
    } Cases[] = {
        {"registry wins", "abc", {"/serverhandle=1"}, "abc"},
        {"zeros give way", "00000000", {"/SERVERHANDLE=1A2B"}, "1a2b"},
        {"empty gives way", "", {"/serverhandle=7"}, "7"},
        {"later switch wins", "", {"/serverhandle=1", "x", "/ServerHandle=2"}, "2"},
        {"no switch keeps zeros", "00000000", {"/server=1"}, "00000000"},
        {"no switch, no registry", "", {}, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ServerHandleText(C.Registry, C.Arguments), C.Expected) << C.Name;
}

TEST_F(DemonLifecycle, ParameterListLeavesOutOnlyTheLowerCaseSwitch)
{
    TkdbDemonClient* Client = MakeClient({"/SERVERHANDLE=1A2B", "file.dat"});
    ASSERT_EQ(Client->ParamCount(), 2);
    EXPECT_EQ(Client->ParamStr(0), Exe);
    EXPECT_EQ(Client->ParamStr(1), "/SERVERHANDLE=1A2B");
    EXPECT_EQ(Client->ParamStr(2), "file.dat");
    for (const int Bad : {-1, 3}) {
        try {
            Client->ParamStr(Bad);
            ADD_FAILURE() << Bad;
        } catch (const EPraxo& E) {
            EXPECT_EQ(E.Message(), "Illegal \"ParamStr\" parameter: " + std::to_string(Bad));
        }
    }
}

TEST_F(DemonLifecycle, LoadedAnnouncesDestroySignsOffAndTerminates)
{
    TkdbDemonClient* Client = MakeClient();
    Client->Loaded();
    ASSERT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmRegister, kdmMapFileName, kdmGetFile}));
    const TReceived Register = Host.Received[0];
    EXPECT_NE(Register.Sender, 0u);
    TMemoryStream Announced(Register.Body);
    TEntity Own(nullptr);
    Own.ReadFromStream(Announced);
    EXPECT_EQ(Own.WindowHandle, Register.Sender);
    // The announcement comes before the single-copy check claims the mutex.
    EXPECT_EQ(Own.SyncHandle, 0u);
    EXPECT_EQ(Own.FileName, Exe);
    EXPECT_EQ(Own.Title, "Mondel");
    EXPECT_TRUE(os::WindowExists(Own.WindowHandle));
    EXPECT_EQ(Record.Translated, 1);

    delete Client;
    ASSERT_EQ(Host.Codes().size(), 4u);
    EXPECT_EQ(Host.Received[3].Code, kdmUnregister);
    TMemoryStream SignedOff(Host.Received[3].Body);
    TEntity Gone(nullptr);
    Gone.ReadFromStream(SignedOff);
    EXPECT_EQ(Gone.WindowHandle, Own.WindowHandle);
    EXPECT_NE(Gone.SyncHandle, 0u);
    EXPECT_EQ(Gone.FileName, Exe);
    EXPECT_EQ(Record.Terminated, 1);
    EXPECT_FALSE(os::WindowExists(Own.WindowHandle));
    // The mutex went with it: the next copy is the first one again.
    const os::TMutexResult Next = os::CreateNamedMutex(Own.MutexName(), true);
    EXPECT_FALSE(Next.AlreadyExisted);
    os::CloseNamedMutex(Next.Handle);
}

TEST_F(DemonLifecycle, LoadedWithoutHostRaises)
{
    TAppRecord Other;
    TkdbDemonClient Client(nullptr, MakeApp(Other, {"/serverhandle=nosuchhost"}));
    try {
        Client.Loaded();
        FAIL() << "no error";
    } catch (const EPraxo& E) {
        EXPECT_EQ(E.Message(), "Praxo server application is not running");
    }
}

TEST_F(DemonLifecycle, ParamsMessageReplacesTheListButNotParamStrZero)
{
    TkdbDemonClient* Client = MakeClient({"old"});
    int Changes = 0;
    Client->OnParamsChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Client);
        ++Changes;
    };
    Client->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.Send(Own, kdmParams, JoinLines({"C:\\Other\\Path.exe", "a b", "c"}));
    EXPECT_EQ(Changes, 1);
    ASSERT_EQ(Client->ParamCount(), 2);
    EXPECT_EQ(Client->ParamStr(0), Exe);
    EXPECT_EQ(Client->ParamStr(1), "a b");
    EXPECT_EQ(Client->ParamStr(2), "c");
    EXPECT_THROW(Client->ParamStr(3), EPraxo);

    // A list without lines still leaves the executable as entry 0 (found by fuzzing).
    Host.Send(Own, kdmParams, "");
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Client->ParamCount(), 0);
    EXPECT_EQ(Client->ParamStr(0), Exe);
    EXPECT_THROW(Client->ParamStr(1), EPraxo);
}

TEST_F(DemonLifecycle, OtherCodesGoToOnGotAMessageAtTheStartOfTheBody)
{
    TkdbDemonClient* Client = MakeClient();
    std::vector<std::string> Seen;
    Client->OnGotAMessage = [&](TObject*, TPraxoMessageStream& Msg) {
        EXPECT_EQ(Msg.Position(), 0u);
        Seen.push_back(std::to_string(Msg.MsgCode) + ":" + Msg.ReadRest());
    };
    Client->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.Send(Own, 5000, "xyz");
    Host.Send(Own, kdmQueryText, "q");
    EXPECT_EQ(Seen, (std::vector<std::string>{"5000:xyz", "4105:q"}));
}

TEST_F(DemonLifecycle, QuitCanBeVetoedOtherwiseTheComponentFreesItself)
{
    TkdbDemonClient* Client = MakeClient();
    bool Allow = false;
    std::vector<bool> Downs;
    Client->OnQuitMsgReceived = [&](TObject*, bool ServerDown, bool& AllowQuit) {
        Downs.push_back(ServerDown);
        AllowQuit = Allow;
    };
    Client->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.Send(Own, kdmQuit, "\x00"s);
    EXPECT_EQ(Form.ComponentCount(), 1);
    EXPECT_EQ(Record.Terminated, 0);

    Allow = true;
    Host.Send(Own, kdmQuit, "\x00"s);
    EXPECT_EQ(Downs, (std::vector<bool>{false, false}));
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Record.Terminated, 1);
    EXPECT_FALSE(os::WindowExists(Own));
    EXPECT_EQ(Host.Codes().back(), kdmUnregister);
}

TEST_F(DemonLifecycle, QuitWithServerDownSendsNoSignOff)
{
    MakeClient()->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.Send(Own, kdmQuit, "\x01"s);
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Record.Terminated, 1);
    EXPECT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmRegister, kdmMapFileName, kdmGetFile}));
}

TEST_F(DemonLifecycle, MalformedMessagesAreRefused)
{
    MakeClient()->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    // A quit without its byte, and data shorter than a time stamp.
    Host.Send(Own, kdmQuit, "");
    const std::string Short = "1234";
    os::SendCopyData(Own, Host.Window(), {kdmQuit, 4, Short.data()});
    EXPECT_EQ(Form.ComponentCount(), 1);
    EXPECT_EQ(Record.Terminated, 0);
}

TEST_F(DemonLifecycle, QuitDuringARequestWaitsUntilTheRequestIsOver)
{
    TkdbDemonClient* Client = MakeClient();
    Client->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.AnswerWith(kdmQueryText, [&](const TReceived&) {
        Host.Send(Own, kdmQuit, "\x01"s);
        return std::vector<std::string>{Body([](auto& M) { M.WriteString("still here"); })};
    });
    EXPECT_EQ(Client->QueryText("q"), "still here");
    EXPECT_EQ(Form.ComponentCount(), 1);
    ASSERT_EQ(Record.Posted.size(), 1u);
    Record.RunPosted();
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Record.Terminated, 1);
}

TEST_F(DemonLifecycle, WithoutPostADeferredQuitWaitsForTheNextMessage)
{
    TDemonApplication App = MakeApp(Record, {Host.Switch()}, Exe);
    App.Post = nullptr;
    TkdbDemonClient* Client = new TkdbDemonClient(&Form, std::move(App));
    Client->Loaded();
    const TWireHandle Own = Host.Received[0].Sender;
    Host.AnswerWith(kdmQueryText, [&](const TReceived&) {
        Host.Send(Own, kdmQuit, "\x01"s);
        return std::vector<std::string>{Body([](auto& M) { M.WriteString("answer"); })};
    });
    EXPECT_EQ(Client->QueryText("q"), "answer");
    EXPECT_EQ(Form.ComponentCount(), 1);
    Host.Send(Own, 5000, "");
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Record.Terminated, 1);
}

TEST_F(DemonLifecycle, SecondCopyForwardsItsParametersAndHalts)
{
    // Another copy already holds the mutex and is known to the host.
    TEntity Probe(nullptr);
    Probe.FileName = Exe;
    const os::TMutexResult First = os::CreateNamedMutex(Probe.MutexName(), true);
    ASSERT_FALSE(First.AlreadyExisted);
    TEntity FirstCopy(nullptr);
    FirstCopy.WindowHandle = Host.Window(); // the forwarded list lands in the fake host
    FirstCopy.FileName = Exe;
    FirstCopy.Title = "Mondel";
    Host.Answer(kdmQueryEntity, {Body([&](auto& M) { FirstCopy.WriteToStream(M); })});

    TkdbDemonClient* Client = MakeClient({"one", "two"});
    Client->Loaded();
    EXPECT_EQ(Record.Halts, (std::vector<int>{0}));
    ASSERT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmRegister, kdmMapFileName, kdmGetFile,
                                                       kdmQueryEntity, kdmParams}));
    EXPECT_EQ(Host.Received[3].Body, "\x02\x06\0\0\0Mondel"s);
    EXPECT_EQ(Host.Received[4].Body, Exe + "\r\none\r\ntwo\r\n");
    os::CloseNamedMutex(First.Handle);
}

TEST_F(DemonLifecycle, MultiStartSkipsTheCheck)
{
    TEntity Probe(nullptr);
    Probe.FileName = Exe;
    const os::TMutexResult First = os::CreateNamedMutex(Probe.MutexName(), true);
    TkdbDemonClient* Client = MakeClient();
    Client->UseKorvanServer = false;
    Client->MultiStart = true;
    Client->Loaded();
    EXPECT_TRUE(Record.Halts.empty());
    os::CloseNamedMutex(First.Handle);
}

TEST_F(DemonLifecycle, ItlFileThroughTheHost)
{
    Host.AnswerWith(kdmMapFileName, [](const TReceived&) {
        return std::vector<std::string>{Body([](auto& M) { M.WriteString("mondel.exe"); })};
    });
    std::string AskedFor;
    Host.AnswerWith(kdmGetFile, [&](const TReceived& R) {
        TMemoryStream S(R.Body);
        AskedFor = ReadWireString(S);
        return std::vector<std::string>{"\x01[Exit]=Close|$$"s};
    });
    TkdbDemonClient* Client = MakeClient();
    Client->Loaded();
    EXPECT_EQ(AskedFor, "mondel.itl");
    EXPECT_EQ(Client->Translator().Translate("Exit"), "Close");
    EXPECT_EQ(Record.Translated, 1);
}

TEST(DemonItl, BesideTheExecutableOrSilentlyNone)
{
    const auto Dir =
        std::filesystem::temp_directory_path() /
        ("hostlink-itl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(Dir);
    const std::string Exe = UniqueExeName(Dir.string() + "/");
    {
        std::ofstream(Dir / (std::filesystem::path(Exe).stem().string() + ".itl"))
            << "[Exit]=Close|$$";
    }
    for (const bool WithFile : {true, false}) {
        TAppRecord Record;
        const std::string Path = WithFile ? Exe : Dir.string() + "/Absent.exe";
        TkdbDemonClient Client(nullptr, MakeApp(Record, {"/serverhandle=none"}, Path));
        Client.UseKorvanServer = false;
        Client.MultiStart = true;
        Client.Loaded();
        EXPECT_EQ(Client.Translator().Translate("Exit"), WithFile ? "Close" : "Exit");
        EXPECT_EQ(Record.Translated, 1) << "the owner is walked with or without a file";
    }
    TAppRecord Record;
    TkdbDemonClient Quiet(nullptr, MakeApp(Record, {}, Exe));
    Quiet.UseKorvanServer = false;
    Quiet.MultiStart = true;
    Quiet.AutoTranslate = false;
    Quiet.Loaded();
    EXPECT_EQ(Record.Translated, 0);
    std::filesystem::remove_all(Dir);
}

// The application's command-line choices replace the owner's design-time values at Loaded, and
// its translation file replaces both the one beside the executable and the host's.
TEST(DemonItl, TheApplicationsChoicesWinOverTheDesignValues)
{
    const auto Dir =
        std::filesystem::temp_directory_path() /
        ("hostlink-choice-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(Dir);
    const std::string Exe = UniqueExeName(Dir.string() + "/");
    std::ofstream(Dir / (std::filesystem::path(Exe).stem().string() + ".itl"))
        << "[Exit]=Beside|$$";
    std::ofstream(Dir / "chosen.itl") << "[Exit]=Chosen|$$";
    for (const auto& [Chosen, Expected] :
         {std::pair{(Dir / "chosen.itl").string(), "Chosen"}, std::pair{std::string(), "Exit"}}) {
        TAppRecord Record;
        TDemonApplication App = MakeApp(Record, {}, Exe);
        App.ItlFile = Chosen;
        App.AutoCreateItlFile = true;
        App.UseKorvanServer = false;
        TkdbDemonClient Client(nullptr, std::move(App));
        Client.UseKorvanServer = true; // the design-time value the choice replaces
        Client.MultiStart = true;
        Client.Loaded();
        EXPECT_FALSE(Client.UseKorvanServer);
        EXPECT_TRUE(Client.GetAutoCreateItlFile());
        EXPECT_EQ(Client.Translator().Translate("Exit"), Expected) << Chosen;
        Client.SetAutoCreateItlFile(false); // writes no skeleton into the test's folder
    }
    TAppRecord Record;
    TDemonApplication HostMode = MakeApp(Record, {"/serverhandle=nosuchhost"}, Exe);
    HostMode.UseKorvanServer = true;
    TkdbDemonClient Client(nullptr, std::move(HostMode));
    Client.UseKorvanServer = false;
    EXPECT_THROW(Client.Loaded(), EPraxo);
    std::filesystem::remove_all(Dir);
}
