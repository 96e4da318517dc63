#include "platform/gui/RasterEllipse.h"

#include <algorithm>
#include <cmath>

namespace Raster {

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
    // curve is A²V² + B²U² = A²B² with A = W-1, B = H-1; U and V keep the parities of A and B.
    // A column U takes the row v whose error |A²v² + B²U² - A²B²| is least (the smaller v on a
    // tie), and a row v the column u whose error is least likewise. Choosing v rather than v+2
    // means 2·B²(A² - U²) <= A²(v² + (v+2)²), i.e. B²(A² - U²) <= A²((v+1)² + 1).
    // Working on the upper right quarter (U, V >= 0), the row V = v gets:
    // - the columns that take it, while the curve was flat at the column before
    //   (B²·U <= A²·v there);
    // - its own column, while the curve was steep at the row before (A²·v <= B²·u there),
    // the midpoint algorithm's two passes, from the top and from the side.
    const Wide A = W - 1, B = H - 1, A2 = A * A, B2 = B * B;
    const Wide PU = A % 2, PV = B % 2;
    const Wide V = 2 * J + 1 - H, Row = V < 0 ? -V : V;
    auto RowOf = [&](Wide U) {
        return std::max(PV, LargestBelow(B2 * (A2 - U * U) - A2, A2, 1 - PV) + 1);
    };
    Wide Lo = A + 1, Hi = -1; // the outline's columns on this row, |U| in [Lo, Hi]
    const Wide First = LargestBelow(A2 * (B2 - (Row + 1) * (Row + 1) - 1), B2, PU) + 2;
    Wide Last = Row > PV ? LargestBelow(A2 * (B2 - (Row - 1) * (Row - 1) - 1), B2, PU) : A;
    // The first of them follows a column of the row above; the others follow one of this row,
    // where B²·U <= A²·v holds up to U = A²·v / B².
    if (B2 > 0) {
        Wide FlatUpTo = A2 * Row / B2 + 2;
        if ((FlatUpTo - PU) % 2 != 0)
            --FlatUpTo;
        Last = std::min(Last, std::max(First, FlatUpTo));
    }
    const bool FlatBefore = First == PU || B2 * (First - 2) <= A2 * RowOf(First - 2);
    if (FlatBefore && First <= Last)
        Lo = First, Hi = Last;
    auto ColumnOf = [&](Wide Of) {
        return std::max(PU, LargestBelow(A2 * (B2 - Of * Of) - B2, B2, 1 - PU) + 1);
    };
    // The rows that take this row's column start at FirstRow; the first of them follows a row
    // with another column, the others follow one with this column. A column's pixels run on
    // from its steep part up to the row it takes in the flat part, as a row's run on
    // sideways.
    const Wide Column = ColumnOf(Row);
    const Wide FirstRow = LargestBelow(B2 * (A2 - (Column + 1) * (Column + 1) - 1), A2, PV) + 2;
    const bool SteepBefore = FirstRow == PV || A2 * (FirstRow - 2) <= B2 * ColumnOf(FirstRow - 2);
    const bool Steep = Row == FirstRow || A2 * (Row - 2) <= B2 * Column;
    if (SteepBefore && (Steep || Row <= RowOf(Column)))
        Lo = std::min(Lo, Column), Hi = std::max(Hi, Column);
    if (Lo > Hi)
        return {};
    auto At = [&](Wide U) { return static_cast<int>((A + U) / 2); };
    return {{At(-Hi), At(Hi) + 1}, {At(-Lo) + 1, At(Lo)}};
}

} // namespace Raster
