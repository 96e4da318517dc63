// Loading ITL files against the floor of one plain pass over the same bytes: read them,
// lower-case them and find every terminator. The load must stay within ten times the floor for
// a 1 MB file of 20,000 entries, and stay linear for a file without any terminator.

#include "bench/support/FloorReporter.h"
#include "localization/Lexicor2000.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Megabyte = 1u << 20;

std::string EntriesFile()
{
    constexpr int Entries = 20000;
    std::string File;
    File.reserve(Megabyte);
    for (int I = 0; I < Entries; ++I) {
        std::string Entry =
            "[Key" + std::to_string(100000 + I) + "]=Text of Entry\\n" + std::to_string(I) + " ";
        const std::size_t Target = Megabyte * std::size_t(I + 1) / Entries - File.size();
        Entry.append(Target > Entry.size() + 5 ? Target - Entry.size() - 5 : 0, 'w');
        File.append(Entry).append("|$$\r\n");
    }
    return File;
}

std::string PlainFile(std::size_t Size)
{
    std::string File(Size, 'x');
    for (std::size_t I = 0; I < Size; I += 61)
        File[I] = I % 2 ? '$' : '|'; // terminator characters, never the whole terminator
    return File;
}

// Branch-free: the floor should be as fast as a plain pass can be.
void LowerCase(char* P, std::size_t N)
{
    for (std::size_t I = 0; I < N; ++I) {
        const auto C = static_cast<unsigned char>(P[I]);
        P[I] = static_cast<char>(C | (static_cast<unsigned char>(C - 'A') < 26u ? 0x20 : 0));
    }
}

// The floor: one pass that reads the stream, lower-cases every byte and counts terminators.
std::size_t Floor(std::istream& In)
{
    In.clear();
    In.seekg(0);
    std::vector<char> Block(64 * 1024 + 2);
    std::size_t Carry = 0;
    std::size_t Count = 0;
    for (;;) {
        In.read(Block.data() + Carry, std::streamsize(Block.size() - Carry));
        const std::size_t Got = Carry + std::size_t(In.gcount());
        LowerCase(Block.data() + Carry, Got - Carry);
        const std::string_view View(Block.data(), Got);
        for (std::size_t At = View.find("|$$"); At != std::string_view::npos;
             At = View.find("|$$", At + 3))
            ++Count;
        if (Got < Block.size())
            break;
        // Keep the last two bytes so a terminator across blocks is seen (unless it ended there).
        Carry = View.ends_with("|$$") ? 0 : 2;
        std::copy(Block.end() - std::ptrdiff_t(Carry), Block.end(), Block.begin());
    }
    return Count;
}

// Times the load alone: freeing the table afterwards is not part of it.
void Load(benchmark::State& State, std::istream& In)
{
    auto L = std::make_unique<TLexicor2000>("");
    L->LoadFromStream(In);
    benchmark::DoNotOptimize(L->Keys().size());
    State.PauseTiming();
    L.reset();
    State.ResumeTiming();
}

void BM_Floor_Entries1MB(benchmark::State& State)
{
    std::istringstream In(EntriesFile());
    for (auto _ : State)
        benchmark::DoNotOptimize(Floor(In));
}
BENCHMARK(BM_Floor_Entries1MB)->Unit(benchmark::kMicrosecond);

void BM_Load_Entries1MB(benchmark::State& State)
{
    std::istringstream In(EntriesFile());
    for (auto _ : State)
        Load(State, In);
}
BENCHMARK(BM_Load_Entries1MB)->Unit(benchmark::kMicrosecond);

void BM_Floor_NoTerminator(benchmark::State& State)
{
    std::istringstream In(PlainFile(std::size_t(State.range(0)) * Megabyte));
    for (auto _ : State)
        benchmark::DoNotOptimize(Floor(In));
    State.SetBytesProcessed(State.iterations() * State.range(0) * std::int64_t(Megabyte));
}
BENCHMARK(BM_Floor_NoTerminator)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_Load_NoTerminator(benchmark::State& State)
{
    std::istringstream In(PlainFile(std::size_t(State.range(0)) * Megabyte));
    for (auto _ : State)
        Load(State, In);
    State.SetBytesProcessed(State.iterations() * State.range(0) * std::int64_t(Megabyte));
}
BENCHMARK(BM_Load_NoTerminator)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv)
{
    TFloorReporter Reporter;
    Reporter.AddComparison("BM_Load_Entries1MB", "BM_Floor_Entries1MB", 10.0);
    for (const char* Size : {"4", "16", "64"})
        Reporter.AddComparison(std::string("BM_Load_NoTerminator/") + Size,
                               std::string("BM_Floor_NoTerminator/") + Size, 0);
    Reporter.OnFinished = [](const std::map<std::string, double>& Seconds) {
        const auto Small = Seconds.find("BM_Load_NoTerminator/4");
        const auto Large = Seconds.find("BM_Load_NoTerminator/64");
        if (Small != Seconds.end() && Large != Seconds.end() && Small->second > 0)
            std::printf("no terminator: 64 MB takes %.1f x the time of 4 MB (linear: 16)\n",
                        Large->second / Small->second);
    };
    return RunBenchmarks(Argc, Argv, Reporter);
}
