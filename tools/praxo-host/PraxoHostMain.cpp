// praxo-host: a reference host that programs using the host link can run against. It prints
// one line per message it receives and takes commands, one per line, from standard input.

#include "tools/praxo-host/CommandSource.h"
#include "tools/praxo-host/PraxoHost.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string Error;
    const auto Options = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), Error);
    if (!Options) {
        std::fprintf(stderr, "praxo-host: %s\n%s", Error.c_str(), HostUsage());
        return 2;
    }
    THostLog Log(Options->LogFile);
    if (!Log.Ok()) {
        std::fprintf(stderr, "praxo-host: cannot write %s\n", Options->LogFile.c_str());
        return 1;
    }
    try {
        TPraxoHost Host(*Options, argv[0], Log);
        TCommandSource Commands(Options->CommandFile);
        using namespace std::chrono_literals;
        while (!Host.Finished()) {
            // Messages are served at once; commands are looked at between short waits.
            os::RunUntil([] { return false; }, 20ms);
            for (const auto& Line : Commands.Take())
                if (!Host.Finished())
                    Host.RunCommand(Line);
        }
    } catch (const Exception& E) {
        std::fprintf(stderr, "praxo-host: %s\n", E.Message().c_str());
        return 1;
    }
    return 0;
}
