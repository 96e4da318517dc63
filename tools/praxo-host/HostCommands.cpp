// The commands an embedding viewer (or a test) gives the host, one per line.

#include "hostlink/TextLines.h"
#include "tools/praxo-host/PraxoHost.h"

#include <charconv>
#include <sstream>

std::vector<TWireHandle> TPraxoHost::Targets(const std::string& Target)
{
    std::vector<TWireHandle> Result;
    if (Target == "*") {
        DropDead();
        for (const auto& P : FParticipants)
            Result.push_back(P->WindowHandle);
        return Result;
    }
    TWireHandle Window = 0;
    const auto [End, Error] = std::from_chars(Target.data(), Target.data() + Target.size(), Window);
    if (Error == std::errc() && End == Target.data() + Target.size() && Window != 0)
        Result.push_back(Window);
    return Result;
}

void TPraxoHost::RunCommand(const std::string& Line)
{
    std::istringstream In(Line);
    std::string Verb, Target;
    In >> Verb;
    if (Verb.empty())
        return;
    if (Verb == "exit") {
        FLog.Line("exit");
        FFinished = true;
        return;
    }
    if (Verb == "list") {
        DropDead();
        for (const auto& P : FParticipants)
            FLog.Line("participant window=" + std::to_string(P->WindowHandle) +
                      " title=" + Quoted(P->Title) + " file=" + Quoted(P->FileName));
        FLog.Line("end-list count=" + std::to_string(FParticipants.size()));
        return;
    }
    In >> Target;
    std::string Rest;
    std::getline(In >> std::ws, Rest);
    const std::vector<TWireHandle> Windows = Targets(Target);
    if (Verb == "quit" && (Rest == "0" || Rest == "1")) {
        // Copied first: a participant's sign-off during the send changes the list.
        for (const TWireHandle W : Windows)
            SendTo(W, kdmQuit, std::string(1, Rest == "1" ? '\1' : '\0'));
        return;
    }
    if (Verb == "params") {
        std::vector<std::string> Lines;
        std::istringstream Parts(Rest);
        for (std::string Part; std::getline(Parts, Part, '|');)
            Lines.push_back(Part);
        for (const TWireHandle W : Windows)
            SendTo(W, kdmParams, JoinLines(Lines));
        return;
    }
    FLog.Line("unknown-command " + Quoted(Line));
}
