#pragma once
// The arithmetic of the association modes, shared by the bounds-tolerant path of CalcCovar and
// by the fast kernels below, so both form every sum from the same terms in the same row order
// and give bit-identical results.

#include <cmath>
#include <cstdint>
#include <vector>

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

// The divisor of the correlation modes for variables with variances VarB and VarJ.
inline double CorrelationDivisor(double VarJ, double VarB)
{
    const double D = std::sqrt(VarJ * VarB);
    return D == 0 ? 1e-38 : D;
}

// Column sums and sums of squares, each formed over the rows in order. Cols[k] points to the
// first of Rows contiguous values of variable k.
void ColumnSums(const std::vector<const double*>& Cols, std::int64_t Rows, double* Sum,
                double* SumSq);

// The per-pair sums of Mode's term for every pair (b, j), j <= b, in the order b = 1..nv,
// j = 1..b; Mean and Var are used by the centred modes only. Each sum starts at 0 and runs over
// the rows in order. Works on any number of rows in cache-sized chunks.
std::vector<double> PairSums(int Mode, const std::vector<const double*>& Cols, std::int64_t Rows,
                             const std::vector<double>& Mean, const std::vector<double>& Var);
