#include "platform/gui/Raster.h"

#include <cmath>

namespace Raster {

TSpan EllipseRow(std::int64_t W, std::int64_t H, std::int64_t J)
{
    // In half-pixel units from the centre the pixel centres are at odd or even integers
    // U = 2i+1-W, V = 2J+1-H; inside means (U/W)^2 + (V/H)^2 <= 1, i.e. U^2·H^2 <= Q below.
    const Wide V = 2 * J + 1 - H;
    const Wide Q = Wide(W) * W * (Wide(H) * H - V * V);
    const Wide H2 = Wide(H) * H;
    auto T = static_cast<std::int64_t>(std::sqrt(static_cast<double>(Q)) / static_cast<double>(H));
    while (T > 0 && Wide(T) * T * H2 > Q)
        --T;
    while (Wide(T + 1) * (T + 1) * H2 <= Q)
        ++T;
    if ((T - (W - 1)) % 2 != 0) // U has the parity of W - 1
        --T;
    if (T < 0)
        return {};
    return {static_cast<int>((W - 1 - T) / 2), static_cast<int>((W - 1 + T) / 2 + 1)};
}

namespace {

// The largest W of the grid Parity, Parity + 2, ... with W²·S < Q, or Parity - 2 if none.
Wide LargestBelow(Wide Q, Wide S, Wide Parity)
{
    if (Q <= Parity * Parity * S)
        return Parity - 2;
    auto W =
        static_cast<Wide>(std::sqrt(static_cast<long double>(Q) / static_cast<long double>(S)));
    while (W > 0 && W * W * S >= Q)
        --W;
    while ((W + 1) * (W + 1) * S < Q)
        ++W;
    return (W - Parity) % 2 != 0 ? W - 1 : W;
}

} // namespace

TEllipseOutlineRow EllipseOutlineRow(std::int64_t W, std::int64_t H, std::int64_t J)
{
    // In half-pixel units from the centre a pixel centre is at U = 2i+1-W, V = 2J+1-H, and the
    // curve is (U/A)² + (V/B)² = 1 with A = W-1, B = H-1; U and V keep the parities of A and B.
    // Working on the upper right quarter (U, V >= 0), the row V = v gets:
    // - the columns U whose nearest row is v, while the curve there is flat (B²·U <= A²·v):
    //   v-1 < B·sqrt(1 - U²/A²) <= v+1 (only the upper bound on the middle row);
    // - its own nearest column u, while the curve there is steep (A²·v <= B²·u).
    const Wide A = W - 1, B = H - 1, A2 = A * A, B2 = B * B;
    const Wide PU = A % 2, PV = B % 2;
    const Wide V = 2 * J + 1 - H, Row = V < 0 ? -V : V;
    Wide Lo = A + 1, Hi = -1; // the outline's columns on this row, |U| in [Lo, Hi]
    const Wide First = LargestBelow(A2 * (B2 - (Row + 1) * (Row + 1)), B2, PU) + 2;
    Wide Last = Row > PV ? LargestBelow(A2 * (B2 - (Row - 1) * (Row - 1)), B2, PU) : A;
    if (B2 > 0 && A2 * Row / B2 < Last) {
        Last = A2 * Row / B2;
        if ((Last - PU) % 2 != 0)
            --Last;
    }
    if (First <= Last)
        Lo = First, Hi = Last;
    const Wide Column = std::max(PU, LargestBelow(A2 * (B2 - Row * Row), B2, 1 - PU) + 1);
    if (A2 * Row <= B2 * Column)
        Lo = std::min(Lo, Column), Hi = std::max(Hi, Column);
    if (Lo > Hi)
        return {};
    auto At = [&](Wide U) { return static_cast<int>((A + U) / 2); };
    return {{At(-Hi), At(Hi) + 1}, {At(-Lo) + 1, At(Lo)}};
}

TNib MakeNib(int Width)
{
    TNib Nib;
    Nib.Lo = NibLo(Width);
    for (int K = 0; K < Width; ++K) {
        const TSpan Row = EllipseOutlineRow(Width, Width, K).Whole;
        Nib.Rows.push_back({Nib.Lo + Row.Left, Nib.Lo + Row.Right});
    }
    return Nib;
}

} // namespace Raster
