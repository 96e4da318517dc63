/*
 * Builds the two shapes a wide pen's line consists of, without plotting a pixel. MakeNib takes the
 * round end row by row from EllipseOutlineRow. WideSegment computes the corners of the body
 * between the ends, calling CutToBox first for far end points so that the corner arithmetic fits
 * in int.
 */
#include "platform/gui/Raster.h"

#include "platform/gui/RasterEllipse.h"

#include <cmath>
#include <utility>

namespace Raster {

TNib MakeNib(int Width)
{
    TNib Nib;
    Nib.Lo = NibLo(Width);
    for (int K = 0; K < Width; ++K) {
        const TSpan Row = EllipseOutlineRow(Width, Width, K).Whole;
        // The ellipse row counts from the box's left edge; adding Lo makes it an offset from the
        // pen's pixel. Width 4 gives Lo = -2, so rows -2 to 1.
        Nib.Rows.push_back({Nib.Lo + Row.Left, Nib.Lo + Row.Right});
    }
    return Nib;
}

namespace {

// Cuts the segment to the box ±Limit (exactly, then rounded to pixels); false when it misses.
bool CutToBox(TPoint& A, TPoint& B, long double Limit)
{
    const long double X0 = A.X, Y0 = A.Y, DX = static_cast<long double>(B.X) - A.X,
                      DY = static_cast<long double>(B.Y) - A.Y;
    long double T0 = 0, T1 = 1;
    // Liang-Barsky: for each side, where the line enters and leaves.
    for (const auto& [P, Q] : {std::pair{-DX, X0 + Limit}, std::pair{DX, Limit - X0},
                               std::pair{-DY, Y0 + Limit}, std::pair{DY, Limit - Y0}}) {
        // Parallel to this side: no crossing to divide for, so the segment misses only if it lies
        // beyond the side.
        if (P == 0) {
            if (Q < 0)
                return false;
            continue;
        }
        const long double T = Q / P;
        if (P < 0)
            T0 = std::max(T0, T);
        else
            T1 = std::min(T1, T);
    }
    if (T0 > T1)
        return false;
    auto At = [&](long double T) {
        return TPoint{static_cast<int>(std::lround(X0 + T * DX)),
                      static_cast<int>(std::lround(Y0 + T * DY))};
    };
    const TPoint NewA = At(T0), NewB = At(T1);
    A = NewA;
    B = NewB;
    return true;
}

} // namespace

bool WideSegment(TPoint A, TPoint B, int Width, std::array<TPoint, 4>& Quad)
{
    constexpr int Far = 1 << 29;
    const auto Outside = [](TPoint P) {
        return P.X < -Far || P.X > Far || P.Y < -Far || P.Y > Far;
    };
    if ((Outside(A) || Outside(B)) && !CutToBox(A, B, Far))
        return false;
    // Also reached when the cut leaves a single pixel; a zero length would divide by zero below.
    if (A == B)
        return false;
    const long double DX = static_cast<long double>(B.X) - A.X,
                      DY = static_cast<long double>(B.Y) - A.Y;
    // Exact where the length is a whole number, so halves stay halves.
    const long double Twice = 2 * std::sqrt(DX * DX + DY * DY);
    const long double NX = -DY * Width / Twice, NY = DX * Width / Twice;
    constexpr long double Eps = 1e-9L;
    auto Round = [](long double V, bool Outwards) {
        const long double R = !Outwards ? std::floor(V + 0.5L)
                              : V > 0   ? std::ceil(V - Eps)
                                        : std::floor(V + Eps);
        return static_cast<int>(R);
    };
    // Eps keeps a rounding error from choosing a side, or from pushing a whole offset out by
    // another pixel.
    const bool RightIsN = NX > Eps, RightIsM = -NX > Eps;
    // From (0, 0) to (10, 0) with Width 3, NY is 1.5 and neither side counts as right: N.Y = 2,
    // M.Y = -1, three rows apart.
    const TPoint N{Round(NX, RightIsN), Round(NY, RightIsN)};
    const TPoint M{Round(-NX, RightIsM), Round(-NY, RightIsM)};
    Quad = {TPoint{A.X + N.X, A.Y + N.Y}, TPoint{B.X + N.X, B.Y + N.Y},
            TPoint{B.X + M.X, B.Y + M.Y}, TPoint{A.X + M.X, A.Y + M.Y}};
    return true;
}

} // namespace Raster
