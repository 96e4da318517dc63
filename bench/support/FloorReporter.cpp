/*
 * Collects the real time of each compared run in seconds while the console output proceeds, then
 * prints every registered case against its floor. Comparisons must be added before the run ends,
 * since Finalize does the matching by name.
 */
#include "bench/support/FloorReporter.h"

#include <cstdio>
#include <cstdlib>

void TFloorReporter::AddComparison(std::string Name, std::string Floor, double Limit)
{
    FComparisons.push_back({std::move(Name), std::move(Floor), Limit});
}

namespace {

// Under --benchmark_repetitions each case also reports these statistics of its runs, named
// with a suffix ("BM_Case_median"); they are compared like single runs.
constexpr const char* ComparedStatistics[] = {"", "_mean", "_median"};

} // namespace

void TFloorReporter::ReportRuns(const std::vector<Run>& Runs)
{
    for (const Run& R : Runs) {
        // Other aggregates, such as the standard deviation, are not times to compare. Repetitions
        // share one name, so the last single run stays under it.
        const bool Compared = R.run_type == Run::RT_Iteration ||
                              (R.run_type == Run::RT_Aggregate &&
                               (R.aggregate_name == "mean" || R.aggregate_name == "median"));
        if (Compared && !R.error_occurred)
            FSeconds[R.benchmark_name()] =
                R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
    }
    ConsoleReporter::ReportRuns(Runs);
}

void TFloorReporter::Finalize()
{
    ConsoleReporter::Finalize();
    for (const TComparison& C : FComparisons)
        for (const char* Statistic : ComparedStatistics) {
            const std::string Name = C.Name + Statistic;
            // Looking up a missing name inserts 0, which skips the pair when a filter left a case
            // out. OnFinished can therefore meet zero entries.
            const double T = FSeconds[Name];
            const double F = FSeconds[C.Floor + Statistic];
            if (T <= 0 || F <= 0)
                continue;
            std::printf("%s: %.3f ms, floor %.3f ms, ratio %.2f", Name.c_str(), T * 1e3, F * 1e3,
                        T / F);
            // The limit itself still counts as met: 12 ms over a 4 ms floor passes a limit of 3.
            if (C.Limit > 0)
                std::printf(" (limit %.1f: %s)", C.Limit, T / F <= C.Limit ? "met" : "NOT MET");
            std::printf("\n");
        }
    if (OnFinished)
        OnFinished(FSeconds);
}

void UseOffscreenPlatform()
{
    // The final 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

int RunBenchmarks(int Argc, char** Argv, TFloorReporter& Reporter)
{
    UseOffscreenPlatform();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    // A missed limit shows only in the printed text, not in the exit code.
    return 0;
}
