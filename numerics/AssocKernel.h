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

// The term of one row for a pair of variables, from their prepared values; lane by lane on
// vectors of doubles too.
struct TProductTerm {
    template <class T> T operator()(T X, T Y) const { return X * Y; }
};
struct TSquaredDiffTerm {
    template <class T> T operator()(T X, T Y) const { return (X - Y) * (X - Y); }
};

// How a value enters the terms: as it is, or less its mean.
enum class TPrep { Raw, Centred };

template <TPrep Prep, class T> T Prepare(T X, T Mean)
{
    if constexpr (Prep == TPrep::Raw)
        return X;
    else
        return X - Mean;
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
    case 2:
    case 3:
        Fn.template operator()<TProductTerm, TPrep::Centred>();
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

// The divisor of the correlation modes for variables with variances VarB and VarJ. The product
// of the roots neither overflows nor underflows wherever the correlation can be represented.
// Being the same for every row, it divides the pair's sum instead of each of its terms: the same
// quotient, with the pair's sum formed as in Mode 1.
inline double CorrelationDivisor(double VarJ, double VarB)
{
    const double D = std::sqrt(VarJ) * std::sqrt(VarB);
    return D == 0 ? 1e-38 : D;
}

// Per variable k, over the rows in order from 0: the sum of x - Shift[k], or of x where Shift is
// null (a subtraction of 0 would still lengthen every step of the sum).
void ColumnSums(TColumns Cols, std::int64_t Rows, const double* Shift, double* Sum);

// Into Acc, the per-pair sums of Mode's term for every pair (b, j), j <= b, in the order
// b = 1..nv, j = 1..b; Mean is used by the centred modes only. Each sum starts at 0 and runs
// over the rows in order. Works on any number of rows in cache-sized chunks.
void PairSums(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean, double* Acc);
