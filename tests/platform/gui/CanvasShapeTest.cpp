/*
 * Draws rectangles, ellipses and polygons and compares the exact sets of pixels they leave. Most
 * tests share a fixture with a white 20 by 20 bitmap, a thin black pen and a red brush, so black
 * shows the outline and red the inside. Pen and brush settings last until a test changes them, and
 * a test that needs a clean background for a further drawing fills the bitmap white again. With
 * pmNot white turns black and a second pass turns it back, which is how the inverting tests work.
 * The last test does without the fixture and draws on an image whose rows have padding.
 */
#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

using namespace PixelTest;

namespace {

struct ShapeFixture : testing::Test {
    TBitmap B{20, 20};
    // Bound to B's canvas, so B has to be declared first.
    TCanvas& C = B.Canvas();
    void SetUp() override
    {
        Fill(B, clWhite);
        C.Pen = {clBlack, 1, psSolid, pmCopy};
        C.Brush = {clRed, bsSolid};
    }
};

// Right and bottom are exclusive. The box needs at least one column and one row: with R equal to L
// the second loop would still add pixels. Corners are inserted twice, but the set holds them once.
TPixelSet Border(int L, int T, int R, int Bm)
{
    TPixelSet S;
    for (int X = L; X < R; ++X)
        S.insert({X, T}), S.insert({X, Bm - 1});
    for (int Y = T; Y < Bm; ++Y)
        S.insert({L, Y}), S.insert({R - 1, Y});
    return S;
}

// Gives an empty set when a side has no length.
TPixelSet Box(int L, int T, int R, int Bm)
{
    TPixelSet S;
    for (int Y = T; Y < Bm; ++Y)
        for (int X = L; X < R; ++X)
            S.insert({X, Y});
    return S;
}

// With half-open bounds a column X mirrors to Left + Right - 1 - X: between 2 and 7, column 2
// pairs with 2 + 7 - 1 - 2 = 6. An empty set counts as symmetric.
bool MirrorSymmetric(const TPixelSet& S)
{
    const TRect R = BoundsOf(S);
    for (auto [X, Y] : S)
        if (!S.count({R.Left + R.Right - 1 - X, Y}) || !S.count({X, R.Top + R.Bottom - 1 - Y}))
            return false;
    return true;
}

} // namespace

using CanvasRectangle = ShapeFixture;

TEST_F(CanvasRectangle, OutlineInPenInsideInBrushRightAndBottomExclusive)
{
    // Covers columns 2 to 6 and rows 3 to 8, which leaves columns 3 to 5 and rows 4 to 7 for the
    // brush.
    C.Rectangle(2, 3, 7, 9);
    EXPECT_EQ(PixelsOf(B, clBlack), Border(2, 3, 7, 9));
    EXPECT_EQ(PixelsOf(B, clRed), Box(3, 4, 6, 8));
    // Reversed corners give the same rectangle.
    Fill(B, clWhite);
    C.Rectangle(7, 9, 2, 3);
    EXPECT_EQ(PixelsOf(B, clBlack), Border(2, 3, 7, 9));
}

TEST_F(CanvasRectangle, ClearBrushLeavesTheInsideAlone)
{
    C.Brush.Style = bsClear;
    C.Rectangle(2, 3, 7, 9);
    EXPECT_EQ(PixelsOf(B, clWhite, false), Border(2, 3, 7, 9));
}

TEST_F(CanvasRectangle, ClearPenLeavesOutTheLastColumnAndRow)
{
    C.Pen.Style = psClear;
    C.Rectangle(2, 3, 7, 9);
    // The brush takes over the left column and top row that the pen would have drawn, but not the
    // right column and bottom row.
    EXPECT_EQ(PixelsOf(B, clWhite, false), Box(2, 3, 6, 8));
    C.Rectangle(10, 10, 11, 11); // one pixel less each way: nothing
    EXPECT_EQ(PixelsOf(B, clWhite, false), Box(2, 3, 6, 8));
}

TEST_F(CanvasRectangle, ThinAndEmptyRectangles)
{
    C.Rectangle(4, 4, 4, 10); // no width: nothing
    C.Rectangle(4, 4, 10, 4);
    EXPECT_TRUE(PixelsOf(B, clWhite, false).empty());
    C.Pen.Mode = pmNot;
    // The left and right edges are the same column here. Drawing it once for each would invert it
    // back to white.
    C.Rectangle(4, 4, 5, 10); // one column, each pixel inverted once
    EXPECT_EQ(PixelsOf(B, clBlack), Box(4, 4, 5, 10));
}

TEST_F(CanvasRectangle, InvertingPenAndBrushCoverEachPixelOnce)
{
    for (int W : {1, 2, 3}) {
        SCOPED_TRACE(W);
        Fill(B, clWhite);
        C.Pen = {clBlack, W, psSolid, pmNot};
        C.Rectangle(3, 3, 15, 12);
        // Black pixels are among the changed ones, so equal counts mean that none was left in the
        // brush's red.
        EXPECT_EQ(PixelsOf(B, clBlack).size(), PixelsOf(B, clWhite, false).size());
        C.Rectangle(3, 3, 15, 12); // twice restores everything
        EXPECT_TRUE(PixelsOf(B, clWhite, false).empty());
    }
}

TEST_F(CanvasRectangle, WidePenIsCentredOnTheOutline)
{
    C.Pen.Width = 3;
    C.Rectangle(5, 5, 12, 12);
    // The outline runs through columns 5 and 11 and the pen reaches one pixel to either side. It
    // covers 4 to 6 and 10 to 12, so red keeps 7 to 9 and the black bounds end at 13.
    EXPECT_EQ(PixelsOf(B, clRed), Box(7, 7, 10, 10));
    EXPECT_EQ(BoundsOf(PixelsOf(B, clBlack)), (TRect{4, 4, 13, 13}));
}

TEST_F(CanvasRectangle, FillRectUsesOnlyTheBrush)
{
    C.Pen.Mode = pmNot; // a fill is never inverted
    C.FillRect({-5, 2, 4, 30});
    EXPECT_EQ(PixelsOf(B, clRed), Box(0, 2, 4, 20));
    C.Brush.Style = bsClear;
    // A new colour tells this fill from the red one still in the picture.
    C.Brush.Color = clBlue;
    C.FillRect({0, 0, 20, 20});
    EXPECT_TRUE(PixelsOf(B, clBlue).empty());
}

using CanvasEllipse = ShapeFixture;

TEST_F(CanvasEllipse, FillsTheBoxSymmetricallyWithAThinClosedOutline)
{
    struct Case {
        int W, H;
        std::size_t Outline; // 0: not fixed here
    };
    // In the 1x1 and 2x2 boxes the outline takes every pixel and no inside remains.
    for (auto [W, H, Outline] : {Case{1, 1, 1}, Case{2, 2, 4}, Case{4, 4, 8}, Case{5, 5, 12},
                                 Case{7, 7, 16}, Case{3, 8, 0}, Case{17, 11, 0}}) {
        SCOPED_TRACE(testing::Message() << W << "x" << H);
        Fill(B, clWhite);
        C.Ellipse(2, 3, 2 + W, 3 + H);
        const TPixelSet Pen = PixelsOf(B, clBlack), Inside = PixelsOf(B, clRed);
        TPixelSet All = Pen;
        All.insert(Inside.begin(), Inside.end());
        EXPECT_EQ(BoundsOf(All), (TRect{2, 3, 2 + W, 3 + H}));
        EXPECT_TRUE(MirrorSymmetric(Pen));
        EXPECT_TRUE(MirrorSymmetric(All));
        if (Outline) {
            EXPECT_EQ(Pen.size(), Outline);
        }
        // Closed: no inside pixel touches the outside; thin: every outline pixel does.
        auto Outside = [&](int X, int Y) { return !All.count({X, Y}); };
        // Only the four direct neighbours count, so an inside pixel may touch the outside
        // diagonally.
        for (auto [X, Y] : Inside)
            EXPECT_FALSE(Outside(X - 1, Y) || Outside(X + 1, Y) || Outside(X, Y - 1) ||
                         Outside(X, Y + 1));
        for (auto [X, Y] : Pen)
            EXPECT_TRUE(Outside(X - 1, Y) || Outside(X + 1, Y) || Outside(X, Y - 1) ||
                        Outside(X, Y + 1));
    }
}

TEST_F(CanvasEllipse, FiveByFiveIsTheRoundedSquare)
{
    C.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(PixelsOf(B, clRed), Box(1, 1, 4, 4));
    // The square's border has 16 pixels, and without its corners 12, as in the table of sizes
    // above.
    TPixelSet Expected = Border(0, 0, 5, 5);
    for (auto Corner : {std::pair{0, 0}, {4, 0}, {0, 4}, {4, 4}})
        Expected.erase(Corner);
    EXPECT_EQ(PixelsOf(B, clBlack), Expected);
}

TEST_F(CanvasEllipse, WithoutAPenTheBrushCoversWhatPenAndBrushCover)
{
    // The style stays set in C.Pen after the call, so each use names the one it needs.
    auto Covered = [&](TPenStyle Style, int W, int H) {
        Fill(B, clWhite);
        C.Pen.Style = Style;
        C.Ellipse(1, 2, 1 + W, 2 + H);
        return PixelsOf(B, clWhite, false);
    };
    for (auto [W, H] : {std::pair{3, 3}, {6, 6}, {9, 9}, {14, 14}, {17, 11}, {4, 15}}) {
        SCOPED_TRACE(testing::Message() << W << "x" << H);
        EXPECT_EQ(Covered(psClear, W, H), Covered(psSolid, W, H));
    }
    // A box two pixels wide or high first loses its last column and row, as a rectangle does.
    EXPECT_EQ(Covered(psClear, 2, 9), Box(1, 2, 2, 10));
    // A single column is the last one too, so nothing remains.
    EXPECT_TRUE(Covered(psClear, 1, 9).empty());
}

TEST_F(CanvasEllipse, ClearBrushClearPenAndWidePen)
{
    C.Brush.Style = bsClear;
    C.Ellipse(0, 0, 7, 7);
    EXPECT_TRUE(PixelsOf(B, clRed).empty());
    EXPECT_EQ(PixelsOf(B, clBlack).size(), 16u);

    Fill(B, clWhite);
    C.Brush.Style = bsSolid;
    C.Pen.Style = psClear;
    C.Ellipse(0, 0, 7, 7);
    EXPECT_TRUE(PixelsOf(B, clBlack).empty());
    // The brush also covers the 16 pixels that the pen drew above, so 37 are red and not only the
    // 21 inside.
    EXPECT_EQ(PixelsOf(B, clRed).size(), 37u);

    // A wide inverting pen inverts the outline and the fill together, each pixel once; the
    // widened curve reaches a pixel beyond the box on each side.
    Fill(B, clWhite);
    C.Pen = {clBlack, 3, psSolid, pmNot};
    C.Ellipse(4, 4, 15, 15);
    const TPixelSet Shape = PixelsOf(B, clBlack);
    EXPECT_EQ(Shape, PixelsOf(B, clWhite, false));
    EXPECT_EQ(BoundsOf(Shape), (TRect{3, 3, 16, 16}));
    C.Ellipse(4, 4, 15, 15);
    EXPECT_TRUE(PixelsOf(B, clWhite, false).empty());
}

using CanvasPolygon = ShapeFixture;

TEST_F(CanvasPolygon, SquareHasItsOutlineOnTheVerticesAndTheBrushInside)
{
    // The polygon closes itself, so the first point is not repeated. The vertices at 6 belong to
    // the outline, unlike the right and bottom of a rectangle, hence the borders up to 7.
    const TPoint Square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    C.Polygon(Square);
    EXPECT_EQ(PixelsOf(B, clBlack), Border(2, 2, 7, 7));
    EXPECT_EQ(PixelsOf(B, clRed), Box(3, 3, 6, 6));
}

TEST_F(CanvasPolygon, TriangleAndDiamond)
{
    const TPoint Triangle[] = {{5, 5}, {8, 8}, {11, 5}};
    C.Polygon(Triangle);
    // Outline 3 + 3 + 6 pixels, inside the pixels strictly between.
    EXPECT_EQ(PixelsOf(B, clBlack).size(), 12u);
    // In row 6 the outline stands at columns 6 and 10, leaving 7 to 9. In row 7 it stands at 7 and
    // 9, leaving only 8.
    EXPECT_EQ(PixelsOf(B, clRed), (TPixelSet{{7, 6}, {8, 6}, {9, 6}, {8, 7}}));

    Fill(B, clWhite);
    C.Brush.Style = bsClear;
    const TPoint Diamond[] = {{10, 7}, {13, 10}, {10, 13}, {7, 10}};
    C.Polygon(Diamond);
    EXPECT_EQ(PixelsOf(B, clBlack).size(), 12u);
    EXPECT_TRUE(PixelsOf(B, clRed).empty());
    EXPECT_TRUE(MirrorSymmetric(PixelsOf(B, clBlack)));
}

TEST_F(CanvasPolygon, InvertingPolygonTouchesEachPixelOnce)
{
    C.Pen.Mode = pmNot;
    const TPoint Shape[] = {{3, 3}, {16, 5}, {9, 17}};
    C.Polygon(Shape);
    EXPECT_EQ(PixelsOf(B, clBlack).size(), PixelsOf(B, clWhite, false).size());
    C.Polygon(Shape);
    EXPECT_TRUE(PixelsOf(B, clWhite, false).empty());
}

// In pmNot mode the fill inverts its pixels and then the outline inverts its own, so where the
// two overlap the picture comes back as it was.
TEST_F(ShapeFixture, InvertingShapesInvertTheFillAndThenTheOutline)
{
    const TPoint Face[] = {{3, 7}, {14, 2}, {18, 12}, {7, 18}};
    // Pen and brush are both black, so under pmCopy the result is the whole area covered,
    // whichever of the two drew it.
    auto Drawn = [&](TPenStyle PenStyle, TBrushStyle BrushStyle, TPenMode Mode, bool Polygon) {
        Fill(B, clWhite);
        C.Pen = {clBlack, 1, PenStyle, Mode};
        C.Brush = {clBlack, BrushStyle};
        if (Polygon)
            C.Polygon(Face);
        else
            C.Ellipse(2, 3, 17, 16);
        return PixelsOf(B, clBlack);
    };
    for (bool Polygon : {true, false}) {
        SCOPED_TRACE(Polygon ? "polygon" : "ellipse");
        // From here to the end of the loop body this name hides the Fill function. The lambda
        // above was written before it and still calls the function.
        const TPixelSet Fill = Drawn(psClear, bsSolid, pmCopy, Polygon);
        const TPixelSet Outline = Drawn(psSolid, bsClear, pmCopy, Polygon);
        TPixelSet Once;
        // Keeps the pixels that lie in exactly one of the two sets, as those in both are inverted
        // twice and end up white. The algorithm needs sorted input, so TPixelSet must iterate in
        // order.
        std::set_symmetric_difference(Fill.begin(), Fill.end(), Outline.begin(), Outline.end(),
                                      std::inserter(Once, Once.end()));
        EXPECT_EQ(Drawn(psSolid, bsSolid, pmNot, Polygon), Once);
    }
}

TEST_F(ShapeFixture, EveryPrimitiveRespectsTheClipRect)
{
    C.SetClipRect({5, 6, 12, 10});
    EXPECT_EQ(C.ClipRect(), (TRect{5, 6, 12, 10}));
    // The corners lie far outside the image, so the edges cross the clip rectangle without any
    // vertex in it.
    const TPoint Tri[] = {{-100, -50}, {300, 8}, {0, 400}};
    C.Polygon(Tri);
    C.Rectangle(-1000, -1000, 1000, 1000);
    C.Ellipse(-10, -10, 40, 40);
    C.Pen.Width = 7;
    C.MoveTo(-50, 8);
    C.LineTo(90, 8);
    C.InvertRect({0, 0, 20, 20});
    C.SetPixel(0, 0, clBlue);
    C.FillRect({0, 0, 20, 20});
    const TPixelSet Touched = PixelsOf(B, clWhite, false);
    // Without this the loop below would pass on an untouched picture.
    EXPECT_FALSE(Touched.empty());
    for (auto [X, Y] : Touched)
        EXPECT_TRUE(X >= 5 && X < 12 && Y >= 6 && Y < 10) << X << "," << Y;
    C.ResetClipRect();
    EXPECT_EQ(C.ClipRect(), (TRect{0, 0, 20, 20}));
}

// Every shape drawn with wild coordinates into an image with padding at the end of each row:
// nothing may be written outside the pixels (past the buffer's ends the sanitizer build
// catches it).
TEST(CanvasSafety, NothingIsWrittenOutsideThePixels)
{
    constexpr int W = 13, H = 9, Pad = 3;
    constexpr int Stride = W + Pad;
    TImage Image(W, H, TPixelOrder::Xrgb32, Stride);
    // Marks the padding along with the pixels by writing through the raw buffer, Stride * H = 144
    // entries. Any other value found in the padding later means a write past a row's end.
    std::fill(Image.Bits(), Image.Bits() + Stride * H, 0xA5A5A5A5u);
    TCanvas C(Image);
    C.Brush.Color = clRed;
    // Besides the extremes these take in both sides of the edges: 12 is the last column and 13 the
    // first one outside. Every pair is used, for each mode and pen.
    const int Far[] = {INT_MIN, -30000, -1, 0, 6, 12, 13, 30000, INT_MAX};
    for (TPenMode Mode : {pmCopy, pmNot})
        for (auto [Width, Style] :
             {std::pair{1, psSolid}, {1, psDashDot}, {2, psSolid}, {9, psSolid}})
            for (int A : Far)
                for (int Bv : Far) {
                    C.Pen = {clBlack, Width, Style, Mode};
                    C.MoveTo(A, Bv);
                    C.LineTo(Bv, A);
                    // Halving comes before the minus sign because -INT_MIN does not fit in an int,
                    // while -(INT_MIN / 2) does.
                    C.Rectangle(A, Bv, -(Bv / 2), A / 3);
                    C.Ellipse(A, A / 2, Bv, Bv / 2);
                    const TPoint Poly[] = {{A, Bv}, {Bv, 4}, {6, A}, {-(A / 2), Bv / 3}};
                    C.Polygon(Poly);
                    C.InvertRect({A, Bv, Bv, A});
                    C.SetPixel(A, Bv, clBlue);
                    // Pixel must return -1 exactly when the point is outside, so a -1 for a point
                    // inside fails as well.
                    EXPECT_EQ(C.Pixel(A, Bv) == -1, A < 0 || A >= W || Bv < 0 || Bv >= H);
                }
    for (int Y = 0; Y < H; ++Y)
        for (int X = W; X < Stride; ++X)
            ASSERT_EQ(Image.Row(Y)[X], 0xA5A5A5A5u) << X << "," << Y;
}
