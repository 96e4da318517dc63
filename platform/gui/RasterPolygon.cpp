/*
 * Turns a polygon's sides into the table that FillPolygon steps down row by row. MakePolygonEdges
 * walks the closed point list and has MakePolygonEdge set up each side at its first row inside the
 * clip. Sorting by that row lets FillPolygon admit edges with one advancing index.
 */
#include "platform/gui/RasterPolygon.h"

namespace Raster {

bool MakePolygonEdge(TPoint A, TPoint B, int FirstRow, TPolygonEdge& Edge)
{
    if (A.Y > B.Y)
        std::swap(A, B);
    const int Top = std::max(A.Y, FirstRow);
    if (B.Y <= Top)
        return false;
    const std::int64_t DY = std::int64_t(B.Y) - A.Y, DX = std::int64_t(B.X) - A.X;
    // The crossing on row Top: K·|DX| with K < DY stays below 2^64, so unsigned 64 bits hold it.
    const auto K = static_cast<std::uint64_t>(std::int64_t(Top) - A.Y);
    const std::uint64_t U = K * static_cast<std::uint64_t>(DX < 0 ? -DX : DX);
    const auto Q = static_cast<std::int64_t>(U / static_cast<std::uint64_t>(DY));
    const auto R = static_cast<std::int64_t>(U % static_cast<std::uint64_t>(DY));
    std::int64_t Offset = 0, E = 0;
    if (DX < 0) {
        Offset = -Q; // ceil(-U / DY)
        E = R;
    } else {
        // With DX = 5, DY = 3, K = 1: U = 5, Q = 1, R = 2, so Offset = 2 and E = 2·3 - 5 = 1.
        Offset = R != 0 ? Q + 1 : Q;
        E = R != 0 ? DY - R : 0;
    }
    const std::int64_t StepX = DX >= 0 ? DX / DY : -((-DX + DY - 1) / DY);
    Edge = {A.X + Offset, StepX, E, DX - StepX * DY, DY, Top, B.Y};
    return true;
}

std::size_t MakePolygonEdges(std::span<const TPoint> Points, const TRect& Clip,
                             TPolygonEdge* Edges)
{
    const std::size_t N = Points.size();
    std::size_t Count = 0;
    // An edge starting below the clip leaves Count alone, so the next one overwrites its slot.
    for (std::size_t I = 0; I < N; ++I)
        if (MakePolygonEdge(Points[I], Points[I + 1 == N ? 0 : I + 1], Clip.Top, Edges[Count]))
            Count += Edges[Count].Top < Clip.Bottom ? 1 : 0;
    std::sort(Edges, Edges + Count,
              [](const TPolygonEdge& A, const TPolygonEdge& B) { return A.Top < B.Top; });
    return Count;
}

} // namespace Raster
