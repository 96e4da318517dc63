// Round trips to the reference host in another process: a 4105 query with a 100-byte text and
// a 100-byte answer, 10,000 times, against three floors: one plain message of the same size that
// the host takes without answering, and a raw Unix-socket ping-pong of the request's frame size
// with nothing of the message layer, once over a connection per exchange and once over one
// connection kept open. The p99 ratios to the ping-pongs are printed at the end.

#include "bench/hostlink/RawEcho.h"
#include "bench/support/FloorReporter.h"
#include "hostlink/KorvanDemon.h"
#include "hostlink/ServerHandle.h"
#include "hostlink/Transport.h"
#include "platform/OsServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kRequest(100, 'q');
const std::string kAnswer(100, 'a');

long RssKb(const std::string& StatusFile)
{
    std::ifstream In(StatusFile);
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::stol(Line.substr(6));
    return -1;
}

// The host process for the whole run.
struct THost {
    fs::path Dir =
        fs::temp_directory_path() / ("hostlink-bench-" + std::to_string(std::time(nullptr)));
    std::string Handle = "bench" + std::to_string(std::time(nullptr));
    std::uint32_t Pid = 0;

    THost()
    {
        fs::create_directories(Dir / "served");
        std::ofstream(Dir / "cmd").flush();
        const std::string Params = "--handle " + Handle + " --dir \"" + (Dir / "served").string() +
                                   "\" --log \"" + (Dir / "host.log").string() +
                                   "\" --commands \"" + (Dir / "cmd").string() + "\" --text " +
                                   kRequest + "=" + kAnswer;
        Pid = os::StartProgram(PRAXO_HOST_EXE, Params);
        for (int I = 0; I < 500 && os::FindMessageWindow(ServerWindowClass + Handle,
                                                         ServerWindowName + Handle) == 0;
             ++I)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~THost()
    {
        std::ofstream(Dir / "cmd", std::ios::app) << "exit\n";
        const os::TProcessHandle P = os::OpenProcessForWait(Pid);
        os::WaitForProcess(P, std::chrono::seconds(10));
        os::CloseProcessHandle(P);
        fs::remove_all(Dir);
    }
    long Rss() const { return RssKb("/proc/" + std::to_string(Pid) + "/status"); }
};

THost& Host()
{
    static THost H;
    return H;
}

TDemonApplication App()
{
    TDemonApplication A;
    A.ExeName = "/opt/bench/HostBench.exe";
    A.Arguments = {"/serverhandle=" + Host().Handle};
    A.Title = "HostBench";
    return A;
}

// p99 of each case by name, for the ratios printed at the end.
std::map<std::string, double>& P99Micros()
{
    static std::map<std::string, double> Map;
    return Map;
}

void Report(benchmark::State& State, const std::string& Name, std::vector<double>& Micros,
            long ClientRss0, long HostRss0, double Seconds)
{
    std::sort(Micros.begin(), Micros.end());
    State.counters["median_us"] = Micros[Micros.size() / 2];
    State.counters["p99_us"] = P99Micros()[Name] = Micros[Micros.size() * 99 / 100];
    State.counters["requests_per_s"] = static_cast<double>(Micros.size()) / Seconds;
    State.counters["client_rss_growth_kb"] =
        static_cast<double>(RssKb("/proc/self/status") - ClientRss0);
    State.counters["host_rss_growth_kb"] = static_cast<double>(Host().Rss() - HostRss0);
}

template <typename TOne>
void Measure(benchmark::State& State, const std::string& Name, TOne&& One)
{
    // A warm-up, so start-up allocations do not count as growth.
    for (int I = 0; I < 200; ++I)
        One();
    // Sized and touched before the first reading, so its pages do not count as growth.
    std::vector<double> Micros(static_cast<std::size_t>(State.max_iterations), 0.0);
    std::size_t Count = 0;
    const long ClientRss0 = RssKb("/proc/self/status");
    const long HostRss0 = Host().Rss();
    const auto Start = std::chrono::steady_clock::now();
    for (auto _ : State) {
        const auto T0 = std::chrono::steady_clock::now();
        One();
        Micros[Count++] =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - T0)
                .count();
    }
    Micros.resize(Count);
    Report(State, Name, Micros, ClientRss0, HostRss0,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
}

void BM_QueryTextRoundTrip(benchmark::State& State)
{
    TkdbDemonClient Client(nullptr, App());
    Measure(State, "BM_QueryTextRoundTrip", [&] {
        if (Client.QueryText(kRequest) != kAnswer)
            State.SkipWithError("wrong answer");
    });
}

// The floor: one message of the same size that the host takes without answering.
void BM_FloorOneWaySend(benchmark::State& State)
{
    const std::string Class = "HostBenchFloorClass";
    os::RegisterWindowClass(Class);
    const os::THandle Own =
        os::CreateMessageWindow(Class, "", [](os::THandle, const os::TCopyData&) { return 0; });
    const os::THandle Target = os::FindMessageWindow(ServerWindowClass + Host().Handle,
                                                     ServerWindowName + Host().Handle);
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = 5000;
    Msg.WriteString(kRequest);
    const std::string Data = PackMessageData(Msg);
    Measure(State, "BM_FloorOneWaySend", [&] {
        if (!os::SendCopyData(Target, Own,
                              {5000, static_cast<std::uint32_t>(Data.size()), Data.data()}))
            State.SkipWithError("not delivered");
    });
    os::DestroyMessageWindow(Own);
    os::UnregisterWindowClass(Class);
}

// The size of the 4105 request's frame: the 28-byte header and the message data.
std::size_t RequestFrameSize()
{
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = 4105;
    Msg.WriteString(kRequest);
    return 28 + PackMessageData(Msg).size();
}

void BM_FloorRawPingPongNewConnection(benchmark::State& State)
{
    TRawEcho Echo(RequestFrameSize());
    Measure(State, "BM_FloorRawPingPongNewConnection", [&] {
        if (!Echo.ExchangeOnNewConnection())
            State.SkipWithError("no echo");
    });
}

void BM_FloorRawPingPongOpenConnection(benchmark::State& State)
{
    TRawEcho Echo(RequestFrameSize());
    Measure(State, "BM_FloorRawPingPongOpenConnection", [&] {
        if (!Echo.ExchangeOnOpenConnection())
            State.SkipWithError("no echo");
    });
}

void PrintP99Ratio(const std::string& Floor, double Limit, const char* Kind)
{
    const double Trip = P99Micros()["BM_QueryTextRoundTrip"];
    const double Base = P99Micros()[Floor];
    if (Trip <= 0 || Base <= 0)
        return;
    std::printf("BM_QueryTextRoundTrip p99: %.1f us, %s p99 %.1f us, ratio %.2f (%s %.1f: %s)\n",
                Trip, Floor.c_str(), Base, Trip / Base, Kind, Limit,
                Trip / Base <= Limit ? "met" : "NOT MET");
}

} // namespace

BENCHMARK(BM_FloorOneWaySend)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorRawPingPongNewConnection)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorRawPingPongOpenConnection)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueryTextRoundTrip)->Iterations(10000)->Unit(benchmark::kMicrosecond);

int main(int Argc, char** Argv)
{
    TFloorReporter Reporter;
    // The mean times; the p99 ratios follow.
    const std::string Suffix = "/iterations:10000";
    for (const char* Floor : {"BM_FloorOneWaySend", "BM_FloorRawPingPongNewConnection",
                              "BM_FloorRawPingPongOpenConnection"})
        Reporter.AddComparison("BM_QueryTextRoundTrip" + Suffix, Floor + Suffix, 0);
    Reporter.OnFinished = [](const std::map<std::string, double>&) {
        PrintP99Ratio("BM_FloorRawPingPongNewConnection", 2.0, "limit");
        PrintP99Ratio("BM_FloorRawPingPongOpenConnection", 2.0, "aim");
    };
    return RunBenchmarks(Argc, Argv, Reporter);
}
