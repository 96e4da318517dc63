#include "numerics/AssocKernel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// Speed comes from keeping several independent sums in flight: a single running sum is bound by
// the latency of one addition per row, while up to eight sums of different pairs (or columns)
// fill the floating-point units. Each sum still adds its rows one by one in order, so the
// results are exactly those of the plain loop.

namespace {

constexpr int MaxBlock = 8;

struct TPair {
    int B;
    int J;
    double D;
};

template <int W, bool Squared>
void SumGroup(const double* const* Cols, std::int64_t Rows, const double* Offset, double* Sum)
{
    std::array<double, W> S{};
    std::array<double, W> O;
    std::copy_n(Offset, W, O.begin());
    for (std::int64_t R = 0; R < Rows; ++R)
#pragma GCC unroll 4
        for (int C = 0; C < W; ++C) {
            const double X = Cols[C][R] - O[C];
            S[C] += Squared ? X * X : X;
        }
    std::copy(S.begin(), S.end(), Sum);
}

template <bool Squared>
void ColumnSumsOf(TColumns Cols, std::int64_t Rows, const double* Offset, double* Sum)
{
    constexpr int Group = 4;
    const int NrVars = static_cast<int>(Cols.size());
    for (int C = 0; C < NrVars; C += Group) {
        const double* const* G = Cols.data() + C;
        switch (std::min(Group, NrVars - C)) {
        case 1:
            SumGroup<1, Squared>(G, Rows, Offset + C, Sum + C);
            break;
        case 2:
            SumGroup<2, Squared>(G, Rows, Offset + C, Sum + C);
            break;
        case 3:
            SumGroup<3, Squared>(G, Rows, Offset + C, Sum + C);
            break;
        default:
            SumGroup<4, Squared>(G, Rows, Offset + C, Sum + C);
            break;
        }
    }
}

template <int K, class TTerm>
void AccumulateBlock(const double* const* Ptrs, std::int64_t Rows, const TPair* Pairs, double* Acc)
{
    std::array<const double*, K> X;
    std::array<const double*, K> Y;
    std::array<double, K> D;
    std::array<double, K> S;
    for (int I = 0; I < K; ++I) {
        X[I] = Ptrs[Pairs[I].B];
        Y[I] = Ptrs[Pairs[I].J];
        D[I] = Pairs[I].D;
        S[I] = Acc[I];
    }
    const TTerm Term;
    for (std::int64_t R = 0; R < Rows; ++R)
#pragma GCC unroll 8
        for (int I = 0; I < K; ++I)
            S[I] += Term(X[I][R], Y[I][R], D[I]);
    std::copy(S.begin(), S.end(), Acc);
}

// All pairs of up to four variables in one pass, each row's values centred once: with so few
// pairs the pass over the rows is the whole cost.
template <int NV, class TTerm, bool Centred>
void SmallPairSums(TColumns Cols, std::int64_t Rows, const double* Mean, const TPair* Pairs,
                   double* Acc)
{
    constexpr int NP = NV * (NV + 1) / 2;
    std::array<const double*, NV> X;
    std::array<double, NV> M{};
    for (int K = 0; K < NV; ++K) {
        X[K] = Cols[static_cast<std::size_t>(K)];
        if (Centred)
            M[K] = Mean[K];
    }
    std::array<double, NP> D;
    std::array<double, NP> S{};
    for (int P = 0; P < NP; ++P)
        D[P] = Pairs[P].D;
    const TTerm Term;
    for (std::int64_t R = 0; R < Rows; ++R) {
        std::array<double, NV> V;
#pragma GCC unroll 4
        for (int K = 0; K < NV; ++K)
            V[K] = Centred ? X[K][R] - M[K] : X[K][R];
        int P = 0;
#pragma GCC unroll 4
        for (int B = 0; B < NV; ++B)
#pragma GCC unroll 4
            for (int J = 0; J <= B; ++J, ++P)
                S[P] += Term(V[B], V[J], D[P]);
    }
    std::copy(S.begin(), S.end(), Acc);
}

template <class TTerm, bool Centred>
void SmallPairSumsFor(TColumns Cols, std::int64_t Rows, const double* Mean, const TPair* Pairs,
                      double* Acc)
{
    switch (Cols.size()) {
    case 1:
        return SmallPairSums<1, TTerm, Centred>(Cols, Rows, Mean, Pairs, Acc);
    case 2:
        return SmallPairSums<2, TTerm, Centred>(Cols, Rows, Mean, Pairs, Acc);
    case 3:
        return SmallPairSums<3, TTerm, Centred>(Cols, Rows, Mean, Pairs, Acc);
    default:
        return SmallPairSums<4, TTerm, Centred>(Cols, Rows, Mean, Pairs, Acc);
    }
}

void SmallPairSumsForMode(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean,
                          const TPair* Pairs, double* Acc)
{
    if (Mode == 0)
        SmallPairSumsFor<TProductTerm, false>(Cols, Rows, Mean, Pairs, Acc);
    else if (Mode == 1)
        SmallPairSumsFor<TProductTerm, true>(Cols, Rows, Mean, Pairs, Acc);
    else if (Mode == 4)
        SmallPairSumsFor<TSquaredDiffTerm, false>(Cols, Rows, Mean, Pairs, Acc);
    else
        SmallPairSumsFor<TScaledProductTerm, true>(Cols, Rows, Mean, Pairs, Acc);
}

constexpr std::size_t MaxSmallVars = 4;

using TBlockFn = void (*)(const double* const*, std::int64_t, const TPair*, double*);

template <class TTerm, int... K>
constexpr std::array<TBlockFn, sizeof...(K)> MakeBlockTable(std::integer_sequence<int, K...>)
{
    return {&AccumulateBlock<K + 1, TTerm>...};
}

template <class TTerm>
constexpr auto BlockTable = MakeBlockTable<TTerm>(std::make_integer_sequence<int, MaxBlock>());

const TBlockFn* BlockTableFor(int Mode)
{
    if (Mode == 2 || Mode == 3)
        return BlockTable<TScaledProductTerm>.data();
    if (Mode == 4)
        return BlockTable<TSquaredDiffTerm>.data();
    return BlockTable<TProductTerm>.data();
}

// Rows per chunk: all columns of a chunk stay in the second-level cache while every pair
// block passes over them.
std::int64_t ChunkRows(std::size_t NrVars)
{
    constexpr std::int64_t CacheValues = 64 * 1024;
    return std::clamp(CacheValues / static_cast<std::int64_t>(NrVars), std::int64_t{256},
                      std::int64_t{8192});
}

} // namespace

void ColumnSums(TColumns Cols, std::int64_t Rows, const double* Offset, bool Squared, double* Sum)
{
    if (Squared)
        ColumnSumsOf<true>(Cols, Rows, Offset, Sum);
    else
        ColumnSumsOf<false>(Cols, Rows, Offset, Sum);
}

void PairSums(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean, const double* Var,
              double* Acc)
{
    const std::size_t NrVars = Cols.size();
    const bool Centred = IsCentredMode(Mode);
    const bool Scaled = Mode == 2 || Mode == 3;
    TPerPair<TPair> Pairs(NrVars * (NrVars + 1) / 2);
    std::size_t P = 0;
    for (int B = 0; B < static_cast<int>(NrVars); ++B)
        for (int J = 0; J <= B; ++J)
            Pairs[P++] = {B, J, Scaled ? CorrelationDivisor(Var[J], Var[B]) : 0.0};
    std::fill_n(Acc, Pairs.size(), 0.0);
    if (NrVars <= MaxSmallVars) {
        SmallPairSumsForMode(Mode, Cols, Rows, Mean, Pairs.data(), Acc);
        return;
    }

    const TBlockFn* Table = BlockTableFor(Mode);
    const std::int64_t Chunk = std::min(ChunkRows(NrVars), Rows);
    std::vector<double> Scratch(Centred ? NrVars * static_cast<std::size_t>(Chunk) : 0);
    std::vector<const double*> Ptrs(NrVars);
    for (std::int64_t R0 = 0; R0 < Rows; R0 += Chunk) {
        const std::int64_t Len = std::min(Chunk, Rows - R0);
        for (std::size_t K = 0; K < NrVars; ++K) {
            if (Centred) {
                double* Out = Scratch.data() + K * static_cast<std::size_t>(Chunk);
                const double* In = Cols[K] + R0;
                const double M = Mean[K];
                for (std::int64_t R = 0; R < Len; ++R)
                    Out[R] = In[R] - M;
                Ptrs[K] = Out;
            } else {
                Ptrs[K] = Cols[K] + R0;
            }
        }
        for (std::size_t P = 0; P < Pairs.size(); P += MaxBlock) {
            const std::size_t K = std::min<std::size_t>(MaxBlock, Pairs.size() - P);
            Table[K - 1](Ptrs.data(), Len, Pairs.data() + P, Acc + P);
        }
    }
}
