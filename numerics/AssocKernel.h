#pragma once
// The arithmetic of the association modes, shared by the bounds-tolerant path of CalcCovar and
// by the fast kernels below, so both form every sum from the same terms in the same row order
// and give bit-identical results.

#include "numerics/SmallArray.h"

#include <cmath>
#include <cstdint>
#include <span>

// Row 1 of each selected variable; the rows of a variable follow contiguously.
using TColumns = std::span<const double* const>;

// A handful of variables: their pairs are all summed in one pass over the rows, and a
// computation with them allocates nothing.
constexpr std::size_t HandfulOfVars = 4;
// Per-call scratch of one value per variable or per pair of variables.
template <class T> using TPerVar = TSmallArray<T, HandfulOfVars>;
template <class T> using TPerPair = TSmallArray<T, HandfulOfVars*(HandfulOfVars + 1) / 2>;

// The term of one row for a pair of variables, from their prepared values.
// Lane by lane on vectors of doubles too.
struct TProductTerm {
    template <class T> T operator()(T X, T Y) const { return X * Y; }
};
struct TSquaredDiffTerm {
    template <class T> T operator()(T X, T Y) const { return (X - Y) * (X - Y); }
};

// How a value enters the terms: as it is, less its mean, or less its mean times its variable's
// scale.
enum class TPrep { Raw, Centred, Standardised };

template <TPrep Prep, class T> T Prepare(T X, T Mean, T Scale)
{
    if constexpr (Prep == TPrep::Raw)
        return X;
    else if constexpr (Prep == TPrep::Centred)
        return X - Mean;
    else
        return (X - Mean) * Scale;
}

// Calls Fn.template operator()<TTerm, Prep>() with the term and the preparation of Mode; does
// nothing for a mode outside 0..4, whose entries are all 0.
template <class TFn> void ForMode(int Mode, TFn&& Fn)
{
    switch (Mode) {
    case 0:
        Fn.template operator()<TProductTerm, TPrep::Raw>();
        break;
    case 1:
        Fn.template operator()<TProductTerm, TPrep::Centred>();
        break;
    case 2:
    case 3:
        Fn.template operator()<TProductTerm, TPrep::Standardised>();
        break;
    case 4:
        Fn.template operator()<TSquaredDiffTerm, TPrep::Raw>();
        break;
    default:
        break;
    }
}

// Modes 1 to 3 work on values minus their column mean.
inline bool IsCentredMode(int Mode)
{
    return Mode >= 1 && Mode <= 3;
}

// The correlation modes measure a variable from its first value, so that a constant variable
// gets exactly that value as its mean and 0 as its deviations.
inline bool IsCorrelationMode(int Mode)
{
    return Mode == 2 || Mode == 3;
}

// The correlation modes divide each product of deviations by D = sqrt(var b) * sqrt(var j).
// Scaling every deviation by 1/sqrt(var) instead gives the same quotient with no product that
// could overflow or underflow, and costs a multiplication per value, not a division per pair.
// A variable of variance 0 has no deviations that count; its scale 0 gives it the 0 entries
// that the divisor 1e-38 for D = 0 is there for.
inline double CorrelationScale(double Var)
{
    return Var == 0 ? 0.0 : 1 / std::sqrt(Var);
}

// What ColumnSums adds up for a value x of variable k.
enum class TColumnSum {
    Value,           // x
    Shifted,         // x - Offset[k]
    SquaredDeviation // (x - Offset[k])^2
};

// Per variable k, over the rows in order from 0, the sum of Kind; Offset is not read for Value.
void ColumnSums(TColumns Cols, std::int64_t Rows, TColumnSum Kind, const double* Offset,
                double* Sum);

// Into Acc, the per-pair sums of Mode's term for every pair (b, j), j <= b, in the order
// b = 1..nv, j = 1..b; Mean and Scale are used by the modes whose values need them. Each sum
// starts at 0 and runs over the rows in order. Works on any number of rows in cache-sized
// chunks.
void PairSums(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean, const double* Scale,
              double* Acc);
