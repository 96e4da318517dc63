#pragma once
// Polygon interiors, row by row from an edge table: each edge is set up once (one division)
// and then stepped from row to row with additions only, so a chart's four-sided faces cost no
// division, allocation or sort per row; between two events (an edge starting or ending) a
// convex shape's rows are bounded by the same two edges and need no bookkeeping at all.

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

    // Without a branch: whether the error wraps follows the slope's fraction, which no branch
    // predictor guesses.
    void Step()
    {
        X += StepX;
        E -= StepE;
        const std::int64_t Wrapped = E < 0 ? 1 : 0;
        X += Wrapped;
        E += DY & -Wrapped;
    }
};

// The edge from A to B on the rows [max(top, FirstRow), bottom), or none (false) when it is
// horizontal or ends above FirstRow.
bool MakePolygonEdge(TPoint A, TPoint B, int FirstRow, TPolygonEdge& Edge);

// The edges of the closed polygon Points that cross the rows of Clip, into Edges (room for one
// per point), by first row, so the active edges are always a prefix minus those that ended;
// returns how many. Out of line: one sort serves every kind of fill.
std::size_t MakePolygonEdges(std::span<const TPoint> Points, const TRect& Clip,
                             TPolygonEdge* Edges);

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
    const std::size_t Count = MakePolygonEdges(Points, Clip, Edges);
    if (Count < 2)
        return;
    int Bottom = Clip.Top;
    for (std::size_t K = 0; K < Count; ++K)
        Bottom = std::max(Bottom, std::min(Edges[K].Bottom, Clip.Bottom));
    auto Emit = [&](int Y, std::int64_t Left, std::int64_t Right) {
        const std::int64_t L = std::max<std::int64_t>(Left, Clip.Left);
        const std::int64_t R = std::min<std::int64_t>(Right, Clip.Right);
        if (L < R)
            Fill(Y, static_cast<int>(L), static_cast<int>(R));
    };
    std::size_t Begin = 0, End = 0; // Edges[Begin, End) have started
    int Y = Edges[0].Top;
    while (Y < Bottom) {
        while (End < Count && Edges[End].Top <= Y)
            ++End;
        while (Begin < End && Edges[Begin].Bottom <= Y)
            ++Begin;
        const int NextStart = End < Count ? Edges[End].Top : Bottom;
        std::size_t Active = 0, First = 0, Second = 0;
        for (std::size_t K = Begin; K < End; ++K)
            if (Edges[K].Bottom > Y)
                (Active++ == 0 ? First : Second) = K;
        if (Active == 2) {
            // The same two edges bound every row until one of them ends or another starts;
            // which one is left may change only where they cross.
            TPolygonEdge &A = Edges[First], &B = Edges[Second];
            const int Stop = std::min({A.Bottom, B.Bottom, NextStart, Bottom});
            for (; Y < Stop; ++Y) {
                Emit(Y, std::min(A.X, B.X), std::max(A.X, B.X));
                A.Step();
                B.Step();
            }
            continue;
        }
        // Any other number of crossings: sorted by X, inside between the 1st and 2nd, the 3rd
        // and 4th, and so on.
        Active = 0;
        for (std::size_t K = Begin; K < End; ++K) {
            TPolygonEdge& Edge = Edges[K];
            if (Y >= Edge.Bottom)
                continue;
            std::size_t At = Active++;
            for (; At > 0 && Xs[At - 1] > Edge.X; --At)
                Xs[At] = Xs[At - 1];
            Xs[At] = Edge.X;
            Edge.Step();
        }
        for (std::size_t K = 0; K + 1 < Active; K += 2)
            Emit(Y, Xs[K], Xs[K + 1]);
        ++Y;
    }
}

} // namespace Raster
