#include "bench/support/FloorReporter.h"

#include <cstdio>

void TFloorReporter::AddComparison(std::string Name, std::string Floor, double Limit)
{
    FComparisons.push_back({std::move(Name), std::move(Floor), Limit});
}

void TFloorReporter::ReportRuns(const std::vector<Run>& Runs)
{
    for (const Run& R : Runs)
        if (R.run_type == Run::RT_Iteration && !R.error_occurred)
            FSeconds[R.benchmark_name()] =
                R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
    ConsoleReporter::ReportRuns(Runs);
}

void TFloorReporter::Finalize()
{
    ConsoleReporter::Finalize();
    for (const TComparison& C : FComparisons) {
        const double T = FSeconds[C.Name];
        const double F = FSeconds[C.Floor];
        if (T <= 0 || F <= 0)
            continue;
        std::printf("%s: %.3f ms, floor %.3f ms, ratio %.2f", C.Name.c_str(), T * 1e3, F * 1e3,
                    T / F);
        if (C.Limit > 0)
            std::printf(" (limit %.1f: %s)", C.Limit, T / F <= C.Limit ? "met" : "NOT MET");
        std::printf("\n");
    }
    if (OnFinished)
        OnFinished(FSeconds);
}

int RunBenchmarks(int Argc, char** Argv, TFloorReporter& Reporter)
{
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
