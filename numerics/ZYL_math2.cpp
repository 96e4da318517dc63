#include "numerics/ZYL_math2.h"

#include "common/Exceptions.h"
#include "common/Progress.h"
#include "numerics/AssocKernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// The results of the last decomposition. Eigenvector k occupies Vectors[(k-1)*Width ...
// k*Width - 1], so rotations and the sort touch contiguous memory.
struct TEigenResults {
    bool Present = false;
    int Width = 0;
    std::vector<double> Values;
    std::vector<double> Vectors;
};

TEigenResults Results;
TJacobiStats LastStats;
// The iteration's working arrays, kept between calls like the results.
std::vector<double> WorkB, WorkZ;
bool DecompositionRunning = false;

// Steps that nobody can watch (no hook) are only counted. The count wraps like a 32-bit
// register instead of overflowing.
void AddProgress(std::int64_t Steps)
{
    ProgressCount = static_cast<int>(static_cast<std::uint32_t>(ProgressCount) +
                                     static_cast<std::uint32_t>(Steps));
}

// ---- association matrix ------------------------------------------------------------------

// Per variable: where its sums are taken from, its mean (centred modes) and its variance
// (correlation modes); zeros where the mode needs none.
struct TColumnStats {
    explicit TColumnStats(std::size_t NrVars) : Shift(NrVars), Mean(NrVars), Var(NrVars) {}
    TPerVar<double> Shift;
    TPerVar<double> Mean;
    TPerVar<double> Var;
};

// Sum holds the sums of x - Shift: the first value of a variable in the correlation modes, whose
// constant variables thus get their value exactly, 0 otherwise.
void SetMeans(TColumnStats& S, const TPerVar<double>& Sum, double N)
{
    for (std::size_t K = 0; K < Sum.size(); ++K)
        S.Mean[K] = S.Shift[K] + Sum[K] / N;
}

// A variance from the sum of squared deviations from the mean, a second pass over the values:
// no cancellation, and exactly 0 for a constant variable.
double Variance(double SqSum, double N)
{
    return SqSum / (N - 1);
}

// What divides the sum of pair (b, j) besides n - 1: 1 (exactly nothing) but in the correlation
// modes.
double EntryDivisor(int Mode, const TColumnStats& Stats, std::size_t IB, std::size_t IJ)
{
    return IsCorrelationMode(Mode) ? CorrelationDivisor(Stats.Var[IJ], Stats.Var[IB]) : 1.0;
}

// The entry from its pair's sum. False when it is not a finite number (the data held NaN or
// infinity, or the sums overflowed), checked before Mode 2 replaces the diagonal.
template <class TDest>
bool StoreEntry(TDest& Dest, int B, int J, double Sum, double N, int Mode, double D)
{
    double V = Sum / D / (N - 1);
    if (Mode == 3)
        V = V * V;
    Dest.SetElem(J, B, V);
    Dest.SetElem(B, J, Dest.Elem(J, B));
    if (B == J && Mode == 2)
        Dest.SetElem(B, B, 1.0);
    return std::isfinite(V);
}

template <class TTerm, TPrep Prep>
double PairSumLiteral(const TMatrix& Data, int ColB, int ColJ, int LoRow, int HiRow, double MeanB,
                      double MeanJ)
{
    const TTerm Term;
    double Sum = 0;
    for (std::int64_t R = LoRow; R <= HiRow; ++R) {
        const double XB = Data.Elem(ColB, static_cast<int>(R));
        const double XJ = Data.Elem(ColJ, static_cast<int>(R));
        Sum += Term(Prepare<Prep>(XB, MeanB), Prepare<Prep>(XJ, MeanJ));
    }
    return Sum;
}

// Every access through the bounds-tolerant Elem, a progress step after each row of the sums
// and before each variable's entries, an abort poll per variable: what a hook or an event
// handler sees is exactly this sequence. The variances' pass takes no steps.
template <class TDest>
bool CovarLiteral(const TMatrix& Data, TDest& Dest, int LoCol, int NrVars, int LoRow, int HiRow,
                  int Mode, double N)
{
    const auto Size = static_cast<std::size_t>(NrVars);
    TColumnStats Stats(Size);
    if (Mode > 0) {
        if (IsCorrelationMode(Mode))
            for (int C = 0; C < NrVars; ++C)
                Stats.Shift[static_cast<std::size_t>(C)] = Data.Elem(LoCol + C, LoRow);
        TPerVar<double> Sum(Size);
        for (std::int64_t R = LoRow; R <= HiRow; ++R) {
            for (int C = 0; C < NrVars; ++C) {
                const auto K = static_cast<std::size_t>(C);
                Sum[K] += Data.Elem(LoCol + C, static_cast<int>(R)) - Stats.Shift[K];
            }
            ProgressStep();
        }
        SetMeans(Stats, Sum, N);
    }
    // The squared deviations' sums are the pairs' (b, b) sums, which come too late here.
    if (IsCorrelationMode(Mode)) {
        TPerVar<double> SqSum(Size);
        for (std::int64_t R = LoRow; R <= HiRow; ++R)
            for (int C = 0; C < NrVars; ++C) {
                const auto K = static_cast<std::size_t>(C);
                const double X = Data.Elem(LoCol + C, static_cast<int>(R)) - Stats.Mean[K];
                SqSum[K] += X * X;
            }
        for (std::size_t K = 0; K < Size; ++K)
            Stats.Var[K] = Variance(SqSum[K], N);
    }
    bool Finite = true;
    for (int B = 1; B <= NrVars; ++B) {
        if (ProcessAborted)
            break;
        ProgressStep();
        for (int J = 1; J <= B; ++J) {
            const auto IB = static_cast<std::size_t>(B - 1), IJ = static_cast<std::size_t>(J - 1);
            const int ColB = LoCol + B - 1, ColJ = LoCol + J - 1;
            double Sum = 0;
            ForMode(Mode, [&]<class TTerm, TPrep Prep>() {
                Sum = PairSumLiteral<TTerm, Prep>(Data, ColB, ColJ, LoRow, HiRow, Stats.Mean[IB],
                                                  Stats.Mean[IJ]);
            });
            Finite =
                StoreEntry(Dest, B, J, Sum, N, Mode, EntryDivisor(Mode, Stats, IB, IJ)) && Finite;
        }
    }
    return !ProcessAborted && Finite;
}

// Nothing can interrupt or observe this path (no hook, no event on Dest), so it reads the
// columns directly, forms many sums at once and only counts the progress steps.
template <class TDest>
bool CovarFast(const TMatrix& Data, TDest& Dest, int LoCol, int NrVars, int LoRow,
               std::int64_t Rows, int Mode)
{
    const auto Size = static_cast<std::size_t>(NrVars);
    TPerVar<const double*> Cols(Size);
    for (std::size_t K = 0; K < Size; ++K)
        Cols[K] = Data.ColumnData(LoCol + static_cast<int>(K)) + (LoRow - 1);
    const TColumns Columns(Cols.data(), Size);
    const auto N = static_cast<double>(Rows);

    TColumnStats Stats(Size);
    if (IsCentredMode(Mode)) {
        if (IsCorrelationMode(Mode))
            for (std::size_t K = 0; K < Size; ++K)
                Stats.Shift[K] = Cols[K][0];
        TPerVar<double> Sum(Size);
        ColumnSums(Columns, Rows, IsCorrelationMode(Mode) ? Stats.Shift.data() : nullptr,
                   Sum.data());
        SetMeans(Stats, Sum, N);
    }
    if (Mode > 0)
        AddProgress(Rows);
    TPerPair<double> Sums(Size * (Size + 1) / 2);
    PairSums(Mode, Columns, Rows, Stats.Mean.data(), Sums.data());
    // The pair (k, k) sums the squared deviations of variable k.
    if (IsCorrelationMode(Mode))
        for (std::size_t K = 0; K < Size; ++K)
            Stats.Var[K] = Variance(Sums[K * (K + 1) / 2 + K], N);
    bool Finite = true;
    std::size_t P = 0;
    for (int B = 1; B <= NrVars; ++B)
        for (int J = 1; J <= B; ++J, ++P) {
            const double D = EntryDivisor(Mode, Stats, static_cast<std::size_t>(B - 1),
                                          static_cast<std::size_t>(J - 1));
            Finite = StoreEntry(Dest, B, J, Sums[P], N, Mode, D) && Finite;
        }
    AddProgress(NrVars);
    return Finite;
}

bool BlockInside(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow)
{
    return LoCol >= 1 && LoCol <= HiCol && HiCol <= Data.NrOfColumns() && LoRow >= 1 &&
           HiRow <= Data.NrOfRows();
}

// The association matrix of CalcPrincComp: nv x nv cells addressed like a TMatrix, inline for a
// handful of variables. Nothing outside can reach it, so it needs no bounds and no events. Like
// the temporary matrix it stands for, it raises EZYLMatrixError when its storage cannot be had.
class TSquare {
public:
    explicit TSquare(int N)
    try : FN(N), FCells(static_cast<std::size_t>(N) * static_cast<std::size_t>(N)) {
    } catch (const std::bad_alloc&) {
        throw EZYLMatrixError(EZYLError::ComponentMessage("", ": not enough memory on heap"));
    }
    int NrOfColumns() const { return FN; }
    int NrOfRows() const { return FN; }
    double Elem(int Col, int Row) const { return FCells[Offset(Col, Row)]; }
    void SetElem(int Col, int Row, double Value) { FCells[Offset(Col, Row)] = Value; }
    double* Cells() { return FCells.data(); }

private:
    std::size_t Offset(int Col, int Row) const
    {
        return static_cast<std::size_t>(Col - 1) * static_cast<std::size_t>(FN) +
               static_cast<std::size_t>(Row - 1);
    }
    int FN;
    TSmallArray<double, HandfulOfVars * HandfulOfVars> FCells;
};

bool Observed(const TMatrix& M)
{
    return static_cast<bool>(M.OnChange());
}
bool Observed(const TSquare&)
{
    return false;
}

template <class TDest>
bool CovarInto(const TMatrix& Data, TDest& Dest, int LoCol, int HiCol, int LoRow, int HiRow,
               int Mode)
{
    ProcessAborted = false;
    const std::int64_t NrVars = std::int64_t{HiCol} - LoCol + 1;
    const std::int64_t Rows = std::int64_t{HiRow} - LoRow + 1;
    if (Dest.NrOfColumns() < NrVars || Dest.NrOfRows() < NrVars)
        return false;
    // Every mode divides by n - 1.
    if (Rows < 2)
        return false;
    const int Vars = static_cast<int>(std::max<std::int64_t>(NrVars, 0));
    if (BlockInside(Data, LoCol, HiCol, LoRow, HiRow) && !ProgressHook && !Observed(Dest) &&
        static_cast<const void*>(&Dest) != &Data)
        return CovarFast(Data, Dest, LoCol, Vars, LoRow, Rows, Mode);
    return CovarLiteral(Data, Dest, LoCol, Vars, LoRow, HiRow, Mode, static_cast<double>(Rows));
}

// ---- Jacobi iteration ----------------------------------------------------------------------

constexpr int MaxPasses = 100;

// Access to the matrix being decomposed: a(p,q), 1-based, is the element in row p, column q.
// The literal access goes through Elem/SetElem and ProgressStep, so hooks and OnChange see
// every write; the direct one is used when nobody is listening.
class TLiteralAccess {
public:
    explicit TLiteralAccess(TMatrix& A) : FA(A) {}
    double Get(int P, int Q) const { return FA.Elem(Q, P); }
    void Set(int P, int Q, double V) { FA.SetElem(Q, P, V); }
    static void Step() { ProgressStep(); }

private:
    TMatrix& FA;
};

// Hooked: the hook sees every step; otherwise the steps are only counted.
template <bool Hooked> class TDirectAccess {
public:
    TDirectAccess(double* Cells, std::size_t Stride) : FCells(Cells), FStride(Stride) {}
    double Get(int P, int Q) const { return FCells[Index(P, Q)]; }
    void Set(int P, int Q, double V) { FCells[Index(P, Q)] = V; }
    static void Step()
    {
        if constexpr (Hooked)
            ProgressStep();
        else
            AddProgress(1);
    }

private:
    std::size_t Index(int P, int Q) const
    {
        return static_cast<std::size_t>(Q - 1) * FStride + static_cast<std::size_t>(P - 1);
    }
    double* FCells;
    std::size_t FStride;
};

// (g, h) -> (g - s(h + g tau), h + s(g - h tau)), the update of a pair under the rotation.
inline void RotatePair(double& G, double& H, double S, double Tau)
{
    const double OldG = G, OldH = H;
    G = OldG - S * (OldH + OldG * Tau);
    H = OldH + S * (OldG - OldH * Tau);
}

template <class TAccess>
inline void RotateMatrixPair(TAccess& A, int P1, int Q1, int P2, int Q2, double S, double Tau)
{
    double G = A.Get(P1, Q1), H = A.Get(P2, Q2);
    RotatePair(G, H, S, Tau);
    A.Set(P1, Q1, G);
    A.Set(P2, Q2, H);
}

// The state of one decomposition: d (eigenvalue estimates), V (eigenvectors, vector-major), and
// the working arrays B (d at the start of the sweep) and Z (sum of this sweep's updates to d).
struct TJacobiState {
    int N;
    double* D;
    double* V;
    std::vector<double>& B;
    std::vector<double>& Z;
    TJacobiStats Stats;
    double& Dp(int I) { return D[I - 1]; }
    double* Vec(int K) { return V + static_cast<std::size_t>(K - 1) * static_cast<std::size_t>(N); }
};

// Zeroes a(p,q) by one rotation and applies it to the rest of the upper triangle and to V.
template <class TAccess>
void Rotate(TAccess& A, TJacobiState& St, int P, int Q, double Apq, double G)
{
    const double H = St.Dp(Q) - St.Dp(P);
    double T;
    if (std::fabs(H) + G == std::fabs(H)) {
        T = Apq / H;
    } else {
        const double Theta = H / Apq / 2;
        T = 1 / (std::fabs(Theta) + std::sqrt(Theta * Theta + 1));
        if (Theta < 0)
            T = -T;
    }
    const double C = 1 / std::sqrt(T * T + 1);
    const double S = T * C;
    const double Tau = S / (1 + C);
    const double Hq = T * Apq;
    St.Z[static_cast<std::size_t>(P - 1)] -= Hq;
    St.Z[static_cast<std::size_t>(Q - 1)] += Hq;
    St.Dp(P) -= Hq;
    St.Dp(Q) += Hq;
    A.Set(P, Q, 0);
    for (int J = 1; J < P; ++J)
        RotateMatrixPair(A, J, P, J, Q, S, Tau);
    for (int J = P + 1; J < Q; ++J)
        RotateMatrixPair(A, P, J, J, Q, S, Tau);
    for (int J = Q + 1; J <= St.N; ++J)
        RotateMatrixPair(A, P, J, Q, J, S, Tau);
    double* Vp = St.Vec(P);
    double* Vq = St.Vec(Q);
    for (int J = 0; J < St.N; ++J)
        RotatePair(Vp[J], Vq[J], S, Tau);
}

template <class TAccess> void Sweep(TAccess& A, TJacobiState& St, int Pass, double SM)
{
    const int N = St.N;
    // Passes 1-3 rotate only the larger elements; later passes rotate everything left.
    const double Tresh = Pass < 4 ? 0.2 * SM / (static_cast<double>(N) * N) : 0.0;
    for (int P = 1; P < N && !ProcessAborted; ++P) {
        for (int Q = P + 1; Q <= N && !ProcessAborted; ++Q) {
            A.Step();
            const double Apq = A.Get(P, Q);
            const double G = 200 * std::fabs(Apq);
            // After pass 4 an element too small to change either diagonal entry is dropped.
            if (Pass > 4 && std::fabs(St.Dp(P)) + G == std::fabs(St.Dp(P)) &&
                std::fabs(St.Dp(Q)) + G == std::fabs(St.Dp(Q)))
                A.Set(P, Q, 0);
            else if (std::fabs(Apq) > Tresh) {
                Rotate(A, St, P, Q, Apq, G);
                ++St.Stats.Rotations;
            }
        }
    }
    // Refresh d from B plus the accumulated updates, which limits rounding drift.
    for (std::size_t I = 0; I < static_cast<std::size_t>(N); ++I) {
        St.B[I] += St.Z[I];
        St.D[I] = St.B[I];
        St.Z[I] = 0;
    }
}

template <class TAccess> double OffDiagonalSum(const TAccess& A, int N)
{
    double SM = 0;
    for (int P = 1; P < N; ++P)
        for (int Q = P + 1; Q <= N; ++Q)
            SM += std::fabs(A.Get(P, Q));
    return SM;
}

template <class TAccess> bool JacobiIterate(TAccess& A, TJacobiState& St)
{
    ProcessAborted = false;
    bool Result = true;
    const int N = St.N;
    std::fill_n(St.V, static_cast<std::size_t>(N) * static_cast<std::size_t>(N), 0.0);
    for (int I = 1; I <= N; ++I) {
        St.Vec(I)[I - 1] = 1;
        St.B[static_cast<std::size_t>(I - 1)] = St.Dp(I) = A.Get(I, I);
        St.Z[static_cast<std::size_t>(I - 1)] = 0;
    }
    int Pass = 1;
    bool Done = false;
    while (!Done && !ProcessAborted) {
        A.Step();
        const double SM = OffDiagonalSum(A, N);
        if (SM == 0)
            Done = true;
        else
            Sweep(A, St, Pass, SM);
        St.Stats.Passes = Pass;
        ++Pass;
        // Counted even when this pass found nothing left to rotate.
        if (Pass > MaxPasses) {
            Result = false;
            Done = true;
        }
    }
    return Result && !ProcessAborted;
}

bool AllFinite(const std::vector<double>& Values)
{
    return std::all_of(Values.begin(), Values.end(), [](double V) { return std::isfinite(V); });
}

class TRunGuard {
public:
    TRunGuard() { DecompositionRunning = true; }
    ~TRunGuard() { DecompositionRunning = false; }
    TRunGuard(const TRunGuard&) = delete;
    TRunGuard& operator=(const TRunGuard&) = delete;
};

// Into the results: the eigen-decomposition of the order-N matrix behind A. Results that are not
// finite numbers (NaN or infinity in A, or an overflow) make it a failure like any other.
template <class TAccess> bool Decompose(TAccess& A, int N)
{
    // A hook that starts another decomposition would pull the results away from this one.
    if (N > MaxEigenOrder || DecompositionRunning)
        return false;
    const TRunGuard Guard;
    const auto Size = static_cast<std::size_t>(N);
    TJacobiState St{N, nullptr, nullptr, WorkB, WorkZ, {}};
    try {
        St.B.resize(Size);
        St.Z.resize(Size);
        Results.Vectors.resize(Size * Size);
        Results.Values.resize(Size);
    } catch (const std::bad_alloc&) {
        throw EZYLMath2Error("CalcEigVec: not enough memory");
    }
    Results.Width = N;
    Results.Present = true;
    St.D = Results.Values.data();
    St.V = Results.Vectors.data();
    const bool Result =
        JacobiIterate(A, St) && AllFinite(Results.Values) && AllFinite(Results.Vectors);
    LastStats = St.Stats;
    return Result;
}

// ---- sorting -------------------------------------------------------------------------------

void NormaliseEigenValues()
{
    double S = 0;
    for (const double V : Results.Values)
        S += std::fabs(V);
    if (S != 0)
        for (double& V : Results.Values)
            V = V / S;
}

// Selection sort by decreasing eigenvalue. Only values above 0 are ever picked, so a tail of
// values <= 0 keeps its order; among equal maxima the first wins.
void SortDescending()
{
    const int N = Results.Width;
    const auto Width = static_cast<std::ptrdiff_t>(N);
    double* D = Results.Values.data();
    double* V = Results.Vectors.data();
    for (int K = 0; K < N; ++K) {
        int M = K;
        double Best = 0;
        for (int I = K; I < N; ++I)
            if (D[I] > Best) {
                M = I;
                Best = D[I];
            }
        if (M == K)
            continue;
        std::swap(D[M], D[K]);
        std::swap_ranges(V + M * Width, V + (M + 1) * Width, V + K * Width);
    }
}

} // namespace

bool CalcCovar(const TMatrix& Data, TMatrix& Dest, int LoCol, int HiCol, int LoRow, int HiRow,
               int Mode)
{
    return CovarInto(Data, Dest, LoCol, HiCol, LoRow, HiRow, Mode);
}

bool CalcEigVec(TMatrix& A)
{
    const int N = A.NrOfColumns();
    if (ProgressHook || A.OnChange() || A.NrOfRows() < N) {
        TLiteralAccess Access(A);
        return Decompose(Access, N);
    }
    TDirectAccess<false> Access(A.ColumnData(1), A.StoredRows());
    return Decompose(Access, N);
}

bool CalcPrincComp(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow, int Mode,
                   bool NormEigVals)
{
    const std::int64_t NrVars = std::int64_t{HiCol} - LoCol + 1;
    // The decomposition would refuse this order anyway; don't build a huge matrix first.
    if (NrVars > MaxEigenOrder)
        return false;
    const int Vars = static_cast<int>(std::max<std::int64_t>(NrVars, 0));
    TSquare M(Vars);
    if (!CovarInto(Data, M, LoCol, HiCol, LoRow, HiRow, Mode))
        return false;
    // Nobody but this call can reach M, so even a hook cannot change it under the iteration.
    const auto Stride = static_cast<std::size_t>(Vars);
    bool Ok;
    if (ProgressHook) {
        TDirectAccess<true> Access(M.Cells(), Stride);
        Ok = Decompose(Access, Vars);
    } else {
        TDirectAccess<false> Access(M.Cells(), Stride);
        Ok = Decompose(Access, Vars);
    }
    if (!Ok)
        return false;
    if (NormEigVals)
        NormaliseEigenValues();
    SortDescending();
    return true;
}

bool CalcPrincCompNorm(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow, int Mode)
{
    return CalcPrincComp(Data, LoCol, HiCol, LoRow, HiRow, Mode, true);
}

double EigResult(int VecIdx, int CompIdx)
{
    const int N = Results.Width;
    if (!Results.Present || VecIdx < 1 || VecIdx > N || CompIdx < 0 || CompIdx > N)
        return 0;
    const auto K = static_cast<std::size_t>(VecIdx - 1);
    if (CompIdx == 0)
        return Results.Values[K];
    return Results.Vectors[K * static_cast<std::size_t>(N) + static_cast<std::size_t>(CompIdx - 1)];
}

int EigenWidth()
{
    return Results.Width;
}

TJacobiStats LastJacobiStats()
{
    return LastStats;
}
