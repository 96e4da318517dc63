#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>

using namespace PixelTest;

namespace {

TPixelSet DrawLine(int W, int H, int X0, int Y0, int X1, int Y1, TPen Pen = {})
{
    TBitmap B(W, H);
    Fill(B, clWhite);
    B.Canvas().Pen = Pen;
    B.Canvas().MoveTo(X0, Y0);
    B.Canvas().LineTo(X1, Y1);
    return PixelsOf(B, clWhite, false);
}

} // namespace

TEST(CanvasLine, EveryDirectionLeavesOutTheEndAndStaysWithinHalfAPixel)
{
    // All 16 directions around (20, 20), including the axes, diagonals and steep/shallow slopes.
    const int Ends[][2] = {{30, 20}, {30, 25}, {30, 30}, {25, 30}, {20, 30}, {15, 30},
                           {10, 30}, {10, 25}, {10, 20}, {10, 15}, {10, 10}, {15, 10},
                           {20, 10}, {25, 10}, {30, 10}, {30, 13}};
    for (auto [EX, EY] : Ends) {
        SCOPED_TRACE(testing::Message() << "to " << EX << "," << EY);
        const TPixelSet S = DrawLine(41, 41, 20, 20, EX, EY);
        const int DX = EX - 20, DY = EY - 20;
        const int D = std::max(std::abs(DX), std::abs(DY));
        EXPECT_EQ(static_cast<int>(S.size()), D);
        EXPECT_TRUE(S.count({20, 20}));
        EXPECT_FALSE(S.count({EX, EY}));
        // One pixel per step of the major axis, never further than half a pixel from the line.
        for (int I = 0; I < D; ++I) {
            const double X = 20 + DX * double(I) / D, Y = 20 + DY * double(I) / D;
            const int PX = static_cast<int>(std::lround(X)), PY = static_cast<int>(std::lround(Y));
            const bool Found = S.count({PX, PY}) ||
                               S.count({int(std::floor(X)), int(std::floor(Y))}) ||
                               S.count({int(std::ceil(X)), int(std::ceil(Y))});
            EXPECT_TRUE(Found) << "step " << I;
        }
    }
}

TEST(CanvasLine, ExactPixelsOfShallowAndSteepLines)
{
    // Halfway ties go up for wide lines and left for tall ones, whichever way they are drawn.
    EXPECT_EQ(DrawLine(10, 10, 0, 0, 4, 2), (TPixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(DrawLine(10, 10, 0, 0, 2, 4), (TPixelSet{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(DrawLine(10, 10, 4, 2, 0, 0), (TPixelSet{{4, 2}, {3, 1}, {2, 1}, {1, 0}}));
    EXPECT_EQ(DrawLine(10, 10, 2, 4, 0, 0), (TPixelSet{{2, 4}, {1, 3}, {1, 2}, {0, 1}}));
    EXPECT_EQ(DrawLine(10, 10, 4, 0, 0, 2), (TPixelSet{{4, 0}, {3, 0}, {2, 1}, {1, 1}}));
    EXPECT_EQ(DrawLine(10, 10, 0, 2, 4, 0), (TPixelSet{{0, 2}, {1, 1}, {2, 1}, {3, 0}}));
    // A line and its reverse cover the same pixels between their ends.
    TPixelSet Forward = DrawLine(20, 16, 2, 5, 14, 11), Back = DrawLine(20, 16, 14, 11, 2, 5);
    EXPECT_TRUE(Forward.count({3, 5}));
    EXPECT_EQ(Forward.erase({2, 5}) + Back.erase({14, 11}), 2u);
    EXPECT_EQ(Forward, Back);
    EXPECT_EQ(DrawLine(10, 10, 1, 5, 6, 5), (TPixelSet{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_TRUE(DrawLine(10, 10, 3, 3, 3, 3).empty());
}

TEST(CanvasLine, ClippedLinesHaveExactlyTheUnclippedPixels)
{
    // A window of 50x40 at (300, 200) of a 700x500 picture: the window's own bitmap, with the
    // line shifted, must show the same pixels the big one shows there.
    std::mt19937 Rng(7);
    std::uniform_int_distribution<int> PX(-200, 900), PY(-200, 700);
    constexpr int OX = 300, OY = 200, W = 50, H = 40;
    for (int N = 0; N < 300; ++N) {
        const int X0 = PX(Rng), Y0 = PY(Rng), X1 = PX(Rng), Y1 = PY(Rng);
        const TPixelSet Big = DrawLine(700, 500, X0, Y0, X1, Y1);
        TPixelSet Expected;
        for (auto [X, Y] : Big)
            if (X >= OX && X < OX + W && Y >= OY && Y < OY + H)
                Expected.insert({X - OX, Y - OY});
        ASSERT_EQ(DrawLine(W, H, X0 - OX, Y0 - OY, X1 - OX, Y1 - OY), Expected)
            << X0 << "," << Y0 << " -> " << X1 << "," << Y1;
    }
}

TEST(CanvasLine, ExtremeCoordinatesAreSafe)
{
    // A line through the picture from far outside keeps its slope: it passes the same pixels
    // as the same line between nearer points on it.
    EXPECT_EQ(DrawLine(20, 20, -30000, 5, 30000, 5).size(), 20u);
    EXPECT_EQ(DrawLine(20, 20, INT_MIN, INT_MIN, INT_MAX, INT_MAX).size(), 20u);
    EXPECT_EQ(DrawLine(20, 20, -29990, -29990, 30010, 30010), DrawLine(20, 20, -10, -10, 30, 30));
    EXPECT_TRUE(DrawLine(20, 20, -30000, -5, 30000, -5).empty());
}

TEST(CanvasLine, PenPositionFollowsMoveToAndLineTo)
{
    TBitmap B(5, 5);
    B.Canvas().MoveTo(1, 2);
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{1, 2}));
    B.Canvas().LineTo(-7, 40);
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{-7, 40}));
}

TEST(CanvasLine, ConsecutiveLinesJoinWithoutGapOrOverdraw)
{
    // Under the inverting pen a pixel drawn twice would come back white.
    TBitmap B(20, 20);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Pen.Mode = pmNot;
    C.MoveTo(2, 2);
    C.LineTo(12, 5);
    C.LineTo(9, 15);
    C.LineTo(2, 2);
    EXPECT_EQ(PixelsOf(B, clBlack).size(), 10u + 10u + 13u);
    EXPECT_TRUE(PixelsOf(B, clBlack).count({2, 2}));
}

TEST(CanvasLine, DashPatternsAndClearPen)
{
    TPixelSet Dots;
    for (int X : {0, 1, 2, 6, 7, 8})
        Dots.insert({X, 0});
    EXPECT_EQ(DrawLine(20, 3, 0, 0, 12, 0, {clBlack, 1, psDot, pmCopy}), Dots);
    EXPECT_EQ(DrawLine(40, 3, 0, 0, 30, 0, {clBlack, 1, psDash, pmCopy}).size(), 18u + 6u);
    EXPECT_TRUE(DrawLine(20, 3, 0, 0, 12, 0, {clBlack, 1, psClear, pmCopy}).empty());
}

TEST(CanvasLine, DashPatternRunsOnAcrossThePathsVertices)
{
    TBitmap B(10, 12);
    Fill(B, clWhite);
    B.Canvas().Pen = {clBlack, 1, psDot, pmCopy};
    const TPoint Path[] = {{0, 0}, {4, 0}, {4, 10}};
    B.Canvas().Polyline(Path);
    // Three on, three off, counted along the whole path: the corner falls in a gap.
    EXPECT_EQ(PixelsOf(B, clBlack),
              (TPixelSet{{0, 0}, {1, 0}, {2, 0}, {4, 2}, {4, 3}, {4, 4}, {4, 8}, {4, 9}}));
}

TEST(CanvasLine, WidePensStampARoundNibAlongTheLineAndOnItsEnd)
{
    // The nib of three is the ellipse of a 3x3 box, a plus: the ends come out round.
    const TPen Three{clBlack, 3, psSolid, pmCopy};
    TPixelSet Expected;
    for (int X = 10; X <= 20; ++X)
        for (int Y = 9; Y <= 11; ++Y)
            Expected.insert({X, Y});
    Expected.insert({9, 10});
    Expected.insert({21, 10});
    EXPECT_EQ(DrawLine(30, 30, 10, 10, 20, 10, Three), Expected);
    // A width-2 nib covers the pixel and the ones left of and above it.
    EXPECT_EQ(
        DrawLine(30, 30, 10, 10, 12, 10, {clBlack, 2, psSolid, pmCopy}),
        (TPixelSet{{9, 9}, {10, 9}, {11, 9}, {12, 9}, {9, 10}, {10, 10}, {11, 10}, {12, 10}}));
    // Width 5 rounds the nib's corners off.
    const TPixelSet Dot = DrawLine(30, 30, 10, 10, 11, 10, {clBlack, 5, psSolid, pmCopy});
    EXPECT_EQ(Dot.size(), 26u);
    EXPECT_FALSE(Dot.count({8, 8}));
    // Wide lines near the edge are clipped, not shifted.
    EXPECT_EQ(DrawLine(5, 5, -10, 0, 10, 0, Three).size(), 10u);
}

TEST(CanvasLine, InvertingWidePenTouchesEachPixelOnce)
{
    TBitmap B(30, 30);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Pen = {clRed, 4, psSolid, pmNot};
    const TPoint Path[] = {{5, 5}, {20, 7}, {8, 22}, {5, 5}};
    C.Polyline(Path);
    const TPixelSet Black = PixelsOf(B, clBlack);
    EXPECT_EQ(PixelsOf(B, clWhite, false), Black); // nothing came back white or turned red
    TBitmap Copy(30, 30);
    Fill(Copy, clWhite);
    Copy.Canvas().Pen = {clBlack, 4, psSolid, pmCopy};
    Copy.Canvas().Polyline(Path);
    EXPECT_EQ(PixelsOf(Copy, clBlack), Black);
}
