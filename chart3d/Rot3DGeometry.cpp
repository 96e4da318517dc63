#include "chart3d/Rot3DGeometry.h"

#include "common/CheckedInt.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Radians(double Degrees)
{
    return Degrees * std::numbers::pi / 180;
}

// Rows of expressions with the first two columns in the left-handed order; the right-handed
// axes take them swapped, which mirrors the picture.
TRotMatrix Scaled(const double (&E)[3][3], TAxDir AxDir)
{
    const int C1 = AxDir == adRightHanded ? 1 : 0;
    const int C2 = 1 - C1;
    TRotMatrix M{};
    for (int R = 0; R < 3; ++R) {
        M[R][C1] = CheckedRound(RotMatScale * E[R][0]);
        M[R][C2] = CheckedRound(RotMatScale * E[R][1]);
        M[R][2] = CheckedRound(RotMatScale * E[R][2]);
    }
    return M;
}

} // namespace

TRotMatrix RotMatrixTwoAngles(double AngleX, double AngleZ, TAxDir AxDir)
{
    const double SX = std::sin(Radians(AngleX)), CX = std::cos(Radians(AngleX));
    const double SZ = std::sin(Radians(AngleZ)), CZ = std::cos(Radians(AngleZ));
    const double E[3][3] = {{CZ, -SZ, 0}, {CX * SZ, CX * CZ, -SX}, {SX * SZ, SX * CZ, CX}};
    return Scaled(E, AxDir);
}

TRotMatrix RotMatrixThreeAngles(double AngleX, double AngleY, double AngleZ, TAxDir AxDir)
{
    const double SX = std::sin(Radians(AngleX)), CX = std::cos(Radians(AngleX));
    const double SY = std::sin(Radians(AngleY)), CY = std::cos(Radians(AngleY));
    const double SZ = std::sin(Radians(AngleZ)), CZ = std::cos(Radians(AngleZ));
    const double E[3][3] = {
        {CY * CZ, SX * SY * CZ - CX * SZ, CX * SY * CZ + SX * SZ},
        {CY * SZ, SX * SY * SZ + CX * CZ, CX * SY * SZ - SX * CZ},
        {-SY, SX * CY, CX * CY},
    };
    return Scaled(E, AxDir);
}

TDivider::TDivider(std::int32_t Divisor) : FDivisor(Divisor)
{
    if (Divisor < 1)
        throw EDivByZero();
    // With L = ceil(log2 Divisor) and M = floor(2^(31+L) / Divisor) + 1, M * A / 2^(31+L)
    // exceeds A / Divisor by less than 1 / Divisor for every A < 2^31, so its floor is the
    // quotient; M < 2^32 keeps M * A below 2^63.
    int L = 0;
    while ((std::uint64_t{1} << L) < static_cast<std::uint64_t>(Divisor))
        ++L;
    FShift = 31 + L;
    FMultiplier = (std::uint64_t{1} << FShift) / static_cast<std::uint64_t>(Divisor) + 1;
}

TModelPoint CornerSigns(int Corner)
{
    return {Corner & 4 ? 1 : -1, Corner & 2 ? 1 : -1, Corner & 1 ? 1 : -1};
}

TCubeCorners CubeCorners(std::int32_t Half)
{
    TCubeCorners C;
    for (int I = 0; I < 8; ++I) {
        const TModelPoint S = CornerSigns(I);
        C[I] = {CheckedMul(S.X, Half), CheckedMul(S.Y, Half), CheckedMul(S.Z, Half)};
    }
    return C;
}
