#pragma once
// The canvas's rasterisers. Each one computes exactly which pixels a primitive covers, clips
// once against the rectangle it is given and hands the visible pixels to a plotter, so the
// plotters (paint, invert, mark in a mask) never check bounds. Callers pass a clip rectangle
// that lies inside the image.

#include "common/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Raster {

// 128 bits keep the clipping arithmetic exact for any pair of int coordinates.
__extension__ using Wide = __int128;

inline Wide FloorDiv(Wide A, Wide B)
{
    const Wide Q = A / B;
    return (A % B != 0 && ((A < 0) != (B < 0))) ? Q - 1 : Q;
}
inline Wide CeilDiv(Wide A, Wide B)
{
    return -FloorDiv(-A, B);
}

inline bool IsEmpty(const TRect& R)
{
    return R.Left >= R.Right || R.Top >= R.Bottom;
}

// True when Inner (non-empty) lies wholly inside Outer.
inline bool Contains(const TRect& Outer, const TRect& Inner)
{
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}

// The pixels the points stand on, as a rectangle (Right and Bottom exclusive, short by one at
// the very end of the int range, where no image reaches).
inline TRect BoundsOf(std::span<const TPoint> Points)
{
    TRect R{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (const TPoint& P : Points) {
        R.Left = std::min(R.Left, P.X);
        R.Top = std::min(R.Top, P.Y);
        R.Right = std::max(R.Right, P.X);
        R.Bottom = std::max(R.Bottom, P.Y);
    }
    auto After = [](int V) { return V == std::numeric_limits<int>::max() ? V : V + 1; };
    return {R.Left, R.Top, After(R.Right), After(R.Bottom)};
}

inline TRect Intersect(const TRect& A, const TRect& B)
{
    return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline TRect Union(const TRect& A, const TRect& B)
{
    if (IsEmpty(A))
        return B;
    if (IsEmpty(B))
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

// The line from (X0, Y0) towards (X1, Y1) without its end pixel. Step i (0 <= i < D, D the
// longer of the two extents) moves one pixel along the major axis; the minor offset is i·M/D
// (M the shorter extent) rounded to the nearest pixel, and a tie halfway between two pixels
// goes to the smaller minor coordinate: up for lines that are wider than tall, left for the
// others. Which pixel a tie takes thus does not depend on the direction the line is drawn in,
// so a line and its reverse cover the same pixels between their ends. The closed form lets the
// clip choose the first and last visible step directly, so a clipped line has exactly the
// pixels of the unclipped one. Plot(X, Y, i) gets each visible pixel in order from the start.
template <class F> void WalkLine(int X0, int Y0, int X1, int Y1, const TRect& Clip, F&& Plot)
{
    const std::int64_t DX = std::int64_t(X1) - X0, DY = std::int64_t(Y1) - Y0;
    const std::int64_t AX = DX < 0 ? -DX : DX, AY = DY < 0 ? -DY : DY;
    const bool XMajor = AX >= AY;
    const std::int64_t D = XMajor ? AX : AY, M = XMajor ? AY : AX;
    if (D == 0 || IsEmpty(Clip))
        return;
    const int SMaj = (XMajor ? DX : DY) < 0 ? -1 : 1;
    const int SMin = (XMajor ? DY : DX) < 0 ? -1 : 1;
    const int Maj0 = XMajor ? X0 : Y0, Min0 = XMajor ? Y0 : X0;
    // Offset = floor((2iM + D - Bias) / 2D): Bias 1 rounds ties down, towards the start,
    // which is the smaller coordinate when the minor axis increases.
    const std::int64_t Bias = SMin > 0 ? 1 : 0;

    std::int64_t First = 0, Last = D - 1;
    const bool Inside = std::min(X0, X1) >= Clip.Left && std::max(X0, X1) < Clip.Right &&
                        std::min(Y0, Y1) >= Clip.Top && std::max(Y0, Y1) < Clip.Bottom;
    if (!Inside) {
        const int MajLo = XMajor ? Clip.Left : Clip.Top, MajHi = XMajor ? Clip.Right : Clip.Bottom;
        const int MinLo = XMajor ? Clip.Top : Clip.Left, MinHi = XMajor ? Clip.Bottom : Clip.Right;
        // Allowed offsets from the start along each axis, inclusive.
        const Wide MajA = SMaj > 0 ? Wide(MajLo) - Maj0 : Wide(Maj0) - (MajHi - 1);
        const Wide MajB = SMaj > 0 ? Wide(MajHi - 1) - Maj0 : Wide(Maj0) - MajLo;
        const Wide MinA = SMin > 0 ? Wide(MinLo) - Min0 : Wide(Min0) - (MinHi - 1);
        const Wide MinB = SMin > 0 ? Wide(MinHi - 1) - Min0 : Wide(Min0) - MinLo;
        Wide Lo = std::max<Wide>(0, MajA), Hi = std::min<Wide>(D - 1, MajB);
        if (M == 0) {
            if (MinA > 0 || MinB < 0)
                return;
        } else {
            // offset >= MinA  <=>  2iM >= (2·MinA - 1)·D + Bias;
            // offset <= MinB  <=>  2iM <= (2·MinB + 1)·D + Bias - 1
            Lo = std::max(Lo, CeilDiv((2 * MinA - 1) * D + Bias, 2 * Wide(M)));
            Hi = std::min(Hi, FloorDiv((2 * MinB + 1) * D + Bias - 1, 2 * Wide(M)));
        }
        if (Lo > Hi)
            return;
        First = static_cast<std::int64_t>(Lo);
        Last = static_cast<std::int64_t>(Hi);
    }

    // Minor offset and remainder of step First; step 0 (the common case) needs no division.
    std::int64_t Off = 0, Rem = D - Bias;
    if (First > 0) {
        const Wide Num = 2 * Wide(First) * M + D - Bias;
        Off = static_cast<std::int64_t>(Num / (2 * D));
        Rem = static_cast<std::int64_t>(Num - Wide(Off) * 2 * D);
    }
    int Maj = static_cast<int>(Maj0 + SMaj * First);
    int Min = static_cast<int>(Min0 + SMin * Off);
    for (std::int64_t I = First; I <= Last; ++I) {
        if (XMajor)
            Plot(Maj, Min, I);
        else
            Plot(Min, Maj, I);
        Maj += SMaj;
        Rem += 2 * M;
        if (Rem >= 2 * D) {
            Rem -= 2 * D;
            Min += SMin;
        }
    }
}

// WalkLine's pixels for a one-pixel line whose end points both lie inside the clip ("callers
// must clip"); straight lines go to the plotter as one span or column.
template <class P> void ThinLineInside(int X0, int Y0, int X1, int Y1, P& Plot)
{
    if (Y0 == Y1) {
        if (X0 < X1)
            Plot.Span(Y0, X0, X1);
        else if (X1 < X0)
            Plot.Span(Y0, X1 + 1, X0 + 1);
        return;
    }
    if (X0 == X1) {
        const int Step = Y0 < Y1 ? 1 : -1;
        for (int Y = Y0; Y != Y1; Y += Step)
            Plot.Pixel(X0, Y);
        return;
    }
    const TRect Box{std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1) + 1, std::max(Y0, Y1) + 1};
    WalkLine(X0, Y0, X1, Y1, Box, [&](int X, int Y, std::int64_t) { Plot.Pixel(X, Y); });
}

// A horizontal run of pixels Left..Right-1 of one row; empty when Left >= Right.
struct TSpan {
    int Left = 0;
    int Right = 0;
    bool Empty() const { return Left >= Right; }
};

// The round nib of a pen Width pixels wide, as offsets from the pixel it stands on: the
// ellipse (outline and inside) of the Width x Width box whose top-left corner is Width/2
// pixels up and left, so an even nib reaches one pixel further up and left than down and
// right. One span per row from Lo to Lo + Width - 1.
struct TNib {
    int Lo = 0;
    std::vector<TSpan> Rows; // Rows[k] is the row at offset Lo + k
};
inline int NibLo(int Width)
{
    return -(Width / 2);
}
TNib MakeNib(int Width);

// The body of a wide pen's segment from A to B, as GDI widens it: the quadrilateral between
// the end points moved half the width across the line to either side, the move towards the
// right (positive X) rounded away from the line and the other to the nearest pixel, halves
// upwards. The nib on each end point rounds it off. End points beyond ±2^29 are first moved
// along the line to that box, which no image reaches. False when nothing is left to fill.
bool WideSegment(TPoint A, TPoint B, int Width, std::array<TPoint, 4>& Quad);

} // namespace Raster
