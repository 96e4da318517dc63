#pragma once
// View geometry of the 3-D chart: the integer rotation matrix (scaled by 1000) built from the
// view angles, the projection of model points to bitmap pixels, and the bounding cube. All
// integer arithmetic is checked; an overflow raises EIntOverflow instead of wrapping.

#include "chart3d/Rot3DTypes.h"
#include "common/CheckedInt.h"
#include "common/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

constexpr int RotMatScale = 1000;
constexpr double MagNumerator = 4000;
constexpr double MagLow = 0.1;
constexpr double MagHigh = 5.0;
constexpr int SizeLimit = 4000; // of the cube edge and of the axes
constexpr int ScreenClamp = 30000;

// Row-major, 0-based: Rows[0] gives screen x, Rows[1] screen y, Rows[2] the depth.
using TRotMatrix = std::array<std::array<std::int32_t, 3>, 3>;

// A turn about Z by AngleZ, then a tilt about X by AngleX (degrees).
TRotMatrix RotMatrixTwoAngles(double AngleX, double AngleZ, TAxDir AxDir);
// Turns about Z, Y and X applied to a point in the order X, Y, Z (degrees).
TRotMatrix RotMatrixThreeAngles(double AngleX, double AngleY, double AngleZ, TAxDir AxDir);

struct TModelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
};

// Integer division truncating toward zero by a fixed positive divisor, as a multiply and a
// shift (Granlund and Montgomery): exact for every 32-bit dividend, and far quicker than a
// hardware division, whose latency would dominate projecting a display list.
class TDivider {
public:
    // Divisor below 1 raises EDivByZero.
    explicit TDivider(std::int32_t Divisor);

    std::int32_t Divide(std::int32_t N) const
    {
        if (N == INT32_MIN) // the one magnitude beyond 31 bits
            return CheckedDiv(N, FDivisor);
        return DivideInRange(N);
    }
    // Divide for N other than INT32_MIN. The shifted product is the floor of N / Divisor, less
    // one for a negative N (the multiplier is slightly too large); adding one there truncates.
    std::int32_t DivideInRange(std::int32_t N) const
    {
        const std::int64_t P = std::int64_t{N} * static_cast<std::int64_t>(FMultiplier);
        return static_cast<std::int32_t>(P >> FShift) + (N < 0);
    }
    std::int32_t Divisor() const { return FDivisor; }

private:
    std::int32_t FDivisor;
    std::uint64_t FMultiplier;
    int FShift;
};

// The matrix, the magnification divisor and the screen position of the model origin: all a
// projection needs. Inline: a repaint projects every display-list entry.
struct TProjection {
    TProjection(const TRotMatrix& Matrix, std::int32_t MagDiv, std::int32_t CentX,
                std::int32_t CentY)
        : M(Matrix), Div(MagDiv), CentX(CentX), CentY(CentY),
          FReach(std::min(Reach(M[0], CentX), Reach(M[1], CentY)))
    {}

    const TRotMatrix M;
    TDivider Div;
    std::int32_t CentX;
    std::int32_t CentY;

    // Divisions truncate toward zero.
    TPoint Project(std::int32_t X, std::int32_t Y, std::int32_t Z) const
    {
        if (Within(X) && Within(Y) && Within(Z)) {
            // No step can overflow (see Reach): the checks would never fire.
            return {CentX + Div.DivideInRange(RowUnchecked(M[0], X, Y, Z)),
                    CentY + Div.DivideInRange(RowUnchecked(M[1], X, Y, Z))};
        }
        return ProjectChecked(X, Y, Z);
    }
    TPoint Project(const TModelPoint& P) const { return Project(P.X, P.Y, P.Z); }
    // Larger is farther from the viewer.
    std::int32_t Depth(std::int32_t X, std::int32_t Y, std::int32_t Z) const
    {
        return Row(M[2], X, Y, Z);
    }

private:
    using TRow = std::array<std::int32_t, 3>;

    // The largest coordinate magnitude R for which |m0| R + |m1| R + |m2| R + |Cent| fits in 32
    // bits: then every product, partial sum, quotient and the final sum of a screen row fit.
    static std::int32_t Reach(const TRow& R, std::int32_t Cent)
    {
        const auto Abs = [](std::int64_t V) { return V < 0 ? -V : V; };
        const std::int64_t Sum = Abs(R[0]) + Abs(R[1]) + Abs(R[2]);
        const std::int64_t Room = std::max<std::int64_t>(0, INT32_MAX - Abs(Cent));
        return Sum == 0 ? INT32_MAX : static_cast<std::int32_t>(Room / Sum);
    }
    bool Within(std::int32_t V) const
    {
        const auto R = static_cast<std::uint32_t>(FReach);
        return static_cast<std::uint32_t>(V) + R <= 2 * R;
    }
    // Out of line: the checks and their exceptions would keep the common case from inlining.
    [[gnu::noinline]] TPoint ProjectChecked(std::int32_t X, std::int32_t Y, std::int32_t Z) const
    {
        return {CheckedAdd(CentX, Div.Divide(Row(M[0], X, Y, Z))),
                CheckedAdd(CentY, Div.Divide(Row(M[1], X, Y, Z)))};
    }
    static std::int32_t RowUnchecked(const TRow& R, std::int32_t X, std::int32_t Y, std::int32_t Z)
    {
        return R[0] * X + R[1] * Y + R[2] * Z;
    }
    static std::int32_t Row(const TRow& R, std::int32_t X, std::int32_t Y, std::int32_t Z)
    {
        return CheckedAdd(CheckedAdd(CheckedMul(R[0], X), CheckedMul(R[1], Y)),
                          CheckedMul(R[2], Z));
    }

    std::int32_t FReach;
};

// Clamps each coordinate to -30000..30000, so drawing coordinates never overflow.
inline void ClampCoords(int& X, int& Y)
{
    const auto In = [](int V) {
        return static_cast<unsigned>(V) + unsigned{ScreenClamp} <= 2 * unsigned{ScreenClamp};
    };
    if (In(X) && In(Y)) // nearly always, and quicker to test than to clamp
        return;
    X = std::clamp(X, -ScreenClamp, ScreenClamp);
    Y = std::clamp(Y, -ScreenClamp, ScreenClamp);
}

// Corner i has X = +Half when bit 2 of i is set, Y when bit 1, Z when bit 0 (else -Half), so
// the corner diagonally opposite i is 7 - i.
using TCubeCorners = std::array<TModelPoint, 8>;
TCubeCorners CubeCorners(std::int32_t Half);
// The corner's coordinate signs, +1 or -1.
TModelPoint CornerSigns(int Corner);

// The three corners that differ from corner c in one bit.
constexpr int CubeNeighbours[8][3] = {{1, 2, 4}, {0, 3, 5}, {0, 3, 6}, {1, 2, 7},
                                      {0, 5, 6}, {1, 4, 7}, {2, 4, 7}, {3, 5, 6}};
// Each face as four corners in drawing order: Z+, Y+, Z-, Y-, X+, X-.
constexpr int CubeFaces[6][4] = {{1, 5, 7, 3}, {2, 3, 7, 6}, {2, 6, 4, 0},
                                 {0, 4, 5, 1}, {4, 5, 7, 6}, {0, 1, 3, 2}};
// The faces containing corner c, in drawing order.
constexpr int CornerFaces[8][3] = {{5, 3, 2}, {0, 3, 5}, {1, 2, 5}, {0, 1, 5},
                                   {3, 4, 2}, {0, 3, 4}, {1, 2, 4}, {0, 4, 1}};
