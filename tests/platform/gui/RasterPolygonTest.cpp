/*
 * Compares FillPolygon with a slow reference that decides each pixel on its own. Expected asks
 * Inside about every pixel of the clip, Filled collects the spans that FillPolygon reports, and
 * the two sets must be equal. Filled also checks the spans as they arrive: rows in order from the
 * top, inside the clip, not empty, and no pixel covered twice.
 */
#include "platform/gui/RasterPolygon.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using TPixels = std::set<std::pair<int, int>>;

// A pixel centre is inside when an odd number of edges cross its row at or left of it; edges
// hold their upper end and not their lower one. Exact in 128 bits, one pixel at a time.
bool Inside(const std::vector<TPoint>& P, int X, int Y)
{
    // Vertices may lie at INT_MIN and INT_MAX, so a difference can come near 2^32 and a product
    // near 2^64, too much for a signed 64-bit integer.
    __extension__ using Wide = __int128;
    bool In = false;
    for (std::size_t I = 0; I < P.size(); ++I) {
        TPoint A = P[I], B = P[(I + 1) % P.size()];
        // With A as the upper end, B.Y - A.Y is positive below, so multiplying by it does not turn
        // the comparison round.
        if (A.Y > B.Y)
            std::swap(A, B);
        // This also skips horizontal edges, where A.Y equals B.Y.
        if (Y < A.Y || Y >= B.Y)
            continue;
        // The edge's position in row Y, compared without dividing. For the edge from (19, 3) to
        // (4, 9) in row 6 it is 11.5: X = 11 gives -48 >= -45, false, and X = 12 gives -42 >= -45,
        // true.
        if ((Wide(X) - A.X) * (Wide(B.Y) - A.Y) >= (Wide(Y) - A.Y) * (Wide(B.X) - A.X))
            In = !In;
    }
    return In;
}

TPixels Expected(const std::vector<TPoint>& P, const TRect& Clip)
{
    TPixels S;
    for (int Y = Clip.Top; Y < Clip.Bottom; ++Y)
        for (int X = Clip.Left; X < Clip.Right; ++X)
            if (Inside(P, X, Y))
                S.insert({X, Y});
    return S;
}

TPixels Filled(const std::vector<TPoint>& P, const TRect& Clip)
{
    TPixels S;
    int LastRow = INT_MIN;
    Raster::FillPolygon(P, Clip, [&](int Y, int L, int R) {
        EXPECT_GE(Y, LastRow) << "rows from the top";
        EXPECT_TRUE(Y >= Clip.Top && Y < Clip.Bottom && L >= Clip.Left && R <= Clip.Right && L < R)
            << Y << ": " << L << ".." << R;
        LastRow = Y;
        for (int X = L; X < R; ++X)
            EXPECT_TRUE(S.insert({X, Y}).second) << "twice: " << X << "," << Y;
    });
    return S;
}

} // namespace

TEST(RasterPolygon, FillsThePixelCentresInsideByTheEvenOddRule)
{
    const TRect Clip{0, 0, 40, 32};
    const std::vector<std::vector<TPoint>> Shapes = {
        {{4, 9}, {19, 3}, {27, 17}, {11, 26}},                                // a cube face
        {{15, 1}, {23, 27}, {2, 10}, {28, 10}, {7, 27}},                      // pentagram: a hole
        {{2, 3}, {27, 24}, {27, 3}, {2, 24}},                                 // bow tie
        {{2, 14}, {14, 2}, {26, 14}, {18, 14}, {18, 27}, {10, 27}, {10, 14}}, // concave arrow
        {{5, 5}, {30, 5}, {30, 5}, {5, 20}},                                  // repeated vertex
        {{3, 4}, {9, 8}, {15, 12}},                                           // no area
        {{-8, 4}, {14, -9}, {50, 25}, {3, 40}},                               // clipped all round
    };
    for (const auto& P : Shapes)
        EXPECT_EQ(Filled(P, Clip), Expected(P, Clip)) << P[0].X << "," << P[0].Y;
}

TEST(RasterPolygon, MatchesThePerPixelRuleForRandomAndFarAwayVertices)
{
    std::mt19937 Rng(7);
    const TRect Clip{3, 2, 29, 23};
    std::uniform_int_distribution<int> Near(-10, 40), Count(3, 9), Far(INT_MIN, INT_MAX);
    for (int Round = 0; Round < 400; ++Round) {
        std::vector<TPoint> P(static_cast<std::size_t>(Count(Rng)));
        for (TPoint& V : P)
            V = Round % 4 == 3 ? TPoint{Far(Rng), Far(Rng)} : TPoint{Near(Rng), Near(Rng)};
        // Rounds 2, 10, 18 and so on put one vertex at the far left, rounds 6, 14, 22 at the far
        // right, which makes long, nearly flat edges through the clip.
        if (Round % 4 == 2)
            P[0] = {Round % 8 == 2 ? INT_MIN : INT_MAX, Near(Rng)};
        ASSERT_EQ(Filled(P, Clip), Expected(P, Clip)) << "round " << Round;
    }
}
