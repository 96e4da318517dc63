/*
 * Compares each drawn mark with a table of hand-readable pictures. A picture is turned into a set
 * of pixel positions around a centre, and the drawing is read back from a bitmap as such a set, so
 * missing and surplus pixels both show. The same table serves for marks cut off at the edge,
 * inverting pens, glyphs and stamps. Besides pixels the tests follow the canvas state that a mark
 * leaves behind, namely pen position and brush. Stamps are held against single drawing calls with
 * the same points, not against the table.
 */
#include "common/Exceptions.h"
#include "components/ZYL_zylbase.h"
#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

using namespace PixelTest;

namespace {

// Each mark as a picture of its bounding box ('#' = pen colour), placed at (Left, Top) from
// the centre.
struct TMarkShape {
    int Mark;
    // Column of the picture's left edge relative to the centre; Top is the same for its first row.
    // Both are 0 or negative, and a picture need not surround its centre evenly.
    int Left;
    int Top;
    std::vector<const char*> Rows;

    // Mark 20 at (10, 10) has Left = -2 and Top = 0: the '#' in column 2 of its first row gives
    // (10, 10), the two in its last row give (8, 12) and (12, 12). Positions outside a bitmap are
    // included, so callers must clip them.
    TPixelSet Pixels(int X, int Y) const
    {
        TPixelSet S;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            for (int C = 0; Rows[R][C]; ++C)
                if (Rows[R][C] == '#')
                    S.insert({X + Left + C, Y + Top + static_cast<int>(R)});
        return S;
    }
};

// Kept in the order of the mark numbers without gaps, because tests also pick a shape by index,
// such as MarkShapes[12].
const std::vector<TMarkShape> MarkShapes = {
    {0, 0, 0, {"#"}},
    {1, -1, -1, {".#.", "###", ".#."}},
    {2, -2, -2, {"..#..", "..#..", "#####", "..#..", "..#.."}},
    {3, -3, -3, {"...#...", "...#...", "...#...", "#######", "...#...", "...#...", "...#..."}},
    {4, -1, -1, {"#.#", ".#.", "#.#"}},
    {5, -2, -2, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {6, -3, -3, {"#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"}},
    {7, -1, -1, {"###", "###", "###"}},
    {8, -2, -2, {"#####", "#####", "#####", "#####", "#####"}},
    {9, -3, -3, {"#######", "#######", "#######", "#######", "#######", "#######", "#######"}},
    {10, -1, -1, {"###", "#.#", "###"}},
    {11, -2, -2, {"#####", "#...#", "#...#", "#...#", "#####"}},
    {12, -3, -3, {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}},
    {13, -3, -3, {"...#...", "..#.#..", ".#...#.", "#..#..#", ".#...#.", "..#.#..", "...#..."}},
    {14, -2, -2, {"..#..", ".###.", "#####", ".###.", "..#.."}},
    {15, -3, -3, {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."}},
    {16, -2, -2, {".###.", "#...#", "#...#", "#...#", ".###."}},
    {17, -3, -3, {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}},
    {18, -3, -3, {"#.#.#.#", ".#.#.#.", "#.#.#.#", ".#.#.#.", "#.#.#.#", ".#.#.#.", "#.#.#.#"}},
    {19, -3, -3, {"...#...", "..#.#..", ".#...#.", "#.....#", ".#...#.", "..#.#..", "...#..."}},
    {20, -2, 0, {"..#..", ".#.#.", "#...#"}},
    {21, -3, 0, {"...#...", "..#.#..", ".#...#.", "#.....#"}},
    {22, -2, -2, {"#...#", ".#.#.", "..#.."}},
    {23, -3, -3, {"#.....#", ".#...#.", "..#.#..", "...#..."}},
    {24, -3, -3, {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."}},
    {25, -3, -3, {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"}},
    {26, -2, -2, {".###.", "#####", "#####", "#####", ".###."}},
    {27, -2, -2, {".##.", "#..#", "#..#", ".##."}},
    {28, -2, -2, {".##.", "####", "####", ".##."}},
    {29, -2, 0, {"#####", ".###.", "..#.."}},
    {30, -3, 0, {"#######", ".#####.", "..###..", "...#..."}},
    {31, -2, 0, {"#####", ".#.#.", "..#.."}},
    {32, -3, 0, {"#######", ".#...#.", "..#.#..", "...#..."}},
    {33,
     -4,
     -3,
     {"#########", ".#.....#.", ".#.....#.", "..#...#..", "..#...#..", "...#.#...", "...#.#...",
      "....#...."}},
    {34,
     -4,
     -3,
     {"#########", ".#######.", ".#######.", "..#####..", "..#####..", "...###...", "...###...",
      "....#...."}},
    {35,
     -4,
     -4,
     {"....#....", "...#.#...", "...#.#...", "..#...#..", "..#...#..", ".#.....#.", ".#.....#.",
      "#########"}},
    {36,
     -4,
     -4,
     {"....#....", "...###...", "...###...", "..#####..", "..#####..", ".#######.", ".#######.",
      "#########"}},
    {37,
     -3,
     -7,
     {"...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "#######"}},
    {38, -3, -2, {"#######", "...#...", "...#...", "...#...", "#######"}},
    {39, -3, -3, {"..###..", ".#.#.#.", "#..#..#", "#######", "#..#..#", ".#.#.#.", "..###.."}},
    {40, -2, -2, {"....##", "..##.#", "##...#", "..##.#", "....##"}},
    {41, -2, -2, {"....##", "..####", "######", "..####", "....##"}},
    {42,
     -3,
     -3,
     {"......##", "....##.#", "..##...#", "##.....#", "..##...#", "....##.#", "......##"}},
    {43,
     -3,
     -3,
     {"......##", "....####", "..######", "########", "..######", "....####", "......##"}},
    {44, -3, -2, {"##....", "#.##..", "#...##", "#.##..", "##...."}},
    {45, -3, -2, {"##....", "####..", "######", "####..", "##...."}},
    {46,
     -4,
     -3,
     {"##......", "#.##....", "#...##..", "#.....##", "#...##..", "#.##....", "##......"}},
    {47,
     -4,
     -3,
     {"##......", "####....", "######..", "########", "######..", "####....", "##......"}},
    {48, -3, -3, {"#######", "#..#..#", "#..#..#", "#######", "#..#..#", "#..#..#", "#######"}},
    {49,
     -4,
     -4,
     {"....#....", "....#....", "..#####..", "..#.#.#..", "#########", "..#.#.#..", "..#####..",
      "....#....", "....#...."}},
    {50,
     -4,
     -4,
     {"....#....", ".#..#..#.", "..#.#.#..", "...###...", "#########", "...###...", "..#.#.#..",
      ".#..#..#.", "....#...."}},
    {51,
     -4,
     -4,
     {"....#....", "...###...", "....#....", ".#..#..#.", "#########", ".#..#..#.", "....#....",
      "...###...", "....#...."}}};

// The brush has a colour of its own, so a mark that filled with the caller's brush instead of the
// pen colour would be noticed.
constexpr TColor Ink = RGBColor(20, 40, 160), Paper = clWhite, CallerBrush = clLime;

// Mark drawn on a fresh W x H bitmap at (X, Y); the canvas is returned for inspection.
struct MarkBitmap {
    TBitmap B;
    // With the default 21 x 21 and the centre at (10, 10) there are ten pixels on each side,
    // enough for the longest reach in the table, the seven of mark 37.
    MarkBitmap(int Mark, int X, int Y, int W = 21, int H = 21) : B(W, H)
    {
        Fill(B, Paper);
        B.Canvas().Pen.Color = Ink;
        B.Canvas().Brush = {CallerBrush, bsSolid};
        DrawMark(B.Canvas(), static_cast<std::uint8_t>(Mark), X, Y);
    }
};

} // namespace

TEST(DrawMark, EveryMarkHasExactlyItsPixelsInThePenColour)
{
    // Stops the test here if the table is incomplete, since the loop would silently skip a missing
    // mark.
    ASSERT_EQ(MarkShapes.size(), 52u);
    for (const TMarkShape& Shape : MarkShapes) {
        SCOPED_TRACE(Shape.Mark);
        MarkBitmap M(Shape.Mark, 10, 10);
        EXPECT_EQ(PixelsOf(M.B, Ink), Shape.Pixels(10, 10));
        EXPECT_EQ(PixelsOf(M.B, Paper, false), PixelsOf(M.B, Ink)); // no other colour anywhere
        // Filling with the pen colour must not remain visible to the caller: the brush comes back
        // as it was.
        EXPECT_EQ(M.B.Canvas().Brush.Color, CallerBrush);
        EXPECT_EQ(M.B.Canvas().Brush.Style, bsSolid);
    }
}

TEST(DrawMark, CountsOfTheSmallMarks)
{
    EXPECT_EQ(PixelsOf(MarkBitmap(0, 5, 5).B, Ink), (TPixelSet{{5, 5}}));
    // A plus sign with arms of length n has 4n + 1 pixels: 5 for n = 1, and 13 for n = 3.
    EXPECT_EQ(PixelsOf(MarkBitmap(1, 5, 5).B, Ink).size(), 5u);
    EXPECT_EQ(PixelsOf(MarkBitmap(3, 5, 5).B, Ink).size(), 13u);
    // Eight pixels around an empty centre, worked out here independently of the table.
    TPixelSet Ring;
    for (int Y = 4; Y <= 6; ++Y)
        for (int X = 4; X <= 6; ++X)
            if (X != 5 || Y != 5)
                Ring.insert({X, Y});
    MarkBitmap Ten(10, 5, 5);
    EXPECT_EQ(PixelsOf(Ten.B, Ink), Ring);
    EXPECT_EQ(Ten.B.Canvas().Pixel(5, 5), Paper);
}

TEST(DrawMark, MarksAtTheEdgeShowTheirVisiblePart)
{
    // Two of the centres lie outside the bitmap. At X = -3 a mark that reaches three to the right
    // shows just its last column, and a smaller one shows nothing, so the expected set may be
    // empty.
    for (const TMarkShape& Shape : MarkShapes)
        for (auto [X, Y] : {std::pair{0, 0}, {1, 20}, {20, 3}, {-3, 8}, {12, 23}}) {
            SCOPED_TRACE(testing::Message() << Shape.Mark << " at " << X << "," << Y);
            TPixelSet Visible;
            for (auto P : Shape.Pixels(X, Y))
                if (P.first >= 0 && P.first < 21 && P.second >= 0 && P.second < 21)
                    Visible.insert(P);
            EXPECT_EQ(PixelsOf(MarkBitmap(Shape.Mark, X, Y).B, Ink), Visible);
        }
}

TEST(DrawMark, InvertingPenInvertsTheMarkWhereItsStrokesDoNotCross)
{
    // Strokes that share pixels invert them twice: the legs at the centre, crossing lines, the
    // sides of a narrow polygon near its tips, and the outline of a filled polygon or ellipse
    // over its fill.
    const std::set<int> Crossing = {14, 15, 20, 21, 22, 23, 24, 26, 28, 29, 30, 31, 32, 33, 34, 35,
                                    36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
    for (const TMarkShape& Shape : MarkShapes)
        for (auto [X, Y] : {std::pair{10, 10}, {0, 1}, {19, 20}}) {
            SCOPED_TRACE(testing::Message() << Shape.Mark << " at " << X << "," << Y);
            TBitmap B(21, 21);
            Fill(B, clWhite);
            // Inverting turns the white ground black, and a second pass over the same pixel turns
            // it white again. Black therefore marks the pixels passed an odd number of times.
            B.Canvas().Pen = {clBlack, 1, psSolid, pmNot};
            DrawMark(B.Canvas(), static_cast<std::uint8_t>(Shape.Mark), X, Y);
            TPixelSet Visible;
            for (auto P : Shape.Pixels(X, Y))
                if (P.first >= 0 && P.first < 21 && P.second >= 0 && P.second < 21)
                    Visible.insert(P);
            const TPixelSet Black = PixelsOf(B, clBlack);
            // Nothing but black and white may appear.
            EXPECT_EQ(PixelsOf(B, clWhite, false), Black);
            // Where strokes cross, pixels may be lost but none may be added, so the black ones
            // need only be a subset. std::includes expects both ranges sorted. For the other marks
            // the sets must be equal.
            if (Crossing.count(Shape.Mark))
                EXPECT_TRUE(
                    std::includes(Visible.begin(), Visible.end(), Black.begin(), Black.end()));
            else
                EXPECT_EQ(Black, Visible);
        }
}

TEST(DrawMark, LeavesThePenWhereItsLastLineEnded)
{
    TBitmap B(30, 30);
    // A start away from the marks, so that an unmoved pen can be told from one that returned to
    // the mark.
    B.Canvas().MoveTo(1, 2);
    DrawMark(B.Canvas(), 7, 10, 10); // a rectangle does not move the pen
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{1, 2}));
    DrawMark(B.Canvas(), 10, 10, 10); // the square's outline ends where it began
    // The outline starts and ends at its upper left corner, one pixel up and left of the centre.
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{9, 9}));
    B.Canvas().Pen.Width = 2; // drawn line by line, with the same end
    DrawMark(B.Canvas(), 37, 10, 10);
    // The stem's topmost pixel is at 10 - 7 = 3, and the pen rests one further at 2, because a
    // line does not draw its end point.
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{10, 2}));
    B.Canvas().Pen.Width = 1;
    DrawMark(B.Canvas(), 37, 20, 20);
    // The thin pen must end at the same offset as the wide one: 20 - 8 = 12.
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{20, 12}));
}

TEST(DrawMark, WidePenAndClearBrush)
{
    // A clear brush at entry leaves filled shapes open; the brush style is solid afterwards,
    // as after every open shape.
    TBitmap B(21, 21);
    Fill(B, Paper);
    B.Canvas().Pen.Color = Ink;
    B.Canvas().Brush = {CallerBrush, bsClear};
    DrawMark(B.Canvas(), 9, 10, 10);
    // Mark 9 is a filled 7 x 7 square; without its fill the outline remains, which is the picture
    // of mark 12.
    EXPECT_EQ(PixelsOf(B, Ink), MarkShapes[12].Pixels(10, 10));
    EXPECT_EQ(B.Canvas().Brush.Color, CallerBrush);
    DrawMark(B.Canvas(), 16, 10, 10);
    EXPECT_EQ(B.Canvas().Brush.Style, bsSolid);
    // A wider pen draws every stroke wider.
    MarkBitmap Thin(10, 10, 10);
    TBitmap Wide(21, 21);
    Fill(Wide, Paper);
    Wide.Canvas().Pen = {Ink, 3, psSolid, pmCopy};
    DrawMark(Wide.Canvas(), 10, 10, 10);
    const TPixelSet ThinInk = PixelsOf(Thin.B, Ink), WideInk = PixelsOf(Wide, Ink);
    // The thin ring covers 9 to 11. A pen three wide adds one pixel on each side, giving 8 to 12,
    // and the right and bottom bounds are exclusive.
    EXPECT_EQ(BoundsOf(WideInk), (TRect{8, 8, 13, 13}));
    // 5 x 5 = 25 less the four corners; the hole in the middle is closed as well.
    EXPECT_EQ(WideInk.size(), 21u); // the round nib leaves the four corners out
    EXPECT_LT(ThinInk.size(), WideInk.size());
    EXPECT_TRUE(std::includes(WideInk.begin(), WideInk.end(), ThinInk.begin(), ThinInk.end()));
}

TEST(DrawMark, FarAwayTinyAndCharacterCodesDrawNothing)
{
    // Runs through all values of the byte that holds a mark. Numbers above LastMark must leave the
    // bitmap untouched, while for the defined marks the one-pixel bitmap only has to be drawn on
    // without an exception.
    for (int Mark = 0; Mark < 256; ++Mark) {
        EXPECT_TRUE(PixelsOf(MarkBitmap(Mark, 30000, -30000).B, Ink).empty());
        MarkBitmap One(Mark, 0, 0, 1, 1);
        if (Mark > LastMark) {
            EXPECT_TRUE(PixelsOf(MarkBitmap(Mark, 10, 10).B, Paper, false).empty()) << Mark;
            EXPECT_EQ(One.B.Canvas().Pixel(0, 0), Paper);
        }
    }
    TBitmap Empty;
    DrawMark(Empty.Canvas(), 50, 0, 0);
}

TEST(DrawMark, CoordinatesAtTheEndOfTheIntRangeOverflow)
{
    TBitmap B(4, 4);
    // Mark 3 reaches three pixels from its centre, so INT_MAX + 3 does not fit, and neither does
    // INT_MIN + 2 - 3 in the next check. Being merely far outside the bitmap is no error, as the
    // last check shows.
    EXPECT_THROW(DrawMark(B.Canvas(), 3, INT_MAX, 0), EIntOverflow);
    EXPECT_THROW(DrawMark(B.Canvas(), 3, 0, INT_MIN + 2), EIntOverflow);
    EXPECT_NO_THROW(DrawMark(B.Canvas(), 3, 1000000, -1000000));
}

// A stamp draws what DrawMark at each point would, leaves the pen where the last one left it,
// and overflows at the same point: with the canvas's own pen and brush, or with those that make
// the marks go stroke by stroke (where a clear brush turns solid after the first open shape).
TEST(MarkStamp, MatchesDrawMarkAtEachPoint)
{
    struct TState {
        TPen Pen;
        TBrushStyle Brush;
    };
    const TState States[] = {{{Ink, 1, psSolid, pmCopy}, bsSolid},
                             {{Ink, 2, psSolid, pmCopy}, bsSolid},
                             {{Ink, 1, psSolid, pmNot}, bsSolid},
                             {{Ink, 1, psSolid, pmCopy}, bsClear}};
    // Inside, across the edges, and far outside. The first and fourth are close enough for large
    // marks to overlap: mark 9 covers columns 7 to 13 and 12 to 18, rows 7 to 13 and 2 to 8. With
    // the inverting pen such shared pixels reveal a point drawn twice or left out.
    const std::vector<TPoint> Points = {{10, 10}, {0, 3}, {28, 20}, {15, 5}, {-30000, 2}, {3, 24}};
    // The marks run to 52, one past the last, where stamp and single calls must both do nothing.
    for (const TState& State : States)
        for (int Mark = 0; Mark <= 52; ++Mark) {
            SCOPED_TRACE(testing::Message() << Mark << " width " << State.Pen.Width);
            TBitmap One(30, 25), Many(30, 25);
            for (TBitmap* B : {&One, &Many}) {
                Fill(*B, Paper);
                B->Canvas().Pen = State.Pen;
                B->Canvas().Brush = {CallerBrush, State.Brush};
                // Both canvases start with the same pen position, so marks that do not move the
                // pen compare equal too.
                B->Canvas().MoveTo(7, 7);
            }
            for (const TPoint& P : Points)
                DrawMark(One.Canvas(), static_cast<std::uint8_t>(Mark), P.X, P.Y);
            {
                // The stamp has a block of its own, so the canvas is compared only after its
                // destructor has run.
                TMarkStamp Stamp(Many.Canvas(), static_cast<std::uint8_t>(Mark));
                for (const TPoint& P : Points)
                    Stamp.At(P.X, P.Y);
            }
            EXPECT_TRUE(Many.Image() == One.Image());
            EXPECT_EQ(Many.Canvas().PenPos(), One.Canvas().PenPos());
            EXPECT_EQ(Many.Canvas().Brush.Style, One.Canvas().Brush.Style);
            EXPECT_EQ(Many.Canvas().Brush.Color, CallerBrush);
        }

    TBitmap B(30, 25);
    Fill(B, Paper);
    B.Canvas().Pen.Color = Ink;
    {
        TMarkStamp Stamp(B.Canvas(), 10);
        Stamp.At(5, 5);
        // The exception is caught inside the block, so the stamp is still destroyed in the normal
        // way afterwards.
        EXPECT_THROW(Stamp.At(INT_MAX, 5), EIntOverflow);
    }
    EXPECT_EQ(PixelsOf(B, Ink), MarkShapes[10].Pixels(5, 5)); // the mark before it is drawn
    // The start of the square's outline at (5, 5), one up and left; the point that overflowed has
    // not moved the pen.
    EXPECT_EQ(B.Canvas().PenPos(), (TPoint{4, 4}));
}

TEST(DrawGlyph, DrawsInTheGivenColourAndOnlyDefinedSlots)
{
    TBitmap B(9, 9);
    Fill(B, Paper);
    // The pen differs from the colour passed in, so ink in the result proves that the argument
    // decides.
    B.Canvas().Pen.Color = clRed;
    DrawGlyph(B.Canvas(), 2, Ink, 4, 4);
    EXPECT_EQ(PixelsOf(B, Ink), MarkShapes[2].Pixels(4, 4));
    // Numbers without a glyph, a negative one among them. The ground is filled anew for each, so
    // that nothing drawn before counts against the next.
    for (int Glyph : {0, 7, 17, 19, 24, 26, -1}) {
        Fill(B, Paper);
        DrawGlyph(B.Canvas(), Glyph, Ink, 4, 4);
        EXPECT_TRUE(PixelsOf(B, Paper, false).empty()) << Glyph;
    }
}
