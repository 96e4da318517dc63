#include "RenderFixture.h"
#include "common/Exceptions.h"
#include "platform/gui/TextEngine.h"

#include <bit>
#include <limits>

namespace {

using RenderTest = TRenderFixture<TRot3DChart>;

TEST_F(RenderTest, FaceSeenHeadOnHasTheHighColour)
{
    EXPECT_EQ(Pixel(FaceX, FaceY), FaceHigh);
    EXPECT_EQ(Pixel(CX + 40, CY + 40), FaceHigh);
    EXPECT_EQ(Pixel(CX - Half - 5, CY), Background); // outside the cube
}

TEST_F(RenderTest, TiltedFacesShadeBetweenLowAndHighTruncating)
{
    // Tilted by 30 degrees: depth row (0, 500, 866). The Y- face sums to -2000 (t = 200), the
    // Z- face to -3464 (t = 346); the X- face is seen edge-on (t = 0).
    Chart.SetViewAngles(30, 0, 0);
    // Blue falls from 200 to 1: -199 * 200 / 400 = -99.5 and -199 * 346 / 400 = -172.1, both
    // truncated toward zero.
    EXPECT_EQ(Pixel(CX - 40, CY - 70), RGBColor(150, 20, 101));
    EXPECT_EQ(Pixel(CX - 40, CY + 40), RGBColor(186, 34, 28));
    // Nearly edge-on (1 degree, depth row (0, 17, 1000)): t = 68 / 10 = 6, close to the low
    // colour. Magnified so that the Y- face is a band of 7 rows around CY - 200.
    Chart.SetMagnification(5);
    Chart.SetBoundBoxSize(320);
    Chart.SetViewAngles(1, 0, 0);
    EXPECT_EQ(Pixel(CX - 40, CY - 200), RGBColor(101, 0, 198));
}

TEST_F(RenderTest, AxisChangesColourWhereItLeavesTheCube)
{
    // AxSize 700 reaches 140 pixels, the cube's half only 80.
    for (int X = CX + 1; X < CX + Half; ++X)
        ASSERT_EQ(Pixel(X, CY), HidLin) << X;
    for (int X = CX + Half + 1; X < CX + 140; ++X)
        ASSERT_EQ(Pixel(X, CY), Frame) << X;
    EXPECT_EQ(Pixel(CX, CY + 120), Frame); // the Y axis points down the screen

    Chart.SetAxSize(300); // not longer than half the cube: all of it in the hidden-line colour
    for (int X = CX + 1; X < CX + 60; ++X)
        ASSERT_EQ(Pixel(X, CY), HidLin) << X;
    EXPECT_EQ(CountAround(CX + 65, CY, 4, Frame), 0);
}

TEST_F(RenderTest, HiddenEdgesLightFrontEdgesDarkAndOverTheData)
{
    // Near corner 0 (-h, -h, -h): front edges along the top and the left side of the square;
    // the far corner's hidden edges along the bottom and the right side.
    EXPECT_EQ(Pixel(CX, CY - Half), Frame);
    EXPECT_EQ(Pixel(CX - Half, CY + 20), Frame);
    EXPECT_EQ(Pixel(CX + 20, CY + Half), HidLin);
    EXPECT_EQ(Pixel(CX + Half, CY - 20), HidLin);

    // Filled squares centred on a front edge and on a hidden edge.
    Chart.SetDataColor(clRed);
    Chart.MarkAt(0, -400, -400, 9);
    Chart.MarkAt(0, 400, 400, 9);
    Chart.BuildDisplayList();
    EXPECT_EQ(Pixel(CX, CY - Half), Frame);
    EXPECT_EQ(Pixel(CX, CY - Half - 1), clRed);
    EXPECT_EQ(Pixel(CX, CY - Half + 1), clRed);
    EXPECT_EQ(Pixel(CX, CY + Half), clRed);
}

TEST_F(RenderTest, NoBoundingBoxDrawsNoCubeButTheAxes)
{
    Chart.SetBoundBoxStyle(bbNone);
    EXPECT_EQ(Pixel(FaceX, FaceY), Background);
    EXPECT_EQ(Pixel(CX, CY - Half), Background);
    EXPECT_EQ(Pixel(CX + Half, CY - 20), Background);
    EXPECT_EQ(Pixel(CX + 40, CY), HidLin);
    EXPECT_EQ(Pixel(CX + 120, CY), Frame);
}

TEST_F(RenderTest, FrameStyleOutlinesFacesWithoutFilling)
{
    Chart.SetShowAxes(false);
    Chart.SetViewAngles(110, 170, 60);
    const TProjection P = Chart.Projection();
    const auto SignDepth = [&](int C) {
        const TModelPoint S = CornerSigns(C);
        return P.Depth(S.X, S.Y, S.Z);
    };
    int Near = 0;
    for (int C = 1; C < 8; ++C)
        if (SignDepth(C) < SignDepth(Near))
            Near = C;
    const int Far = 7 - Near;
    const auto Midpoint = [&](int A, int B) {
        const TPoint PA = P.Project(Chart.Corners()[A]), PB = P.Project(Chart.Corners()[B]);
        return TPoint{(PA.X + PB.X) / 2, (PA.Y + PB.Y) / 2};
    };
    for (const TBoundingBox Style : {bbFrame, bbFaces}) {
        Chart.SetBoundBoxStyle(Style);
        // Each near face is a parallelogram centred halfway from the near corner to the face's
        // corner opposite it.
        for (const int Face : CornerFaces[Near])
            for (const int C : CubeFaces[Face])
                if (std::popcount(unsigned(C ^ Near)) == 2) {
                    const TPoint M = Midpoint(Near, C);
                    if (Style == bbFrame)
                        EXPECT_EQ(Pixel(M.X, M.Y), Background) << Face;
                    else
                        EXPECT_NE(Pixel(M.X, M.Y), Background) << Face;
                }
        // The six outline edges belong to neither the near nor the far corner: only the faces
        // draw them.
        for (int A = 0; A < 8; ++A)
            for (int B = A + 1; B < 8; ++B) {
                if (std::popcount(unsigned(A ^ B)) != 1 || A == Near || B == Near || A == Far ||
                    B == Far)
                    continue;
                const TPoint M = Midpoint(A, B);
                EXPECT_GT(CountAround(M.X, M.Y, 1, Frame), 0) << A << "-" << B;
            }
    }
    Chart.SetBoundBoxStyle(bbNone);
    const TPoint M = Midpoint(Near, Near ^ 1);
    EXPECT_EQ(CountAround(M.X, M.Y, 1, Frame), 0);
}

TEST_F(RenderTest, OwnerDrawingGoesUnderAndOverTheChart)
{
    constexpr TColor Under = RGBColor(1, 2, 3), Over = RGBColor(4, 5, 6);
    Chart.OnBeforeRenderData = [&](TObject* Sender, TCanvas*& Canvas) {
        EXPECT_EQ(Sender, static_cast<TObject*>(&Chart));
        Canvas->Brush.Color = Under;
        Canvas->FillRect({0, 0, W, H});
    };
    Chart.OnDataRendered = [&](TObject*, TCanvas*& Canvas) {
        Canvas->Brush.Color = Over;
        Canvas->Brush.Style = bsSolid;
        Canvas->FillRect({FaceX - 2, FaceY - 2, FaceX + 3, FaceY + 3});
    };
    Chart.Paint();
    EXPECT_EQ(Pixel(20, 20), Under);
    EXPECT_EQ(Pixel(FaceX + 10, FaceY), FaceHigh); // the face covers what was drawn before
    EXPECT_EQ(Pixel(FaceX, FaceY), Over);
}

TEST_F(RenderTest, BeforeRenderHandlerMayRedirectTheDrawing)
{
    TBitmap Other(W, H);
    Other.Canvas().Brush.Color = Background;
    Other.Canvas().FillRect({0, 0, W, H});
    TCanvas* Seen = nullptr;
    Chart.OnBeforeRenderData = [&](TObject*, TCanvas*& Canvas) { Canvas = &Other.Canvas(); };
    Chart.OnDataRendered = [&](TObject*, TCanvas*& Canvas) { Seen = Canvas; };
    Chart.Paint();
    EXPECT_EQ(Seen, &Other.Canvas());
    EXPECT_EQ(Pixel(FaceX, FaceY), Background);
    EXPECT_EQ(Other.Canvas().Pixel(FaceX, FaceY), FaceHigh);
}

// Each text's glyphs as the whole of its cell, 6 pixels a character by 10, so where a text lands
// is plain to see.
class TCellEngine final : public TTextEngine {
public:
    TCellEngine() { SetTextEngine(this); }
    ~TCellEngine() override { SetTextEngine(nullptr); }

    int Width(const TFont&, std::string_view Text) override
    {
        return 6 * static_cast<int>(Text.size());
    }
    int Height(const TFont&) override { return 10; }
    int Ascent(const TFont&) override { return 8; }
    void Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
              std::string_view Text, std::uint32_t Pixel) override
    {
        for (int Row = Y; Row < Y + Height(Font); ++Row)
            for (int Col = X; Col < X + Width(Font, Text); ++Col)
                if (Clip.Contains({Col, Row}))
                    Image.Row(Row)[Col] = Pixel;
    }
};

TEST_F(RenderTest, NamesAndCharacterMarksAreCentredTextsOfTheTextEngine)
{
    // The chart has drawn its names before the engine came, as a page may before its font has
    // loaded: they are drawn anew with it.
    TCellEngine Engine;
    Chart.SetBoundBoxStyle(bbNone);
    Chart.SetDataColor(clBlue);
    Chart.MarkAt(300, -300, 0, 65);
    Chart.MarkAt(-300, -300, 0, 209); // the digit 9
    Chart.BuildDisplayList();
    // "X" 150 pixels right of the centre, "Y" 150 below it, each a 6 x 10 cell around its point.
    for (const TPoint At : {TPoint{CX + 150, CY}, TPoint{CX, CY + 150}}) {
        EXPECT_EQ(CountAround(At.X, At.Y, 8, NameColor), 60);
        EXPECT_EQ(Pixel(At.X - 3, At.Y - 5), NameColor);
        EXPECT_EQ(Pixel(At.X + 2, At.Y + 4), NameColor);
    }
    for (const TPoint At : {TPoint{CX + 60, CY - 60}, TPoint{CX - 60, CY - 60}}) {
        EXPECT_EQ(CountAround(At.X, At.Y, 8, clBlue), 60);
        EXPECT_EQ(Pixel(At.X - 3, At.Y - 5), clBlue);
    }
    Chart.SetShowAxes(false);
    EXPECT_EQ(CountAround(CX + 150, CY, 8, NameColor), 0);
}

// A character leaves the brush clear; the filled square after it must still be filled.
TEST_F(RenderTest, FilledMarkAfterACharacterIsFilled)
{
    ItemsOnly();
    Chart.SetDataColor(clRed);
    Chart.MarkAt(-300, 0, 0, 65);
    Chart.MarkAt(300, 0, 0, 9);
    Chart.BuildDisplayList();
    EXPECT_EQ(CountAround(CX + 60, CY, 3, clRed), 49);
}

TEST_F(RenderTest, SymbolMarksGoThroughTheMarkDrawer)
{
    ItemsOnly();
    Chart.SetDataColor(clRed);
    Chart.MarkAt(50, 50, 0, 10); // (CX + 10, CY + 10)
    Chart.BuildDisplayList();
    EXPECT_EQ(CountAround(CX + 10, CY + 10, 1, clRed), 8);
    EXPECT_EQ(Pixel(CX + 10, CY + 10), Background);
    EXPECT_EQ(CountAround(CX + 10, CY + 10, 3, clRed), 8);
}

TEST_F(RenderTest, LinesAndMovesUseTheEntryColours)
{
    ItemsOnly();
    Chart.SetDataColor(clGreen);
    Chart.MoveTo(-250, -100, 0);
    Chart.DrawTo(250, -100, 0); // (CX - 50, CY - 20) to (CX + 50, CY - 20)
    Chart.MoveTo(-250, 100, 0); // a move draws nothing
    Chart.SetDataColor(clRed);
    Chart.DrawTo(250, 100, 0);
    Chart.MarkAt(0, 300, 0, 0); // a one-pixel mark after the line: same pen
    Chart.BuildDisplayList();
    for (int X = CX - 50; X < CX + 50; ++X) {
        ASSERT_EQ(Pixel(X, CY - 20), clGreen) << X;
        ASSERT_EQ(Pixel(X, CY + 20), clRed) << X;
    }
    EXPECT_EQ(Pixel(CX + 50, CY - 20), Background); // the end pixel is left out
    EXPECT_EQ(Pixel(CX, CY + 60), clRed);
    EXPECT_EQ(CountAround(CX, CY, 10, clGreen) + CountAround(CX, CY, 10, clRed), 0);
}

// Marks are drawn in entry order whatever their runs: a later mark covers an earlier one of
// another colour at the same place, and a line after marks starts where the last one left the
// pen (the square's outline ends at its top-left corner).
TEST_F(RenderTest, MarksKeepTheirOrderAndLeaveThePenForTheNextLine)
{
    ItemsOnly();
    for (const TColor C : {clRed, clRed, clBlue, clRed, clBlue, clBlue}) {
        Chart.SetDataColor(C);
        Chart.MarkAt(0, 0, 0, 9);
    }
    Chart.SetDataColor(clGreen);
    Chart.MarkAt(-200, -200, 0, 10); // (CX - 40, CY - 40)
    Chart.MarkAt(200, -200, 0, 10);  // (CX + 40, CY - 40)
    Chart.DrawTo(200, 200, 0);       // from (CX + 39, CY - 41) to (CX + 40, CY + 40)
    Chart.BuildDisplayList();
    EXPECT_EQ(CountAround(CX, CY, 3, clBlue), 49);
    EXPECT_EQ(CountAround(CX - 40, CY - 40, 1, clGreen), 8);
    EXPECT_EQ(Pixel(CX + 39, CY - 41), clGreen);
    EXPECT_EQ(Pixel(CX + 40, CY + 39), clGreen);
    EXPECT_EQ(Pixel(CX + 39, CY - 10), clGreen);
    EXPECT_EQ(Pixel(CX + 40, CY + 10), clGreen);
}

TEST_F(RenderTest, ColoursBeyondTheFreeSlotsShowInTheLastSlotsColour)
{
    ItemsOnly();
    for (int I = 0; I < 18; ++I) {
        Chart.SetDataColor(RGBColor(1, 2, 100 + I));
        Chart.MarkAt(-450 + 50 * I, 0, 0, 0);
    }
    Chart.BuildDisplayList();
    EXPECT_EQ(Pixel(CX - 90, CY), RGBColor(1, 2, 100));
    EXPECT_EQ(Pixel(CX - 90 + 10 * 15, CY), RGBColor(1, 2, 115));
    EXPECT_EQ(Pixel(CX - 90 + 10 * 16, CY), RGBColor(1, 2, 115));
    EXPECT_EQ(Pixel(CX - 90 + 10 * 17, CY), RGBColor(1, 2, 115));
}

TEST_F(RenderTest, EmptyDisplayListStillDrawsCubeAndAxes)
{
    Chart.BuildDisplayList();
    EXPECT_EQ(Chart.DisplayList().FDispLen, 0);
    EXPECT_EQ(Pixel(FaceX, FaceY), FaceHigh);
    EXPECT_EQ(Pixel(CX + 40, CY), HidLin);
}

TEST_F(RenderTest, ClearBlanksTheBitmapButARepaintShowsTheOldItems)
{
    Chart.SetDataColor(clRed);
    Chart.MarkAt(100, 100, 0, 9);
    Chart.BuildDisplayList();
    ASSERT_EQ(Pixel(CX + 20, CY + 20), clRed);
    Paints = 0;
    Chart.SetColorChart(clYellow);
    Chart.SetClientSize(300, 200);
    Chart.Clear();
    EXPECT_EQ(Chart.Bitmap().Width(), 300);
    EXPECT_EQ(Chart.Bitmap().Height(), 200);
    EXPECT_EQ(Pixel(100, 100), clYellow);
    EXPECT_EQ(Pixel(0, 0), clYellow); // no frame: nothing was painted
    EXPECT_EQ(Paints, 2);             // only the colour setter's and the resize's
    EXPECT_EQ(Chart.DisplayList().FDispLen, 1);
    Chart.SetClientSize(W, H);
    Chart.Paint();
    EXPECT_EQ(Pixel(CX + 20, CY + 20), clRed);
}

TEST_F(RenderTest, FrameIsDrawnAlongTheBitmapEdges)
{
    Chart.SetColorFrame(clFuchsia);
    Chart.SetFrameStyle(fsSimple);
    EXPECT_EQ(Pixel(0, 0), clFuchsia);
    EXPECT_EQ(Pixel(W - 1, H - 1), clFuchsia);
    EXPECT_EQ(Pixel(W / 2, H - 1), clFuchsia);
    EXPECT_EQ(Pixel(1, 1), Background);
    Chart.SetFrameStyle(fsRaised);
    EXPECT_EQ(Pixel(0, 5), clWhite);
    EXPECT_EQ(Pixel(W - 1, 5), clBlack);
}

TEST_F(RenderTest, OverflowWhilePaintingRaisesAndLeavesABlankPicture)
{
    Chart.MarkAt(3'000'000, 0, 0, 10); // 1000 * 3e6 does not fit 32 bits
    EXPECT_THROW(Chart.BuildDisplayList(), EIntOverflow);
    EXPECT_EQ(Pixel(FaceX, FaceY), Background);
    EXPECT_EQ(Pixel(0, 0), Background);
}

TEST_F(RenderTest, BadCoordinatesRaiseAndKeepThePreviousPicture)
{
    Chart.SetDataColor(clRed);
    Chart.MarkAt(100, 100, 0, 9);
    Chart.BuildDisplayList();
    const TImage Before = Chart.Bitmap().Image();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    Chart.MarkAt(NaN, 0, 0, 9);
    Chart.SetDataColor(RGBColor(9, 9, 9));
    Chart.MarkAt(0, std::numeric_limits<double>::infinity(), 0, 9);
    Paints = 0;
    EXPECT_THROW(Chart.BuildDisplayList(), EIntOverflow);
    EXPECT_EQ(Paints, 0);
    EXPECT_EQ(Chart.DisplayList().FDispLen, 1);
    EXPECT_EQ(Chart.Palette()[16], 0);
    Chart.Paint();
    EXPECT_TRUE(Chart.Bitmap().Image() == Before);
    // Non-finite scale factors are refused the same way.
    Chart.Clear();
    Chart.MarkAt(1, 1, 1, 9);
    Chart.SetScaleFactors(NaN, 1, 1);
    EXPECT_THROW(Chart.BuildDisplayList(), EIntOverflow);
    EXPECT_EQ(Chart.DisplayList().FDispLen, 1);
}

} // namespace
