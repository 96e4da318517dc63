// hostlink-client: a program built on the host-link component, driven from its command line,
// that logs what happens to it so process tests can follow it.
//
//   hostlink-client --log FILE [--exe PATH] [--title T] [--local] [--multistart]
//                   [--forward-without-host]
//                   [--timeout MS] [--die-after-loaded] [--do "VERB ARG"]... [--serve MS]
//                   [-- ARGUMENTS...]
//   hostlink-client --child-exit MS CODE MARKER   (sleeps, writes MARKER, exits with CODE)

#include "hostlink/KorvanDemon.h"
#include "localization/Lexicor2000.h"
#include "platform/OsServices.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::FILE* LogFile = stdout;

void Log(const std::string& Line)
{
    std::fputs((Line + "\n").c_str(), LogFile);
    std::fflush(LogFile);
}

struct TScript {
    std::string ExeName;
    std::string Title = "HostlinkClient";
    bool Local = false;
    bool ForwardWithoutHost = false;
    bool MultiStart = false;
    bool DieAfterLoaded = false;
    int TimeoutMs = -1;
    int ServeMs = 0;
    std::vector<std::string> Commands;
    std::vector<std::string> Arguments;
};

std::string Describe(const TEntity* E)
{
    if (!E)
        return "none";
    return "window=" + std::to_string(E->WindowHandle) + " title=" + E->Title +
           " file=" + E->FileName;
}

// Splits "a|b|c" into its parts.
std::vector<std::string> Fields(const std::string& Text)
{
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    while (true) {
        const std::size_t Bar = Text.find('|', Start);
        Parts.push_back(Text.substr(Start, Bar - Start));
        if (Bar == std::string::npos)
            return Parts;
        Start = Bar + 1;
    }
}

class TRunner {
public:
    explicit TRunner(TkdbDemonClient& Client) : FClient(Client) {}

    std::string Run(const std::string& Verb, const std::string& Arg)
    {
        if (Verb == "translate")
            return FClient.Translator().Translate(Arg);
        if (Verb == "query-title") {
            const auto E = FClient.QueryEntityByTitle(Arg);
            FLastWindow = E ? E->WindowHandle : 0;
            return Describe(E.get());
        }
        if (Verb == "query-handle")
            return Describe(
                FClient.QueryEntityByHandle(Arg == "last" ? FLastWindow : std::stoul(Arg)).get());
        if (Verb == "execute" || Verb == "execute-wait") {
            const auto F = Fields(Arg);
            const bool Wait = Verb == "execute-wait";
            const std::uint32_t Result = FClient.Execute(F.at(0), F.at(1), Wait, 0);
            if (!Wait)
                return Result != 0 ? "pid" : "zero";
            return std::to_string(Result) +
                   " marker=" + (std::ifstream(F.at(2)).good() ? "yes" : "no");
        }
        if (Verb == "get-file") {
            const auto S = FClient.GetFile(Arg);
            return S ? "size=" + std::to_string(S->Size()) + " content=" + S->Bytes() : "none";
        }
        if (Verb == "map")
            return FClient.MapFileName(Arg);
        if (Verb == "text")
            return FClient.QueryText(Arg);
        if (Verb == "value")
            return FClient.GetValue(Arg);
        if (Verb == "paramstr") {
            std::string All = "count=" + std::to_string(FClient.ParamCount());
            for (int I = 0; I <= FClient.ParamCount(); ++I)
                All += " " + std::to_string(I) + "=" + FClient.ParamStr(I);
            return All;
        }
        return "unknown";
    }

private:
    TkdbDemonClient& FClient;
    TWireHandle FLastWindow = 0;
};

int ChildExit(char** argv)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    std::ofstream(argv[4]) << "ended\n";
    return std::atoi(argv[3]);
}

bool ParseScript(int argc, char** argv, TScript& S)
{
    S.ExeName = argv[0];
    for (int I = 1; I < argc; ++I) {
        const std::string A = argv[I];
        const bool HasValue = I + 1 < argc;
        if (A == "--") {
            // As the program takes its arguments.
            for (int J = I + 1; J < argc; ++J)
                S.Arguments.push_back(os::CommandLineArgument(argv[J]));
            return true;
        }
        if (A == "--local")
            S.Local = true;
        else if (A == "--multistart")
            S.MultiStart = true;
        else if (A == "--forward-without-host")
            S.ForwardWithoutHost = true;
        else if (A == "--die-after-loaded")
            S.DieAfterLoaded = true;
        else if (!HasValue)
            return false;
        else if (A == "--log")
            LogFile = std::fopen(argv[++I], "ab");
        else if (A == "--exe")
            S.ExeName = argv[++I];
        else if (A == "--title")
            S.Title = argv[++I];
        else if (A == "--timeout")
            S.TimeoutMs = std::atoi(argv[++I]);
        else if (A == "--serve")
            S.ServeMs = std::atoi(argv[++I]);
        else if (A == "--do")
            S.Commands.push_back(argv[++I]);
        else
            return false;
    }
    return LogFile != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--child-exit")
        return ChildExit(argv);
    TScript Script;
    if (!ParseScript(argc, argv, Script)) {
        std::fprintf(stderr, "hostlink-client: bad arguments\n");
        return 2;
    }

    bool Terminated = false;
    std::deque<std::function<void()>> Posted;
    TDemonApplication App;
    App.ExeName = Script.ExeName;
    App.Arguments = Script.Arguments;
    App.Title = Script.Title;
    App.ForwardWithoutHost = Script.ForwardWithoutHost;
    App.Terminate = [&] { Terminated = true; };
    App.TranslateComponent = [](TComponent*, TLexicor2000&) { Log("translate-form"); };
    App.Halt = [](int Code) {
        Log("halt " + std::to_string(Code));
        std::exit(Code);
    };
    App.Post = [&](std::function<void()> F) { Posted.push_back(std::move(F)); };

    TComponent Form;
    try {
        auto* Client = new TkdbDemonClient(&Form, App);
        Client->UseKorvanServer = !Script.Local;
        Client->MultiStart = Script.MultiStart;
        if (Script.TimeoutMs >= 0)
            Client->SendTimeout = std::chrono::milliseconds(Script.TimeoutMs);
        Client->OnParamsChange = [Client](TObject*) {
            std::string All = "params-change count=" + std::to_string(Client->ParamCount());
            for (int I = 1; I <= Client->ParamCount(); ++I)
                All += " " + std::to_string(I) + "=" + Client->ParamStr(I);
            Log(All);
        };
        Client->OnQuitMsgReceived = [](TObject*, bool ServerDown, bool&) {
            Log(std::string("quit-request serverdown=") + (ServerDown ? "1" : "0"));
        };
        Client->Loaded();
        Log("loaded");
        if (Script.DieAfterLoaded) {
            Log("dying");
            std::_Exit(3);
        }
        TRunner Runner(*Client);
        for (const auto& Command : Script.Commands) {
            const std::size_t Space = Command.find(' ');
            const std::string Verb = Command.substr(0, Space);
            const std::string Arg = Space == std::string::npos ? "" : Command.substr(Space + 1);
            const auto Start = std::chrono::steady_clock::now();
            std::string Result;
            try {
                Result = Runner.Run(Verb, Arg);
            } catch (const Exception& E) {
                Result = "error " + E.Message();
            }
            const auto Ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - Start)
                                .count();
            Log(Command + " -> " + Result + " ms=" + std::to_string(Ms));
        }
        if (Script.ServeMs > 0) {
            const auto Deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(Script.ServeMs);
            while (!Terminated && std::chrono::steady_clock::now() < Deadline) {
                os::RunUntil([&] { return Terminated || !Posted.empty(); },
                             std::chrono::milliseconds(50));
                while (!Posted.empty()) {
                    auto F = std::move(Posted.front());
                    Posted.pop_front();
                    F();
                }
            }
        }
        const bool FreedByQuit = Terminated;
        if (!FreedByQuit)
            delete Client;
        Log(FreedByQuit ? "terminated" : "destroyed");
    } catch (const Exception& E) {
        Log("error " + E.Message());
        return 1;
    }
    return 0;
}
