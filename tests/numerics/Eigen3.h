#pragma once
// An independent eigen solver to hold the library's results against.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

using TVec3 = std::array<double, 3>;

// An independent solver for symmetric 3 x 3 matrices: eigenvalues from the trigonometric
// solution of the characteristic cubic, each eigenvector as the largest cross product of two
// rows of A - lambda I.
struct TEigen3 {
    TVec3 Values;
    std::array<TVec3, 3> Vectors;
};

inline TVec3 Cross(const TVec3& A, const TVec3& B)
{
    return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
}

inline TEigen3 SolveSymmetric3(const double (&A)[3][3])
{
    const double Q = (A[0][0] + A[1][1] + A[2][2]) / 3;
    const double P1 = A[0][1] * A[0][1] + A[0][2] * A[0][2] + A[1][2] * A[1][2];
    double P2 = 2 * P1;
    for (int I = 0; I < 3; ++I)
        P2 += (A[I][I] - Q) * (A[I][I] - Q);
    const double P = std::sqrt(P2 / 6);
    double B[3][3];
    for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J)
            B[I][J] = (A[I][J] - (I == J ? Q : 0)) / P;
    const double DetB = B[0][0] * (B[1][1] * B[2][2] - B[1][2] * B[2][1]) -
                        B[0][1] * (B[1][0] * B[2][2] - B[1][2] * B[2][0]) +
                        B[0][2] * (B[1][0] * B[2][1] - B[1][1] * B[2][0]);
    const double Phi = std::acos(std::clamp(DetB / 2, -1.0, 1.0)) / 3;
    TEigen3 E;
    E.Values = {Q + 2 * P * std::cos(Phi), 0, Q + 2 * P * std::cos(Phi + 2 * std::numbers::pi / 3)};
    E.Values[1] = 3 * Q - E.Values[0] - E.Values[2];
    for (int K = 0; K < 3; ++K) {
        TVec3 Row[3];
        for (int I = 0; I < 3; ++I)
            Row[I] = {A[I][0], A[I][1], A[I][2]};
        for (int I = 0; I < 3; ++I)
            Row[I][I] -= E.Values[K];
        TVec3 Best{};
        double BestLen = -1;
        for (const auto& [I, J] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
            const TVec3 V = Cross(Row[I], Row[J]);
            const double Len = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
            if (Len > BestLen) {
                BestLen = Len;
                Best = {V[0] / Len, V[1] / Len, V[2] / Len};
            }
        }
        E.Vectors[K] = Best;
    }
    return E;
}
