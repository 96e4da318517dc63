// The 52 marks of the drawing base, each centred on (X, Y) in the pen colour.

#include "common/Exceptions.h"
#include "components/ZYL_zylbase.h"
#include "platform/gui/Bitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>

namespace {

// Half the side of the scratch bitmap the sprites are taken from, and the margin DrawMark keeps to
// the ends of the int range.
constexpr int MarkReach = TMarkStamp::Reach;

// Draws one mark with offsets relative to its centre.
class TMarkPainter {
public:
    // The offsets are added to X and Y without a check, so the centre must already have passed
    // TMarkStamp::OutOfRange.
    TMarkPainter(TCanvas& Canvas, int X, int Y) : C(Canvas), FX(X), FY(Y) {}

    // The end point is not drawn, so callers pass one step more than the last pixel: Line(-3, 0,
    // 4, 0) covers -3 to 3 and leaves the pen at 4.
    void Line(int X1, int Y1, int X2, int Y2)
    {
        C.MoveTo(FX + X1, FY + Y1);
        C.LineTo(FX + X2, FY + Y2);
    }
    // Lines through the points and back to the first.
    void ClosedPath(std::initializer_list<TPoint> Points)
    {
        // Room for four points and the closing one; a longer list does not fit.
        TPoint Path[5];
        std::size_t N = 0;
        for (const TPoint& P : Points)
            Path[N++] = {FX + P.X, FY + P.Y};
        Path[N++] = Path[0];
        C.Polyline({Path, N});
    }
    void Polygon(std::initializer_list<TPoint> Points)
    {
        // At most four corners fit. The first is not repeated, because a polygon closes itself.
        TPoint Corners[4];
        std::size_t N = 0;
        for (const TPoint& P : Points)
            Corners[N++] = {FX + P.X, FY + P.Y};
        C.Polygon({Corners, N});
    }
    // Right and bottom are exclusive, so (-1, -1, 2, 2) is a 3x3 box around the centre. Ellipse
    // takes its box the same way.
    void Rectangle(int X1, int Y1, int X2, int Y2)
    {
        C.Rectangle(FX + X1, FY + Y1, FX + X2, FY + Y2);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) { C.Ellipse(FX + X1, FY + Y1, FX + X2, FY + Y2); }
    void Glyph(int N) { DrawGlyph(C, N, C.Pen.Color, FX, FY); }
    void Pixel() { C.SetPixel(FX, FY, C.Pen.Color); }

    // A filled shape has the pen colour inside too; an open one is drawn with a clear brush.
    void Filled() { C.Brush.Color = C.Pen.Color; }
    template <class F> void Open(F&& Draw)
    {
        C.Brush.Style = bsClear;
        Draw();
        // Set to solid whatever the style was before, so a caller's clear brush does not survive
        // an open mark.
        C.Brush.Style = bsSolid;
    }

    // To is exclusive: Plus(-4, 5) has arms of 4 pixels. The vertical stroke comes last, so the
    // pen ends at (0, To).
    void Plus(int From, int To)
    {
        Line(From, 0, To, 0);
        Line(0, From, 0, To);
    }
    void Diamond(int D) { ClosedPath({{-D, 0}, {0, D}, {D, 0}, {0, -D}}); }
    // The side is 2 * D + 1 pixels, so D = 1 gives a 3x3 outline.
    void Square(int D) { DrawRectOutline(C, FX - D, FY - D, FX + D, FY + D); }

    TCanvas& C;

private:
    int FX, FY;
};

// Turns a mark code into shapes in the pen colour. Filled marks overwrite the brush colour and do
// not restore it here; the callers deal with that.
void Draw(TMarkPainter& M, std::uint8_t Mark)
{
    switch (Mark) {
    case 0:
        M.Pixel();
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        M.Glyph(Mark);
        break;
    case 7:
    case 8:
    case 9: {
        // Codes 7, 8 and 9 give D = 1, 2 and 3, hence squares of 3, 5 and 7 pixels.
        const int D = Mark - 6;
        M.Filled();
        M.Rectangle(-D, -D, D + 1, D + 1);
        break;
    }
    case 10:
    case 11:
    case 12:
        M.Square(Mark - 9);
        break;
    case 13:
        M.Diamond(3);
        M.Pixel();
        break;
    case 14:
    case 15: {
        const int D = Mark - 12;
        M.Filled();
        M.Polygon({{-D, 0}, {0, D}, {D, 0}, {0, -D}});
        break;
    }
    case 16:
        M.Open([&] { M.Ellipse(-2, -2, 3, 3); });
        break;
    case 17:
        M.Open([&] { M.Ellipse(-3, -3, 4, 4); });
        break;
    case 18:
        M.Glyph(18);
        break;
    case 19:
        M.Diamond(3);
        break;
    case 20:
    case 21:
    case 22:
    case 23: {
        // Even codes are the small size. Y grows downwards, so 20 and 21 open below the point and
        // 22 and 23 above it. Code 20 ends its strokes at (-2, 2) and (2, 2), as the end points
        // are left out.
        const int D = (Mark % 2 == 0) ? 3 : 4;
        const int DY = Mark <= 21 ? D : -D;
        M.Line(0, 0, -D, DY);
        M.Line(0, 0, D, DY);
        break;
    }
    case 24:
        M.Filled();
        M.Ellipse(-3, -3, 4, 4);
        break;
    case 25:
        M.Glyph(25);
        break;
    case 26:
        M.Filled();
        M.Ellipse(-2, -2, 3, 3);
        break;
    case 27:
        // The box covers only -2 to 1 on both axes, so this 4x4 circle sits half a pixel up and
        // left of the point.
        M.Open([&] { M.Ellipse(-2, -2, 2, 2); });
        break;
    case 28:
        M.Filled();
        M.Ellipse(-2, -2, 2, 2);
        break;
    case 29:
    case 30: {
        // The flat side runs through the point itself and the tip lies D below it: 2 for code 29,
        // 3 for code 30.
        const int D = Mark - 27;
        M.Filled();
        M.Polygon({{-D, 0}, {0, D}, {D, 0}});
        break;
    }
    case 31:
    case 32: {
        const int D = Mark - 29;
        M.Open([&] { M.Polygon({{-D, 0}, {0, D}, {D, 0}}); });
        break;
    }
    case 33:
        M.Open([&] { M.Polygon({{-4, -3}, {0, 4}, {4, -3}}); });
        break;
    case 34:
        M.Filled();
        M.Polygon({{-4, -3}, {0, 4}, {4, -3}});
        break;
    case 35:
        M.Open([&] { M.Polygon({{-4, 3}, {0, -4}, {4, 3}}); });
        break;
    case 36:
        M.Filled();
        M.Polygon({{-4, 3}, {0, -4}, {4, 3}});
        break;
    case 37:
        M.Line(-3, 0, 4, 0);
        M.Line(0, 0, 0, -8);
        break;
    case 38:
        M.Line(-3, -2, 4, -2);
        M.Line(-3, 2, 4, 2);
        // The stem stops at row 1; the lower bar already fills row 2.
        M.Line(0, -2, 0, 2);
        break;
    case 39:
        M.Open([&] { M.Ellipse(-3, -3, 4, 4); });
        M.Plus(-3, 4);
        break;
    case 40:
        M.Open([&] { M.Polygon({{3, -2}, {-2, 0}, {3, 2}}); });
        break;
    case 41:
        M.Filled();
        M.Polygon({{3, -2}, {-2, 0}, {3, 2}});
        break;
    case 42:
        M.Open([&] { M.Polygon({{4, -3}, {-3, 0}, {4, 3}}); });
        break;
    case 43:
        M.Filled();
        M.Polygon({{4, -3}, {-3, 0}, {4, 3}});
        break;
    case 44:
        M.Open([&] { M.Polygon({{-3, -2}, {2, 0}, {-3, 2}}); });
        break;
    case 45:
        M.Filled();
        M.Polygon({{-3, -2}, {2, 0}, {-3, 2}});
        break;
    case 46:
        M.Open([&] { M.Polygon({{-4, -3}, {3, 0}, {-4, 3}}); });
        break;
    case 47:
        M.Filled();
        M.Polygon({{-4, -3}, {3, 0}, {-4, 3}});
        break;
    case 48:
        M.Open([&] { M.Rectangle(-3, -3, 4, 4); });
        M.Plus(-3, 4);
        break;
    case 49:
        M.Open([&] { M.Rectangle(-2, -2, 3, 3); });
        // The plus reaches 4 pixels out and the box only 2, so its arms stick out; in code 48 they
        // end on the box.
        M.Plus(-4, 5);
        break;
    case 50:
        M.Plus(-4, 5);
        M.Line(-3, -3, 4, 4);
        M.Line(-3, 3, 4, -4);
        break;
    case 51:
        M.Plus(-4, 5);
        M.Line(-1, -3, 2, -3);
        M.Line(-1, 3, 2, 3);
        M.Line(-3, -1, -3, 2);
        M.Line(3, -1, 3, 2);
        break;
    default:
        break; // characters, drawn by the caller
    }
}

// What a mark leaves on a canvas with a one-pixel solid pen in copy mode and a solid brush:
// its pixels, all in the pen colour, and where the pen ends up. Taken once from drawing each
// mark through the canvas, so both ways of drawing agree by construction.
struct TMarkSprite {
    // Offsets from the mark's centre. PenOffset has a meaning only when MovesPen is true.
    TPixelPattern Pixels;
    bool MovesPen = false;
    TPoint PenOffset;
};

const std::array<TMarkSprite, LastMark + 1>& MarkSprites()
{
    // Built on the first call and kept for the rest of the program, so references into it stay
    // valid.
    static const std::array<TMarkSprite, LastMark + 1> Sprites = [] {
        constexpr int Size = 2 * MarkReach + 1, Centre = MarkReach;
        // Far outside the 33x33 bitmap, where no mark can leave the pen; a pen still there
        // afterwards was not moved.
        constexpr TPoint Nowhere{-1000, -1000};
        std::array<TMarkSprite, LastMark + 1> All;
        TBitmap Scratch(Size, Size);
        TCanvas& C = Scratch.Canvas();
        for (int Mark = 0; Mark <= LastMark; ++Mark) {
            // Needed for every mark, since a filled one leaves the brush black and the next
            // FillRect would blacken the whole bitmap.
            C.Brush = {clWhite, bsSolid};
            C.FillRect({0, 0, Size, Size});
            C.Pen = {clBlack, 1, psSolid, pmCopy};
            C.MoveTo(Nowhere.X, Nowhere.Y);
            TMarkPainter M(C, Centre, Centre);
            // Calls Draw and not DrawMark, which would find this pen and brush fit for a sprite
            // and enter MarkSprites again while it is still being built.
            Draw(M, static_cast<std::uint8_t>(Mark));
            TMarkSprite& S = All[static_cast<std::size_t>(Mark)];
            for (int Y = 0; Y < Size; ++Y)
                for (int X = 0; X < Size; ++X)
                    if (C.Pixel(X, Y) == clBlack)
                        S.Pixels.Offsets.push_back({X - Centre, Y - Centre});
            // Starts inside out so that the first pixel replaces all four sides. Right and bottom
            // are exclusive: mark 1, with pixels from -1 to 1, ends with {-1, -1, 2, 2}.
            S.Pixels.Bounds = {MarkReach, MarkReach, -MarkReach, -MarkReach};
            for (const TPoint& P : S.Pixels.Offsets)
                S.Pixels.Bounds = {std::min(S.Pixels.Bounds.Left, P.X),
                                   std::min(S.Pixels.Bounds.Top, P.Y),
                                   std::max(S.Pixels.Bounds.Right, P.X + 1),
                                   std::max(S.Pixels.Bounds.Bottom, P.Y + 1)};
            // Mark 37 ends its last stroke at (0, -8), which becomes its PenOffset; marks made
            // only of set pixels leave MovesPen false.
            S.MovesPen = C.PenPos() != Nowhere;
            S.PenOffset = {C.PenPos().X - Centre, C.PenPos().Y - Centre};
        }
        return All;
    }();
    return Sprites;
}

} // namespace

namespace {

// Marks drawn stroke by stroke through the canvas, for any pen and brush.
[[gnu::noinline]] void DrawMarkStrokes(TCanvas& Canvas, std::uint8_t Mark, int X, int Y)
{
    // Only the colour is saved, because filled marks change it; the style is not restored.
    const TColor SavedBrush = Canvas.Brush.Color;
    TMarkPainter M(Canvas, X, Y);
    Draw(M, Mark);
    Canvas.Brush.Color = SavedBrush;
}

[[noreturn, gnu::noinline]] void Overflow()
{
    throw EIntOverflow();
}

// True when the mark's pixels are what the canvas would draw: its sprite applies.
bool SpriteApplies(const TCanvas& Canvas, std::uint8_t Mark)
{
    const TPen& Pen = Canvas.Pen;
    // The code is tested first and also guards the index into the sprite table. The brush colour
    // does not matter, as filled marks replace it with the pen's and open ones use no brush.
    return Mark <= LastMark && Pen.Width <= 1 && Pen.Style == psSolid && Pen.Mode == pmCopy &&
           Canvas.Brush.Style == bsSolid;
}

} // namespace

void DrawMark(TCanvas& Canvas, std::uint8_t Mark, int X, int Y)
{
    // Comes before the code is looked at, so a code above LastMark raises it too. INT_MAX - 16
    // still passes, INT_MAX - 15 does not.
    if (TMarkStamp::OutOfRange(X, Y))
        Overflow();
    if (!SpriteApplies(Canvas, Mark)) {
        DrawMarkStrokes(Canvas, Mark, X, Y);
        return;
    }
    // The common case, as the chart draws its points: the mark's pixels in one call.
    const TMarkSprite& S = MarkSprites()[Mark];
    Canvas.SetPixels(X, Y, S.Pixels, Canvas.Pen.Color);
    // Leaves the pen where the strokes would have left it, for callers that go on with LineTo.
    if (S.MovesPen)
        Canvas.MoveTo(X + S.PenOffset.X, Y + S.PenOffset.Y);
}

TMarkStamp::TMarkStamp(TCanvas& Canvas, std::uint8_t Mark) : FCanvas(Canvas), FMark(Mark)
{
    // Pen and brush are tested here once, not for each point. Without a sprite FStamp stays empty
    // and At passes every point to DrawMark.
    if (!SpriteApplies(Canvas, Mark))
        return;
    const TMarkSprite& S = MarkSprites()[Mark];
    FStamp.emplace(Canvas, S.Pixels, Canvas.Pen.Color);
    FMovesPen = S.MovesPen;
    FPenOffset = S.PenOffset;
}
