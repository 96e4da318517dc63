// The drawn bounds: every pixel a call changes lies inside them, and they stay within the box
// of the call's shape and its pen, clipped to the image and the clip rectangle.

#include "platform/gui/Bitmap.h"
#include "platform/gui/Raster.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

using namespace PixelTest;

namespace {

constexpr int Size = 40;

// Limit is half-open, as Right and Bottom lie one past the last pixel. An empty Limit marks a case
// that must change nothing, while with any other the test insists on at least one changed pixel.
struct TBoundsCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    TRect Limit; // the most the bounds may span
};

// The loops run over Size and not over the bitmaps' own dimensions, so both bitmaps must be Size
// by Size.
TPixelSet Changed(const TBitmap& Before, const TBitmap& After)
{
    TPixelSet S;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            if (Before.Canvas().Pixel(X, Y) != After.Canvas().Pixel(X, Y))
                S.insert({X, Y});
    return S;
}

// Edges may coincide. An empty Inner is judged by its raw edges like any other, so the test sorts
// out empty rectangles before it calls this.
bool Holds(const TRect& Outer, const TRect& Inner)
{
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}

// Offsets count from the stamped point and the box is half-open. Placed at (0, 20) the pattern
// spans columns -1 to 1 and rows 19 to 21, which the image cuts to {0, 19, 2, 22}.
TPixelPattern Plus()
{
    return {{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}, {-1, -1, 2, 2}};
}

} // namespace

TEST(CanvasDrawnBounds, HoldEveryChangedPixelAndStayNearTheShape)
{
    const TPixelPattern P = Plus();
    // The limits are loose: a wide line may reach a whole pen width past its end points. With
    // width 5, from (10, 10) to (25, 20), that gives 10 - 5 = 5 on the left and top, 25 + 5 + 1 =
    // 31 on the right and 20 + 5 + 1 = 26 at the bottom.
    const TBoundsCase Cases[] = {
        {"thin line", [](TCanvas& C) { C.MoveTo(3, 30), C.LineTo(20, 5); }, {3, 5, 21, 31}},
        {"wide line",
         [](TCanvas& C) { C.Pen.Width = 5, C.MoveTo(10, 10), C.LineTo(25, 20); },
         {5, 5, 31, 26}},
        {"dashed line",
         [](TCanvas& C) { C.Pen.Style = psDash, C.MoveTo(0, 2), C.LineTo(39, 2); },
         {0, 2, 40, 3}},
        {"line leaving the image",
         [](TCanvas& C) { C.MoveTo(30, 30), C.LineTo(90, 35); },
         {30, 30, 40, 36}},
        {"rectangle", [](TCanvas& C) { C.Rectangle(4, 6, 18, 12); }, {4, 6, 18, 12}},
        {"rectangle, wide pen",
         [](TCanvas& C) { C.Pen.Width = 4, C.Rectangle(8, 8, 20, 30); },
         {4, 4, 24, 34}},
        {"inverted rectangle",
         [](TCanvas& C) { C.Pen.Mode = pmNot, C.Rectangle(1, 1, 9, 9); },
         {1, 1, 9, 9}},
        {"ellipse", [](TCanvas& C) { C.Ellipse(5, 5, 30, 17); }, {5, 5, 30, 17}},
        {"ellipse, wide dashed pen",
         [](TCanvas& C) { C.Pen.Width = 3, C.Pen.Style = psDot, C.Ellipse(10, 10, 30, 30); },
         {7, 7, 33, 33}},
        {"polygon",
         [](TCanvas& C) {
             // Vertices are pixels of the outline, so the limit ends one past the largest of them:
             // 33 + 1 and 25 + 1.
             const TPoint Points[] = {{5, 20}, {20, 8}, {33, 25}};
             C.Polygon(Points);
         },
         {5, 8, 34, 26}},
        {"fill", [](TCanvas& C) { C.FillRect({-5, 30, 12, 50}); }, {0, 30, 12, 40}},
        {"invert", [](TCanvas& C) { C.InvertRect({2, 2, 3, 3}); }, {2, 2, 3, 3}},
        {"pixel", [](TCanvas& C) { C.SetPixel(7, 9, clBlue); }, {7, 9, 8, 10}},
        {"pattern, half outside",
         [&P](TCanvas& C) { C.SetPixels(0, 20, P, clBlue); },
         {0, 19, 2, 22}},
        {"pattern stamp",
         [&P](TCanvas& C) {
             TPatternStamp Stamp(C, P, clGreen);
             Stamp.At(10, 12), Stamp.At(25, 4), Stamp.At(39, 30);
         },
         {9, 3, 40, 32}},
        {"bitmap", [](TCanvas& C) {
             TBitmap Source(6, 4);
             Fill(Source, clNavy);
             C.Draw(30, 37, Source);
         },
         {30, 37, 36, 40}},
        {"clip rectangle",
         [](TCanvas& C) { C.SetClipRect({10, 10, 20, 20}), C.FillRect({0, 0, 40, 40}); },
         {10, 10, 20, 20}},
        {"nothing visible", [](TCanvas& C) { C.Ellipse(-30, -30, -10, -10); }, {}},
    };
    for (const TBoundsCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A new pair for each case keeps one case's clip rectangle and pen position out of the
        // next.
        TBitmap Before(Size, Size), After(Size, Size);
        Fill(Before, clWhite);
        Fill(After, clWhite);
        TCanvas& C = After.Canvas();
        C.Pen = {clBlack, 1, psSolid, pmCopy};
        C.Brush = {clRed, bsSolid};
        C.TakeDrawnBounds(); // the background's fill
        Case.Draw(C);
        const TRect Drawn = C.TakeDrawnBounds();
        const TPixelSet Pixels = Changed(Before, After);
        if (Raster::IsEmpty(Case.Limit)) {
            EXPECT_TRUE(Pixels.empty());
            EXPECT_TRUE(Raster::IsEmpty(Drawn));
            continue;
        }
        // A failure here ends the whole test, so later cases do not run.
        ASSERT_FALSE(Pixels.empty());
        // The bounds may be larger than the changed pixels, but only up to Limit.
        EXPECT_TRUE(Holds(Drawn, BoundsOf(Pixels)));
        EXPECT_TRUE(Holds(Case.Limit, Drawn));
        EXPECT_TRUE(Raster::IsEmpty(C.TakeDrawnBounds())); // a new box begins
    }
}

TEST(CanvasDrawnBounds, GatherAllCallsSinceTheLastTake)
{
    TBitmap B(Size, Size);
    TCanvas& C = B.Canvas();
    C.SetPixel(3, 4, clRed);
    C.SetPixel(30, 20, clRed);
    // One past the larger coordinates, 30 and 20, gives the right and bottom edges.
    EXPECT_EQ(C.TakeDrawnBounds(), (TRect{3, 4, 31, 21}));
    C.SetPixel(10, 10, clRed);
    EXPECT_EQ(C.TakeDrawnBounds(), (TRect{10, 10, 11, 11}));
}
