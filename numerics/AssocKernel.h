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

// Per-call scratch of one value per variable or per pair of variables; inline, so allocation
// free, for up to InlineVars variables.
constexpr std::size_t InlineVars = 8;
template <class T> using TPerVar = TSmallArray<T, InlineVars>;
template <class T> using TPerPair = TSmallArray<T, InlineVars*(InlineVars + 1) / 2>;

// Terms of one row for a pair of variables. Covariance-like modes get centred values.
struct TProductTerm {
    double operator()(double X, double Y, double) const { return X * Y; }
};
struct TScaledProductTerm {
    double operator()(double X, double Y, double D) const { return X * Y / D; }
};
struct TSquaredDiffTerm {
    double operator()(double X, double Y, double) const { return (X - Y) * (X - Y); }
};

// Modes 1 to 3 work on values minus their column mean.
inline bool IsCentredMode(int Mode)
{
    return Mode >= 1 && Mode <= 3;
}

// The correlation modes measure a variable from its first value, so that a constant variable
// gets exactly that value as its mean and 0 as its deviations.
inline bool IsShiftedMode(int Mode)
{
    return Mode == 2 || Mode == 3;
}

// The divisor of the correlation modes for variables with variances VarB and VarJ. The product
// of the roots neither overflows nor underflows wherever the correlation can be represented.
inline double CorrelationDivisor(double VarJ, double VarB)
{
    const double D = std::sqrt(VarJ) * std::sqrt(VarB);
    return D == 0 ? 1e-38 : D;
}

// Per variable k, over the rows in order from 0: the sum of x - Offset[k], or of its square.
void ColumnSums(TColumns Cols, std::int64_t Rows, const double* Offset, bool Squared, double* Sum);

// Into Acc, the per-pair sums of Mode's term for every pair (b, j), j <= b, in the order
// b = 1..nv, j = 1..b; Mean and Var are used by the centred modes only. Each sum starts at 0 and
// runs over the rows in order. Works on any number of rows in cache-sized chunks.
void PairSums(int Mode, TColumns Cols, std::int64_t Rows, const double* Mean, const double* Var,
              double* Acc);
