#pragma once
// Polygon interiors, row by row from an edge table: each edge is set up once (one division)
// and then stepped from row to row with additions only, so a chart's four-sided faces cost no
// division, allocation or sort per row.

#include "common/Geometry.h"
#include "platform/gui/Raster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Raster {

// One non-horizontal edge, followed downwards. On row Y its crossing is the first pixel centre
// at or right of the exact crossing: X = X0 + ceil((Y - Y0)·DX / DY), kept as X and the error
// E = (X - X0)·DY - (Y - Y0)·DX, 0 <= E < DY.
// X and E lie apart, so the compiler updates them one by one: stored as one vector, they
// would stall the next row's loads.
struct TPolygonEdge {
    std::int64_t X = 0;
    std::int64_t StepX = 0; // floor(DX / DY)
    std::int64_t E = 0;
    std::int64_t StepE = 0; // DX - StepX·DY, in [0, DY)
    std::int64_t DY = 1;
    int Top = 0;    // first row it crosses
    int Bottom = 0; // row after its last

    void Step()
    {
        X += StepX;
        E -= StepE;
        if (E < 0) {
            ++X;
            E += DY;
        }
    }
};

// The edge from A to B on the rows [max(top, FirstRow), bottom), or none (false) when it is
// horizontal or ends above FirstRow.
bool MakePolygonEdge(TPoint A, TPoint B, int FirstRow, TPolygonEdge& Edge);

// Storage for a few items on the stack and more on the heap, so small polygons allocate nothing.
template <class T, std::size_t N> class TSmallBuffer {
public:
    explicit TSmallBuffer(std::size_t Size)
    {
        if (Size > N)
            FLarge.resize(Size);
        FData = Size > N ? FLarge.data() : FSmall.data();
    }
    T* Data() { return FData; }

private:
    std::array<T, N> FSmall{};
    std::vector<T> FLarge;
    T* FData;
};

// The interior of a polygon sampled at pixel centres (the vertices' own coordinates) with the
// even-odd rule; a pixel whose centre lies exactly on a left or top edge is inside, on a right
// or bottom edge outside. Calls Fill(Y, Left, Right) with Right exclusive for each row part
// inside Clip, rows in order from the top.
template <class F> void FillPolygon(std::span<const TPoint> Points, const TRect& Clip, F&& Fill)
{
    if (Points.size() < 3 || IsEmpty(Clip))
        return;
    const std::size_t N = Points.size();
    TSmallBuffer<TPolygonEdge, 8> Table(N);
    TSmallBuffer<std::int64_t, 8> Crossings(N);
    TPolygonEdge* const Edges = Table.Data();
    std::int64_t* const Xs = Crossings.Data();
    std::size_t Count = 0;
    for (std::size_t I = 0; I < N; ++I)
        if (MakePolygonEdge(Points[I], Points[I + 1 == N ? 0 : I + 1], Clip.Top, Edges[Count]))
            Count += Edges[Count].Top < Clip.Bottom ? 1 : 0;
    if (Count < 2)
        return;
    // By first row, so the active edges are always a prefix minus those that ended.
    std::sort(Edges, Edges + Count,
              [](const TPolygonEdge& A, const TPolygonEdge& B) { return A.Top < B.Top; });
    int Bottom = Clip.Top;
    for (std::size_t K = 0; K < Count; ++K)
        Bottom = std::max(Bottom, std::min(Edges[K].Bottom, Clip.Bottom));
    std::size_t Begin = 0, End = 0; // Edges[Begin, End) have started
    for (int Y = Edges[0].Top; Y < Bottom; ++Y) {
        while (End < Count && Edges[End].Top == Y)
            ++End;
        std::size_t Active = 0;
        for (std::size_t K = Begin; K < End; ++K) {
            TPolygonEdge& Edge = Edges[K];
            if (Y >= Edge.Bottom)
                continue;
            // Insertion by X: a convex polygon has two crossings, so this is one comparison.
            std::size_t At = Active++;
            for (; At > 0 && Xs[At - 1] > Edge.X; --At)
                Xs[At] = Xs[At - 1];
            Xs[At] = Edge.X;
            Edge.Step();
        }
        while (Begin < End && Edges[Begin].Bottom <= Y + 1)
            ++Begin;
        for (std::size_t K = 0; K + 1 < Active; K += 2) {
            const std::int64_t L = std::max<std::int64_t>(Xs[K], Clip.Left);
            const std::int64_t R = std::min<std::int64_t>(Xs[K + 1], Clip.Right);
            if (L < R)
                Fill(Y, static_cast<int>(L), static_cast<int>(R));
        }
    }
}

} // namespace Raster
