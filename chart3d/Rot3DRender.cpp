// Painting of the chart: background, cube, axes, display list, names and frame, all into the
// off-screen bitmap.

#include "chart3d/Rot3DChart.h"
#include "common/CheckedInt.h"
#include "components/ZYL_zylbase.h"
#include "platform/gui/Raster.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Unit vectors of the axes in the order they are drawn: Z, then Y, then X.
constexpr TModelPoint AxisOrder[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};

TModelPoint AlongAxis(const TModelPoint& Unit, std::int32_t Distance)
{
    return {CheckedMul(Unit.X, Distance), CheckedMul(Unit.Y, Distance),
            CheckedMul(Unit.Z, Distance)};
}

std::int32_t SignDepth(const TProjection& P, int Corner)
{
    const TModelPoint S = CornerSigns(Corner);
    return P.Depth(S.X, S.Y, S.Z);
}

// Low + (High - Low) * T / 400 per channel; system colours are resolved first.
TColor FaceColor(TColor Low, TColor High, std::int32_t T)
{
    const std::uint32_t L = ColorToRGB(Low), H = ColorToRGB(High);
    const auto Channel = [T](std::uint32_t A, std::uint32_t B, int Shift) {
        const std::int32_t From = static_cast<std::int32_t>((A >> Shift) & 0xFF);
        const std::int32_t To = static_cast<std::int32_t>((B >> Shift) & 0xFF);
        return CheckedAdd(From, CheckedDiv(CheckedMul(CheckedSub(To, From), T), 400));
    };
    return RGBColor(Channel(L, H, 16), Channel(L, H, 8), Channel(L, H, 0));
}

// Codes 200..209 stand for the digits; any other code above the symbols is its character.
std::string MarkCharacter(std::uint8_t Code)
{
    const int Char = Code >= 200 && Code <= 209 ? Code - 152 : Code;
    return std::string(1, static_cast<char>(Char));
}

} // namespace

void TRot3DChart::PrepareClear(TCanvas& Canvas) const
{
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Brush.Style = bsSolid;
    Canvas.Pen.Color = FColorChart;
    Canvas.Brush.Color = FColorChart;
}

TRot3DChart::TBackdrop TRot3DChart::Backdrop() const
{
    const TPixelOrder Order = FBitmap.Image().Order();
    return {ClientWidth(), ClientHeight(), PixelOf(FColorChart, Order), PixelOf(FColorFrame, Order),
            FFrameStyle};
}

void TRot3DChart::ClearBitmap(TCanvas& Canvas)
{
    FBitmap.SetSize(ClientWidth(), ClientHeight());
    PrepareClear(Canvas);
    const TRect Whole{0, 0, FBitmap.Width(), FBitmap.Height()};
    FBackdrop.reset();
    FChanged = {TRect{}, Whole, TRect{}};
    // The image's fill writes several pixels per instruction, the canvas's rectangle one; an
    // owner's clip rectangle must still hold.
    if (&Canvas == &FBitmap.Canvas() && Canvas.ClipRect() == Whole)
        Canvas.Image().Fill(PixelOf(FColorChart, Canvas.Image().Order()));
    else
        Canvas.Rectangle(Whole.Left, Whole.Top, Whole.Right, Whole.Bottom);
}

void TRot3DChart::RenderBitmap()
{
    FRenderPending = false;
    TCanvas& Canvas = FBitmap.Canvas();
    const TBackdrop Now = Backdrop();
    const bool Partly =
        FBackdrop == Now && Canvas.ClipRect() == TRect{0, 0, FBitmap.Width(), FBitmap.Height()};
    try {
        if (Partly) {
            // Everywhere else the bitmap is the background or the frame, which is drawn again.
            PrepareClear(Canvas);
            for (const TRect& R : FDrawn)
                Canvas.FillRect(R);
        } else {
            ClearBitmap(Canvas);
        }
        Canvas.TakeDrawnBounds();
        TChangedRects Drawn;
        const bool Known = RenderChart(&Canvas, Drawn);
        DrawFrame(Canvas, FFrameStyle, 0, 0, ClientWidth() - 1, ClientHeight() - 1, clWhite,
                  clSilver, clGray, clBlack, FColorFrame);
        if (Known) {
            for (std::size_t K = 0; K < Drawn.size(); ++K)
                FChanged[K] = Raster::Union(
                    FChanged[K], Partly ? Raster::Union(FDrawn[K], Drawn[K]) : Drawn[K]);
            FDrawn = Drawn;
            FBackdrop = Now;
        } else {
            FChanged = {TRect{}, TRect{0, 0, FBitmap.Width(), FBitmap.Height()}, TRect{}};
            FBackdrop.reset();
        }
    } catch (...) {
        // A picture cut short by an overflow would look valid; show the bare background.
        ClearBitmap(Canvas);
        throw;
    }
}

TRot3DChart::TChangedRects TRot3DChart::TakeChangedRects()
{
    return std::exchange(FChanged, TChangedRects{});
}

TRect TRot3DChart::TakeChangedBounds()
{
    TRect Bounds;
    for (const TRect& R : TakeChangedRects())
        Bounds = Raster::Union(Bounds, R);
    return Bounds;
}

int TRot3DChart::NearCorner() const
{
    const TProjection P = Projection();
    int Near = 0;
    for (int I = 1; I < 8; ++I)
        if (SignDepth(P, I) < SignDepth(P, Near))
            Near = I;
    return Near;
}

void TRot3DChart::RenderChart(TCanvas* Canvas)
{
    TChangedRects Parts;
    RenderChart(Canvas, Parts);
}

bool TRot3DChart::RenderChart(TCanvas* Canvas, TChangedRects& Parts)
{
    TCanvas& Own = FBitmap.Canvas();
    bool Known = true;
    if (OnBeforeRenderData) {
        OnBeforeRenderData(this, Canvas);
        Known = Canvas == &Own;
    }
    Parts[0] = Own.TakeDrawnBounds();
    TCanvas& C = *Canvas;
    const TProjection P = Projection();
    const bool Box = FBoundBoxStyle != bbNone;
    const int Near = NearCorner();
    if (Box)
        RenderCube(C, P, Near);
    if (FShowAxes)
        RenderAxes(C, P);
    if (Box) {
        C.Pen.Color = FColorCubeHidLin;
        RenderEdges(C, P, 7 - Near);
    }
    RenderDisplayList(C, P);
    C.Pen.Width = 1;
    if (Box) {
        // Over the data: these edges are in front of everything inside the cube.
        C.Pen.Color = FColorCubeFrame;
        RenderEdges(C, P, Near);
    }
    if (FShowAxes)
        RenderAxisNames(C, P);
    Parts[1] = Own.TakeDrawnBounds();
    if (OnDataRendered) {
        OnDataRendered(this, Canvas);
        Known = Known && Canvas == &Own;
    }
    Parts[2] = Own.TakeDrawnBounds();
    return Known;
}

void TRot3DChart::RenderCube(TCanvas& Canvas, const TProjection& P, int Near)
{
    Canvas.Pen.Color = FColorCubeFrame;
    for (const int Face : CornerFaces[Near]) {
        TPoint Points[4];
        std::int32_t S = 0;
        for (int K = 0; K < 4; ++K) {
            const int Corner = CubeFaces[Face][K];
            Points[K] = P.Project(FCorners[Corner]);
            S = CheckedAdd(S, SignDepth(P, Corner));
        }
        // 0 for a face seen edge-on, 400 for one seen head-on.
        const std::int32_t T = CheckedDiv(CheckedSub(0, S), 10);
        Canvas.Brush.Color = FaceColor(FColorCubeFaceLow, FColorCubeFaceHigh, T);
        Canvas.Brush.Style = FBoundBoxStyle == bbFrame ? bsClear : bsSolid;
        Canvas.Polygon(Points);
    }
}

void TRot3DChart::RenderAxes(TCanvas& Canvas, const TProjection& P)
{
    // The part inside the cube is drawn as if hidden behind the near faces.
    const std::int32_t Inner = std::min(FAxSize, FBoxHalf);
    for (const TModelPoint& Unit : AxisOrder) {
        Canvas.Pen.Color = FColorCubeHidLin;
        Canvas.MoveTo(FCentX, FCentY);
        const TPoint A = P.Project(AlongAxis(Unit, Inner));
        Canvas.LineTo(A.X, A.Y);
        Canvas.Pen.Color = FColorCubeFrame;
        const TPoint B = P.Project(AlongAxis(Unit, FAxSize));
        Canvas.LineTo(B.X, B.Y);
    }
}

void TRot3DChart::RenderEdges(TCanvas& Canvas, const TProjection& P, int From)
{
    const TPoint A = P.Project(FCorners[From]);
    for (const int N : CubeNeighbours[From]) {
        const TPoint B = P.Project(FCorners[N]);
        Canvas.MoveTo(A.X, A.Y);
        Canvas.LineTo(B.X, B.Y);
    }
}

namespace {

// Draws the entries from J on that repeat the code and the symbol of entry J - 1 (same kind,
// colour and mark); returns the first entry after them.
int StampRepeats(TMarkStamp& Stamp, const TRot3DDisplayList& D, int J, const TProjection& P)
{
    const std::uint8_t Code = D.FDispCode[J - 1], Mark = D.FDispMark[J - 1];
    const std::uint8_t *Codes = D.FDispCode.data(), *Marks = D.FDispMark.data();
    const std::int32_t *X = D.FDispX.data(), *Y = D.FDispY.data(), *Z = D.FDispZ.data();
    // Copies of their own, which the pixels written cannot alias: they stay in registers.
    const int Len = D.FDispLen;
    const TProjection Proj = P;
    for (; J < Len && Codes[J] == Code && Marks[J] == Mark; ++J) {
        TPoint Pt = Proj.Project(X[J], Y[J], Z[J]);
        ClampCoords(Pt.X, Pt.Y);
        Stamp.At(Pt.X, Pt.Y);
    }
    return J;
}

} // namespace

void TRot3DChart::RenderDisplayList(TCanvas& Canvas, const TProjection& P)
{
    const TRot3DDisplayList& D = FDisp;
    Canvas.Brush.Style = bsSolid;
    // Pen and brush change only with the colour: a mark after a line keeps the line's width.
    TColor Current = FPalette[D.FDispCode[0] & dcPaletteMask];
    Canvas.Pen.Color = Current;
    for (int J = 0; J < D.FDispLen; ++J) {
        const std::uint8_t Code = D.FDispCode[J];
        const TColor C = FPalette[Code & dcPaletteMask];
        const std::uint8_t Kind = Code & dcKindMask;
        if (Kind != dcMove && Kind != dcLine && Kind != dcMark)
            continue;
        TPoint Pt = P.Project(D.FDispX[J], D.FDispY[J], D.FDispZ[J]);
        if (Kind != dcMove && C != Current) {
            Canvas.Pen.Color = C;
            if (Kind == dcMark)
                Canvas.Brush.Color = C;
            Current = C;
        }
        ClampCoords(Pt.X, Pt.Y);
        if (Kind == dcMove) {
            Canvas.MoveTo(Pt.X, Pt.Y);
        } else if (Kind == dcLine) {
            Canvas.Pen.Width = D.FDispWidth[J];
            Canvas.LineTo(Pt.X, Pt.Y);
        } else if (D.FDispMark[J] <= LastMark) {
            // A run of equal marks changes neither colour nor pen: drawn with one stamp.
            TMarkStamp Stamp(Canvas, D.FDispMark[J]);
            Stamp.At(Pt.X, Pt.Y);
            J = StampRepeats(Stamp, D, J + 1, P) - 1;
        } else {
            Canvas.Font.Name = FFont.Name;
            Canvas.Font.Style = FTextFontStyle;
            Canvas.Font.SetSize(FTextMarkSize);
            Canvas.Font.Color = C;
            FTextStamps.Centred(Canvas, Pt.X, Pt.Y, MarkCharacter(D.FDispMark[J]));
        }
    }
}

void TRot3DChart::RenderAxisNames(TCanvas& Canvas, const TProjection& P)
{
    Canvas.Font = FFont;
    Canvas.Brush.Style = bsClear; // as the owner's hook after it finds it
    const std::int32_t Distance = CheckedAdd(FAxSize, 50);
    const std::string* Names[3] = {&FAxNameZ, &FAxNameY, &FAxNameX};
    for (int A = 0; A < 3; ++A) {
        const TPoint Pt = P.Project(AlongAxis(AxisOrder[A], Distance));
        FTextStamps.Centred(Canvas, Pt.X, Pt.Y, *Names[A]);
    }
}
