#include "numerics/AssocKernel.h"

#include <algorithm>
#include <array>
#include <iterator>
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
};

template <int W, bool Shifted>
void SumGroup(const double* const* Cols, std::int64_t Rows, const double* Shift, double* Sum)
{
    std::array<double, W> S{};
    std::array<double, W> O{};
    if constexpr (Shifted)
        std::copy_n(Shift, W, O.begin());
    for (std::int64_t R = 0; R < Rows; ++R)
#pragma GCC unroll 4
        for (int C = 0; C < W; ++C)
            S[C] += Shifted ? Cols[C][R] - O[C] : Cols[C][R];
    std::copy(S.begin(), S.end(), Sum);
}

template <bool Shifted>
void ColumnSumsOf(TColumns Cols, std::int64_t Rows, const double* Shift, double* Sum)
{
    constexpr int Group = 4;
    const int NrVars = static_cast<int>(Cols.size());
    for (int C = 0; C < NrVars; C += Group) {
        const double* const* G = Cols.data() + C;
        const double* O = Shifted ? Shift + C : nullptr;
        switch (std::min(Group, NrVars - C)) {
        case 1:
            SumGroup<1, Shifted>(G, Rows, O, Sum + C);
            break;
        case 2:
            SumGroup<2, Shifted>(G, Rows, O, Sum + C);
            break;
        case 3:
            SumGroup<3, Shifted>(G, Rows, O, Sum + C);
            break;
        default:
            SumGroup<4, Shifted>(G, Rows, O, Sum + C);
            break;
        }
    }
}

template <int K, class TTerm>
void AccumulateBlock(const double* const* Ptrs, std::int64_t Rows, const TPair* Pairs, double* Acc)
{
    std::array<const double*, K> X;
    std::array<const double*, K> Y;
    std::array<double, K> S;
    for (int I = 0; I < K; ++I) {
        X[I] = Ptrs[Pairs[I].B];
        Y[I] = Ptrs[Pairs[I].J];
        S[I] = Acc[I];
    }
    const TTerm Term;
    for (std::int64_t R = 0; R < Rows; ++R)
#pragma GCC unroll 8
        for (int I = 0; I < K; ++I)
            S[I] += Term(X[I][R], Y[I][R]);
    std::copy(S.begin(), S.end(), Acc);
}

// Two doubles, one per lane; the operators work lane by lane with the rounding of one double.
using TVec2 = double __attribute__((vector_size(16)));

TVec2 Swapped(TVec2 V)
{
    return __builtin_shufflevector(V, V, 1, 0);
}

// All pairs of up to four variables in one pass, each row's values prepared once, two variables
// to a vector W (an odd last one beside a 0): Term(W[g], W[h]) gives the pairs of equal lanes,
// Term(W[g], Swapped(W[h])) the others. Every lane is a sum of its own, added row by row in
// order, so the sums are those of the plain loop; with so few pairs the pass is the whole cost.
template <int NV, class TTerm, TPrep Prep>
void SmallPairSums(TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc)
{
    constexpr int NG = (NV + 1) / 2;
    const auto Lane = [&](const double* Values, int K) { return K < NV ? Values[K] : 0.0; };
    std::array<const double*, 2 * NG> X{};
    std::array<TVec2, NG> M{};
    for (int G = 0; G < NG; ++G) {
        for (int K = 2 * G; K < std::min(2 * G + 2, NV); ++K)
            X[static_cast<std::size_t>(K)] = Cols[static_cast<std::size_t>(K)];
        if constexpr (Prep != TPrep::Raw)
            M[G] = TVec2{Mean[2 * G], Lane(Mean, 2 * G + 1)};
    }
    // Straight[g][h] and Crossed[g][h], h <= g: the sums of Term(W[g], W[h]) and of
    // Term(W[g], Swapped(W[h])).
    std::array<std::array<TVec2, NG>, NG> Straight{}, Crossed{};
    const TTerm Term;
    for (std::int64_t R = 0; R < Rows; ++R) {
        std::array<TVec2, NG> W;
#pragma GCC unroll 2
        for (int G = 0; G < NG; ++G)
            W[G] = Prepare<Prep>(TVec2{X[2 * G][R], 2 * G + 1 < NV ? X[2 * G + 1][R] : 0.0}, M[G]);
#pragma GCC unroll 2
        for (int G = 0; G < NG; ++G)
#pragma GCC unroll 2
            for (int H = 0; H <= G; ++H) {
                Straight[G][H] += Term(W[G], W[H]);
                if (H < G || 2 * G + 1 < NV)
                    Crossed[G][H] += Term(W[G], Swapped(W[H]));
            }
    }
    int P = 0;
    for (int B = 0; B < NV; ++B)
        for (int J = 0; J <= B; ++J, ++P) {
            const auto& Sums = B % 2 == J % 2 ? Straight : Crossed;
            Acc[P] = Sums[B / 2][J / 2][B % 2];
        }
}

// The walkthrough's three variables a, b, d: the six pairs in three products of vectors,
// [a b]*[a b], [b d]*[a a] and [d d]*[b d], with no lane wasted and fewer shuffles than the
// general grouping needs. Summed as in SmallPairSums.
template <class TTerm, TPrep Prep>
void ThreePairSums(TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc)
{
    const double *XA = Cols[0], *XB = Cols[1], *XD = Cols[2];
    TVec2 MAB{}, MD{};
    if constexpr (Prep != TPrep::Raw) {
        MAB = TVec2{Mean[0], Mean[1]};
        MD = TVec2{Mean[2], 0};
    }
    TVec2 AABB{}, BADA{}, DBDD{};
    const TTerm Term;
    for (std::int64_t R = 0; R < Rows; ++R) {
        const TVec2 AB = Prepare<Prep>(TVec2{XA[R], XB[R]}, MAB);
        const TVec2 D0 = Prepare<Prep>(TVec2{XD[R], 0}, MD);
        const TVec2 BD = __builtin_shufflevector(AB, D0, 1, 2);
        AABB += Term(AB, AB);
        BADA += Term(BD, __builtin_shufflevector(AB, AB, 0, 0));
        DBDD += Term(__builtin_shufflevector(D0, D0, 0, 0), BD);
    }
    const double Sums[] = {AABB[0], BADA[0], AABB[1], BADA[1], DBDD[0], DBDD[1]};
    std::copy(std::begin(Sums), std::end(Sums), Acc);
}

template <class TTerm, TPrep Prep>
void SmallPairSumsFor(TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc)
{
    switch (Cols.size()) {
    case 1:
        return SmallPairSums<1, TTerm, Prep>(Cols, Rows, Mean, Acc);
    case 2:
        return SmallPairSums<2, TTerm, Prep>(Cols, Rows, Mean, Acc);
    case 3:
        return ThreePairSums<TTerm, Prep>(Cols, Rows, Mean, Acc);
    default:
        return SmallPairSums<4, TTerm, Prep>(Cols, Rows, Mean, Acc);
    }
}

using TBlockFn = void (*)(const double* const*, std::int64_t, const TPair*, double*);

template <class TTerm, int... K>
constexpr std::array<TBlockFn, sizeof...(K)> MakeBlockTable(std::integer_sequence<int, K...>)
{
    return {&AccumulateBlock<K + 1, TTerm>...};
}

template <class TTerm>
constexpr auto BlockTable = MakeBlockTable<TTerm>(std::make_integer_sequence<int, MaxBlock>());

// Rows per chunk: all columns of a chunk stay in the second-level cache while every pair
// block passes over them.
std::int64_t ChunkRows(std::size_t NrVars)
{
    constexpr std::int64_t CacheValues = 64 * 1024;
    return std::clamp(CacheValues / static_cast<std::int64_t>(NrVars), std::int64_t{256},
                      std::int64_t{8192});
}

// Many variables: chunk by chunk, the prepared values of every variable go to scratch (raw
// values are used in place), then each block of up to MaxBlock pairs passes over them.
template <class TTerm, TPrep Prep>
void ChunkedPairSums(TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc)
{
    const std::size_t NrVars = Cols.size();
    std::vector<TPair> Pairs;
    Pairs.reserve(NrVars * (NrVars + 1) / 2);
    for (int B = 0; B < static_cast<int>(NrVars); ++B)
        for (int J = 0; J <= B; ++J)
            Pairs.push_back({B, J});
    const std::int64_t Chunk = std::min(ChunkRows(NrVars), Rows);
    constexpr bool InPlace = Prep == TPrep::Raw;
    std::vector<double> Scratch(InPlace ? 0 : NrVars * static_cast<std::size_t>(Chunk));
    std::vector<const double*> Ptrs(NrVars);
    for (std::int64_t R0 = 0; R0 < Rows; R0 += Chunk) {
        const std::int64_t Len = std::min(Chunk, Rows - R0);
        for (std::size_t K = 0; K < NrVars; ++K) {
            const double* In = Cols[K] + R0;
            if constexpr (InPlace) {
                Ptrs[K] = In;
            } else {
                double* Out = Scratch.data() + K * static_cast<std::size_t>(Chunk);
                const double M = Mean[K];
                for (std::int64_t R = 0; R < Len; ++R)
                    Out[R] = Prepare<Prep>(In[R], M);
                Ptrs[K] = Out;
            }
        }
        for (std::size_t P = 0; P < Pairs.size(); P += MaxBlock) {
            const std::size_t K = std::min<std::size_t>(MaxBlock, Pairs.size() - P);
            BlockTable<TTerm>[K - 1](Ptrs.data(), Len, Pairs.data() + P, Acc + P);
        }
    }
}

} // namespace

void ColumnSums(TColumns Cols, std::int64_t Rows, const double* Shift, double* Sum)
{
    if (Shift)
        ColumnSumsOf<true>(Cols, Rows, Shift, Sum);
    else
        ColumnSumsOf<false>(Cols, Rows, nullptr, Sum);
}

void PairSums(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc)
{
    std::fill_n(Acc, Cols.size() * (Cols.size() + 1) / 2, 0.0);
    ForMode(Mode, [&]<class TTerm, TPrep Prep>() {
        if (Cols.size() <= HandfulOfVars)
            SmallPairSumsFor<TTerm, Prep>(Cols, Rows, Mean, Acc);
        else
            ChunkedPairSums<TTerm, Prep>(Cols, Rows, Mean, Acc);
    });
}
