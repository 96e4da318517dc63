#pragma once
// Deterministic data for the numerics tests.

#include "numerics/ZYL_matrix.h"

#include <cstdint>
#include <vector>

// Uniform values in [0, 1) from a fixed 64-bit linear congruential sequence.
class TTestRandom {
public:
    explicit TTestRandom(std::uint64_t Seed) : FState(Seed) {}
    double Next()
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(FState >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t FState;
};

// Fills Cols x Rows with uniform values in [-Spread, Spread) plus a per-column offset.
inline void FillRandom(TMatrix& M, int Cols, int Rows, std::uint64_t Seed, double Spread = 1)
{
    TTestRandom Rnd(Seed);
    M.Resize(Cols, Rows);
    for (int C = 1; C <= Cols; ++C)
        for (int R = 1; R <= Rows; ++R)
            M.SetElem(C, R, C + Spread * (2 * Rnd.Next() - 1));
}

// A crescent of 200 points: an arc in x/y bent up in z, with noise, so that the three
// principal axes are well separated.
inline void FillCrescent(TMatrix& M, std::uint64_t Seed = 7)
{
    TTestRandom Rnd(Seed);
    M.Resize(3, 200);
    for (int R = 1; R <= 200; ++R) {
        const double Phi = 3.14159265358979 * Rnd.Next();
        const double Radius = 1 + 0.25 * (Rnd.Next() - 0.5);
        M.SetElem(1, R, 2 * Radius * __builtin_cos(Phi));
        M.SetElem(2, R, Radius * __builtin_sin(Phi));
        M.SetElem(3, R, 0.3 * (Rnd.Next() - 0.5) + 0.2 * M.Elem(1, R));
    }
}

// A square matrix given row by row.
inline void SetSquare(TMatrix& M, const std::vector<std::vector<double>>& Rows)
{
    const int N = static_cast<int>(Rows.size());
    M.Resize(N, N);
    for (int R = 1; R <= N; ++R)
        for (int C = 1; C <= N; ++C)
            M.SetElem(C, R, Rows[R - 1][C - 1]);
}
