// Speed of the principal-component computation against plain loops doing the least work the
// result needs. Each timed routine reports its floor, measured in the same run, as counters:
// floor_us, x_floor (time / floor) and limit (the ratio it must stay under).

#include "numerics/ZYL_math2.h"
#include "tests/numerics/AllocationCounter.h"
#include "tests/numerics/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Microseconds per call over a batch of at least 20 ms.
double BatchMicros(const std::function<void()>& Fn)
{
    int Calls = 0;
    const auto T0 = TClock::now();
    std::chrono::duration<double, std::micro> Spent{};
    do {
        Fn();
        ++Calls;
        Spent = TClock::now() - T0;
    } while (Spent.count() < 20000);
    return Spent.count() / Calls;
}

// Runs Fn in the benchmark loop and reports the ratio to the floor: the best of batches that
// alternate between the two, so that a change in the machine's load hits both alike.
void TimeAgainstFloor(benchmark::State& State, const std::function<void()>& Fn,
                      const std::function<void()>& Floor, double Limit)
{
    for (auto _ : State)
        Fn();
    double Own = 1e300, FloorUs = 1e300;
    for (int Batch = 0; Batch < 9; ++Batch) {
        Own = std::min(Own, BatchMicros(Fn));
        FloorUs = std::min(FloorUs, BatchMicros(Floor));
    }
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

using TSquare3 = double[3][3];

// The same cyclic Jacobi iteration as the library's (thresholds, drop rule, rotation formulas)
// on plain arrays of a fixed order, without progress, abort, results or checks: what the
// decomposition of one 3 x 3 matrix costs at the least. A is row-major; returns the passes.
int PlainJacobi3(TSquare3& A, double (&D)[3], TSquare3& V)
{
    constexpr int N = 3;
    double B[N], Z[N];
    for (int I = 0; I < N; ++I) {
        for (int J = 0; J < N; ++J)
            V[I][J] = I == J;
        B[I] = D[I] = A[I][I];
        Z[I] = 0;
    }
    const auto Rotate = [](double& G, double& H, double S, double Tau) {
        const double OldG = G, OldH = H;
        G = OldG - S * (OldH + OldG * Tau);
        H = OldH + S * (OldG - OldH * Tau);
    };
    for (int Pass = 1; Pass <= 100; ++Pass) {
        const double SM = std::fabs(A[0][1]) + std::fabs(A[0][2]) + std::fabs(A[1][2]);
        if (SM == 0)
            return Pass;
        const double Tresh = Pass < 4 ? 0.2 * SM / (N * N) : 0.0;
        for (int P = 0; P < N - 1; ++P)
            for (int Q = P + 1; Q < N; ++Q) {
                const double Apq = A[P][Q], G = 200 * std::fabs(Apq);
                if (Pass > 4 && std::fabs(D[P]) + G == std::fabs(D[P]) &&
                    std::fabs(D[Q]) + G == std::fabs(D[Q])) {
                    A[P][Q] = 0;
                } else if (std::fabs(Apq) > Tresh) {
                    const double H = D[Q] - D[P];
                    double T;
                    if (std::fabs(H) + G == std::fabs(H)) {
                        T = Apq / H;
                    } else {
                        const double Theta = H / Apq / 2;
                        T = 1 / (std::fabs(Theta) + std::sqrt(Theta * Theta + 1));
                        if (Theta < 0)
                            T = -T;
                    }
                    const double C = 1 / std::sqrt(T * T + 1), S = T * C, Tau = S / (1 + C);
                    const double Hq = T * Apq;
                    Z[P] -= Hq;
                    Z[Q] += Hq;
                    D[P] -= Hq;
                    D[Q] += Hq;
                    A[P][Q] = 0;
                    for (int J = 0; J < P; ++J)
                        Rotate(A[J][P], A[J][Q], S, Tau);
                    for (int J = P + 1; J < Q; ++J)
                        Rotate(A[P][J], A[J][Q], S, Tau);
                    for (int J = Q + 1; J < N; ++J)
                        Rotate(A[P][J], A[Q][J], S, Tau);
                    for (int J = 0; J < N; ++J)
                        Rotate(V[P][J], V[Q][J], S, Tau);
                }
            }
        for (int I = 0; I < N; ++I) {
            B[I] += Z[I];
            D[I] = B[I];
            Z[I] = 0;
        }
    }
    return 101;
}

// The cloud's covariance matrix, row-major.
void CloudCovariance(const TMatrix& Data, TSquare3& Cov)
{
    TMatrix M;
    M.Resize(3, 3);
    CalcCovar(Data, M, 1, 3, 1, 200, 1);
    for (int P = 0; P < 3; ++P)
        for (int Q = 0; Q < 3; ++Q)
            Cov[P][Q] = M.Elem(Q + 1, P + 1);
}

// The plain iteration on a fresh copy of Cov; false unless it gives the library's eigenpairs.
bool PlainJacobiMatchesLibrary(const TSquare3& Cov, TMatrix& A)
{
    TSquare3 Work, V;
    double D[3];
    std::copy(&Cov[0][0], &Cov[0][0] + 9, &Work[0][0]);
    PlainJacobi3(Work, D, V);
    for (int P = 1; P <= 3; ++P)
        for (int Q = 1; Q <= 3; ++Q)
            A.SetElem(Q, P, Cov[P - 1][Q - 1]);
    if (!CalcEigVec(A))
        return false;
    for (int K = 1; K <= 3; ++K)
        for (int R = 0; R <= 3; ++R)
            if (EigResult(K, R) != (R == 0 ? D[K - 1] : V[K - 1][R - 1]))
                return false;
    return true;
}

void RunPlainJacobi(const TSquare3& Cov)
{
    TSquare3 Work, V;
    double D[3];
    std::copy(&Cov[0][0], &Cov[0][0] + 9, &Work[0][0]);
    benchmark::DoNotOptimize(PlainJacobi3(Work, D, V));
    benchmark::DoNotOptimize(D);
    benchmark::DoNotOptimize(V);
}

// The walkthrough's computation. Its floor: the single pass forming the six covariance sums with
// the means given, plus the plain iteration on the resulting 3 x 3 matrix.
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
    TSquare3 Cov;
    CloudCovariance(Data, Cov);
    TimeAgainstFloor(
        State, [&] { benchmark::DoNotOptimize(CalcPrincCompNorm(Data, 1, 3, 1, 200, 1)); },
        [&] {
            benchmark::DoNotOptimize(SixCovarianceSums(C, Mean));
            RunPlainJacobi(Cov);
        },
        1.3);
    State.counters["passes"] = LastJacobiStats().Passes;
    State.counters["rotations"] = static_cast<double>(LastJacobiStats().Rotations);
    const long long Before = AllocationCount();
    CalcPrincCompNorm(Data, 1, 3, 1, 200, 1);
    State.counters["allocations"] = static_cast<double>(AllocationCount() - Before);
}
BENCHMARK(BM_CalcPrincCompNorm_Cloud)->Unit(benchmark::kMicrosecond);

// The covariance half of the row above, to show where its time goes.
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

// The decomposition half, against the plain iteration; both start from a fresh copy of the
// covariance matrix, which every call uses up.
void BM_CalcEigVec_Cloud(benchmark::State& State)
{
    TMatrix Data;
    FillCrescent(Data);
    TSquare3 Cov;
    CloudCovariance(Data, Cov);
    TMatrix A;
    A.Resize(3, 3);
    if (!PlainJacobiMatchesLibrary(Cov, A))
        State.SkipWithError("the plain iteration is not the library's");
    const auto Fill = [&] {
        for (int Q = 0; Q < 3; ++Q)
            for (int P = 0; P < 3; ++P)
                A.ColumnData(Q + 1)[P] = Cov[P][Q];
    };
    TimeAgainstFloor(
        State,
        [&] {
            Fill();
            benchmark::DoNotOptimize(CalcEigVec(A));
        },
        [&] { RunPlainJacobi(Cov); }, 1.1);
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

// The correlation modes, whose variances take a pass of their own, against Mode 1 on the same
// data: Args are (mode, columns, rows).
void BM_CalcCovar_Correlation(benchmark::State& State)
{
    const int Mode = static_cast<int>(State.range(0));
    const int Cols = static_cast<int>(State.range(1)), Rows = static_cast<int>(State.range(2));
    TMatrix Data;
    FillRandom(Data, Cols, Rows, 42, 10);
    TMatrix Dest;
    Dest.Resize(Cols, Cols);
    TimeAgainstFloor(
        State, [&] { benchmark::DoNotOptimize(CalcCovar(Data, Dest, 1, Cols, 1, Rows, Mode)); },
        [&] { benchmark::DoNotOptimize(CalcCovar(Data, Dest, 1, Cols, 1, Rows, 1)); }, 1.5);
}
BENCHMARK(BM_CalcCovar_Correlation)
    ->Args({2, 3, 1000000})
    ->Args({3, 3, 1000000})
    ->Args({2, 50, 100000})
    ->Args({3, 50, 100000})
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
