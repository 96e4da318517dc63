#pragma once
// Principal components of a block of a TMatrix: the association matrix of the selected columns
// (variables) over the selected rows (observations), its eigen-decomposition by the cyclic
// Jacobi method, and the eigenpairs sorted by decreasing eigenvalue.
//
// The results of the last decomposition are kept process-wide until program end and are read
// element by element through EigResult. Only one computation may run at a time; all of them
// poll ProcessAborted and advance ProgressCount (common/Progress.h).

#include "numerics/ZYL_matrix.h"

// The largest order CalcEigVec accepts.
constexpr int MaxEigenOrder = 10000;

// Writes the nv x nv association matrix (nv = HiCol - LoCol + 1) of columns LoCol..HiCol over
// rows LoRow..HiRow of Data into elements 1..nv of Dest, by Mode:
//   0  sum of xb*xj / (n-1)                                raw cross products
//   1  sum of (xb-mean b)(xj-mean j) / (n-1)               covariance
//   2  (sum of (xb-mean b)(xj-mean j)) / D / (n-1), D = sqrt(var j) * sqrt(var b), 1e-38 for
//      D = 0, diagonal exactly 1.0                         correlation
//   3  the mode-2 value squared, diagonal not forced       squared correlation
//   4  sum of (xb-xj)^2 / (n-1)
//   any other: 0.
// Mean = sum of x / n; in modes 2 and 3 it is taken relative to the first value and the variance
// is the sum of squared deviations from it over n-1, so a constant column has exactly variance 0
// and correlations 0, whatever its value. D, the same for all rows, divides the pair's sum. Cells
// of Data outside the matrix read as 0. False, with nothing written, when Dest is smaller than nv x
// nv or there are fewer than two observations; False after an abort, and False when an entry is not
// a finite number (NaN or infinity in the data, or sums that overflow), with the entries written.
bool CalcCovar(const TMatrix& Data, TMatrix& Dest, int LoCol, int HiCol, int LoRow, int HiRow,
               int Mode);

// Decomposes the symmetric matrix A (order n = A.NrOfColumns) into the unsorted eigenvalues and
// orthonormal eigenvectors of the process-wide results. Reads the diagonal and the elements
// above it, and leaves the latter changed (zero or nearly so). False when n > MaxEigenOrder
// (results unchanged), when 100 passes do not converge, when aborted, or when an eigenvalue or
// eigenvector component is not a finite number (from NaN or infinity in A, or an overflow); the
// results then hold what the iteration left.
// Raises EZYLMath2Error when the result arrays cannot be allocated.
bool CalcEigVec(TMatrix& A);

// CalcCovar into a temporary matrix, CalcEigVec on it, then, if NormEigVals, every eigenvalue
// divided by the sum of their absolute values, and the eigenpairs sorted by decreasing
// eigenvalue (values <= 0 keep their order at the end). False when a step failed; the results
// then hold whatever the decomposition left, or the previous ones when it did not run.
bool CalcPrincComp(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow, int Mode,
                   bool NormEigVals);
bool CalcPrincCompNorm(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow, int Mode);

// CompIdx 0: the eigenvalue of eigenvector VecIdx; 1..n: its component CompIdx. 0 before the
// first decomposition and for indices outside 1..n (VecIdx) or 0..n (CompIdx).
double EigResult(int VecIdx, int CompIdx);

// The order of the last decomposed matrix; 0 before the first.
int EigenWidth();

// What the last iteration did, for tuning and benchmarks: passes run (the last one found
// nothing left or hit the limit) and rotations applied.
struct TJacobiStats {
    int Passes = 0;
    long long Rotations = 0;
};
TJacobiStats LastJacobiStats();
