// Speed of the principal-component computation against plain loops doing the least work the
// result needs. Each timed routine reports its floor, measured in the same run, as counters:
// floor_us, x_floor (time / floor) and limit (the ratio it must stay under).

#include "numerics/ZYL_math2.h"
#include "tests/numerics/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// The best of several batches, in microseconds per call.
double BestMicros(const std::function<void()>& Fn)
{
    double Best = 1e300;
    for (int Batch = 0; Batch < 7; ++Batch) {
        int Calls = 0;
        const auto T0 = TClock::now();
        std::chrono::duration<double, std::micro> Spent{};
        do {
            Fn();
            ++Calls;
            Spent = TClock::now() - T0;
        } while (Spent.count() < 20000);
        Best = std::min(Best, Spent.count() / Calls);
    }
    return Best;
}

// Runs Fn in the benchmark loop and reports the ratio to the floor.
void TimeAgainstFloor(benchmark::State& State, const std::function<void()>& Fn,
                      const std::function<void()>& Floor, double Limit)
{
    for (auto _ : State)
        Fn();
    const double Own = BestMicros(Fn);
    const double FloorUs = BestMicros(Floor);
    State.counters["floor_us"] = FloorUs;
    State.counters["x_floor"] = Own / FloorUs;
    State.counters["limit"] = Limit;
}

struct TColumns {
    int Cols, Rows;
    std::vector<std::vector<double>> X;
};

TColumns CopyColumns(const TMatrix& M)
{
    TColumns C{M.NrOfColumns(), M.NrOfRows(), {}};
    for (int K = 1; K <= C.Cols; ++K)
        C.X.emplace_back(M.ColumnData(K), M.ColumnData(K) + C.Rows);
    return C;
}

// One pass over the 3 x 200 values forming the six centred cross sums, means already known.
double SixCovarianceSums(const TColumns& C, const double (&Mean)[3])
{
    double S[6] = {};
    const double *X = C.X[0].data(), *Y = C.X[1].data(), *Z = C.X[2].data();
    for (int R = 0; R < C.Rows; ++R) {
        const double A = X[R] - Mean[0], B = Y[R] - Mean[1], D = Z[R] - Mean[2];
        S[0] += A * A;
        S[1] += B * A;
        S[2] += B * B;
        S[3] += D * A;
        S[4] += D * B;
        S[5] += D * D;
    }
    return S[0] + S[1] + S[2] + S[3] + S[4] + S[5];
}

// The covariance matrix by plain loops over contiguous columns: sums, then one pass per pair.
void PlainCovariance(const TColumns& C, std::vector<double>& Out)
{
    const double N = C.Rows;
    std::vector<double> Mean(C.Cols);
    for (int K = 0; K < C.Cols; ++K) {
        double S = 0, Q = 0;
        for (const double X : C.X[K]) {
            S += X;
            Q += X * X;
        }
        benchmark::DoNotOptimize(Q);
        Mean[K] = S / N;
    }
    Out.assign(static_cast<std::size_t>(C.Cols) * C.Cols, 0.0);
    for (int B = 0; B < C.Cols; ++B)
        for (int J = 0; J <= B; ++J) {
            const double *XB = C.X[B].data(), *XJ = C.X[J].data();
            double S = 0;
            for (int R = 0; R < C.Rows; ++R)
                S += (XB[R] - Mean[B]) * (XJ[R] - Mean[J]);
            Out[B * C.Cols + J] = Out[J * C.Cols + B] = S / (N - 1);
        }
}

void BM_CalcPrincCompNorm_Cloud(benchmark::State& State)
{
    TMatrix Data;
    FillCrescent(Data);
    const TColumns C = CopyColumns(Data);
    double Mean[3] = {};
    for (int K = 0; K < 3; ++K) {
        for (const double X : C.X[K])
            Mean[K] += X;
        Mean[K] /= C.Rows;
    }
    TimeAgainstFloor(
        State, [&] { benchmark::DoNotOptimize(CalcPrincCompNorm(Data, 1, 3, 1, 200, 1)); },
        [&] { benchmark::DoNotOptimize(SixCovarianceSums(C, Mean)); }, 2.0);
    State.counters["passes"] = LastJacobiStats().Passes;
    State.counters["rotations"] = static_cast<double>(LastJacobiStats().Rotations);
}
BENCHMARK(BM_CalcPrincCompNorm_Cloud)->Unit(benchmark::kMicrosecond);

// The two halves of the row above, to show where its time goes.
void BM_CalcCovar_Cloud(benchmark::State& State)
{
    TMatrix Data;
    FillCrescent(Data);
    TMatrix Dest;
    Dest.Resize(3, 3);
    for (auto _ : State)
        benchmark::DoNotOptimize(CalcCovar(Data, Dest, 1, 3, 1, 200, 1));
}
BENCHMARK(BM_CalcCovar_Cloud)->Unit(benchmark::kMicrosecond);

void BM_CalcEigVec_Cloud(benchmark::State& State)
{
    TMatrix Data;
    FillCrescent(Data);
    TMatrix Cov, A;
    Cov.Resize(3, 3);
    A.Resize(3, 3);
    CalcCovar(Data, Cov, 1, 3, 1, 200, 1);
    for (auto _ : State) {
        for (int P = 1; P <= 3; ++P)
            for (int Q = 1; Q <= 3; ++Q)
                A.SetElem(Q, P, Cov.Elem(Q, P));
        benchmark::DoNotOptimize(CalcEigVec(A));
    }
}
BENCHMARK(BM_CalcEigVec_Cloud)->Unit(benchmark::kMicrosecond);

void BM_CalcCovar_Mode1(benchmark::State& State)
{
    const int Cols = static_cast<int>(State.range(0)), Rows = static_cast<int>(State.range(1));
    TMatrix Data;
    FillRandom(Data, Cols, Rows, 42, 10);
    TMatrix Dest;
    Dest.Resize(Cols, Cols);
    const TColumns C = CopyColumns(Data);
    std::vector<double> Plain;
    TimeAgainstFloor(
        State, [&] { benchmark::DoNotOptimize(CalcCovar(Data, Dest, 1, Cols, 1, Rows, 1)); },
        [&] {
            PlainCovariance(C, Plain);
            benchmark::DoNotOptimize(Plain.data());
        },
        1.5);
}
BENCHMARK(BM_CalcCovar_Mode1)
    ->Args({3, 1000000})
    ->Args({50, 100000})
    ->Unit(benchmark::kMillisecond);

void BM_CalcEigVec_Random(benchmark::State& State)
{
    const int N = static_cast<int>(State.range(0));
    TTestRandom Rnd(N);
    std::vector<double> Upper(static_cast<std::size_t>(N) * N);
    for (int P = 0; P < N; ++P)
        for (int Q = P; Q < N; ++Q)
            Upper[P * N + Q] = Upper[Q * N + P] = 2 * Rnd.Next() - 1;
    TMatrix A;
    A.Resize(N, N);
    long long Rotations = 0;
    int Sweeps = 0;
    for (auto _ : State) {
        State.PauseTiming();
        for (int P = 1; P <= N; ++P)
            for (int Q = 1; Q <= N; ++Q)
                A.SetElem(Q, P, Upper[(P - 1) * N + Q - 1]);
        State.ResumeTiming();
        benchmark::DoNotOptimize(CalcEigVec(A));
        Rotations += LastJacobiStats().Rotations;
        Sweeps = LastJacobiStats().Passes - 1; // the last pass only finds nothing left
    }
    State.counters["per_rotation"] = benchmark::Counter(
        static_cast<double>(Rotations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["sweeps"] = Sweeps;
    State.counters["rotations"] =
        static_cast<double>(Rotations) / static_cast<double>(State.iterations());
}
BENCHMARK(BM_CalcEigVec_Random)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
