#pragma once
// Console output of a benchmark run, followed by each measured case set against the floor it
// is compared with from the same run: the machines are noisy, so only same-run ratios count.
// Under --benchmark_repetitions the mean and the median are compared as well.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class TFloorReporter : public benchmark::ConsoleReporter {
public:
    // Limit 0: the ratio is printed without a limit.
    void AddComparison(std::string Name, std::string Floor, double Limit);
    // Called after the comparisons, with every case's real time in seconds by name.
    std::function<void(const std::map<std::string, double>& Seconds)> OnFinished;

    void ReportRuns(const std::vector<Run>& Runs) override;
    void Finalize() override;

private:
    struct TComparison {
        std::string Name;
        std::string Floor;
        double Limit;
    };
    std::vector<TComparison> FComparisons;
    std::map<std::string, double> FSeconds;
};

// Benchmarks need no display: Qt draws on its offscreen platform unless QT_QPA_PLATFORM names
// another. Call before the application object is made.
void UseOffscreenPlatform();

// Initialises Google Benchmark (on the offscreen platform), runs the cases with Reporter and
// shuts down.
int RunBenchmarks(int Argc, char** Argv, TFloorReporter& Reporter);
