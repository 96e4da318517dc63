#include "chart3d/Rot3DGeometry.h"

#include "common/CheckedInt.h"

#include <algorithm>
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

namespace {

std::int32_t Row(const std::array<std::int32_t, 3>& R, std::int32_t X, std::int32_t Y,
                 std::int32_t Z)
{
    return CheckedAdd(CheckedAdd(CheckedMul(R[0], X), CheckedMul(R[1], Y)), CheckedMul(R[2], Z));
}

} // namespace

TPoint TProjection::Project(std::int32_t X, std::int32_t Y, std::int32_t Z) const
{
    return {CheckedAdd(CentX, CheckedDiv(Row(M[0], X, Y, Z), MagDiv)),
            CheckedAdd(CentY, CheckedDiv(Row(M[1], X, Y, Z), MagDiv))};
}

std::int32_t TProjection::Depth(std::int32_t X, std::int32_t Y, std::int32_t Z) const
{
    return Row(M[2], X, Y, Z);
}

void ClampCoords(int& X, int& Y)
{
    X = std::clamp(X, -ScreenClamp, ScreenClamp);
    Y = std::clamp(Y, -ScreenClamp, ScreenClamp);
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
