#include "platform/gui/Canvas.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/Raster.h"
#include "platform/gui/RasterEllipse.h"
#include "platform/gui/RasterPolygon.h"
#include "platform/gui/Surface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

using Raster::TSpan;

namespace {

// Coordinates of rectangles are limited to this range before any arithmetic; far outside
// every image, so what is visible does not change.
constexpr int CoordLimit = 1 << 30;
// Ellipse boxes are limited further so the exact row arithmetic stays in 128 bits.
constexpr int EllipseLimit = 1 << 29;
// A wider pen would cost its square per pixel for nothing a screen can show.
constexpr int MaxPenWidth = 500;

int Limit(int V, int L)
{
    return std::clamp(V, -L, L);
}

// The box through two corners, each coordinate limited to +-L, with Left <= Right and
// Top <= Bottom.
TRect OrderedBox(int X1, int Y1, int X2, int Y2, int L)
{
    X1 = Limit(X1, L), X2 = Limit(X2, L), Y1 = Limit(Y1, L), Y2 = Limit(Y2, L);
    return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

int PenWidth(const TPen& Pen)
{
    return std::clamp(Pen.Width, 1, MaxPenWidth);
}

// How far past the points of a path its pen may set pixels: a wide pen's nib and the body of
// its segments stay within its width.
int PenReach(const TPen& Pen)
{
    const int W = PenWidth(Pen);
    return W == 1 ? 0 : W;
}

// One-pixel pens draw their dash patterns as runs of on and off pixels, counted from the
// start of each line.
bool PatternOn(TPenStyle Style, std::int64_t Step)
{
    static constexpr std::array<int, 2> Dash = {18, 6}, Dot = {3, 3};
    static constexpr std::array<int, 4> DashDot = {9, 6, 3, 6};
    static constexpr std::array<int, 6> DashDotDot = {9, 3, 3, 3, 3, 3};
    std::span<const int> Runs;
    switch (Style) {
    case psDash:
        Runs = Dash;
        break;
    case psDot:
        Runs = Dot;
        break;
    case psDashDot:
        Runs = DashDot;
        break;
    case psDashDotDot:
        Runs = DashDotDot;
        break;
    default:
        return true;
    }
    int Period = 0;
    for (int R : Runs)
        Period += R;
    auto Pos = static_cast<int>(Step % Period);
    for (std::size_t K = 0; K < Runs.size(); ++K) {
        if (Pos < Runs[K])
            return K % 2 == 0;
        Pos -= Runs[K];
    }
    return true;
}

TSpan ClipSpan(TSpan S, const TRect& Clip)
{
    return {std::max(S.Left, Clip.Left), std::min(S.Right, Clip.Right)};
}

template <class P> void EmitSpan(P& Plot, int Y, TSpan S, const TRect& Clip)
{
    S = ClipSpan(S, Clip);
    if (!S.Empty())
        Plot.Span(Y, S.Left, S.Right);
}

template <class P> void FillBox(P& Plot, const TRect& Clip, const TRect& R)
{
    const TRect I = Raster::Intersect(R, Clip);
    if (Raster::IsEmpty(I))
        return;
    for (int Y = I.Top; Y < I.Bottom; ++Y)
        Plot.Span(Y, I.Left, I.Right);
}

// The one-pixel outline of R, each pixel once.
template <class P> void OutlineBox(P& Plot, const TRect& Clip, const TRect& R)
{
    const int Last = R.Bottom - 1;
    if (R.Top >= Clip.Top && R.Top < Clip.Bottom)
        EmitSpan(Plot, R.Top, {R.Left, R.Right}, Clip);
    if (Last > R.Top && Last >= Clip.Top && Last < Clip.Bottom)
        EmitSpan(Plot, Last, {R.Left, R.Right}, Clip);
    const int Y0 = std::max(R.Top + 1, Clip.Top), Y1 = std::min(Last, Clip.Bottom);
    for (int Y = Y0; Y < Y1; ++Y) {
        EmitSpan(Plot, Y, {R.Left, R.Left + 1}, Clip);
        if (R.Right - 1 > R.Left)
            EmitSpan(Plot, Y, {R.Right - 1, R.Right}, Clip);
    }
}

// The pen's path through Points (closed: back to the first); each segment leaves out its end
// pixel, which the next segment starts with. Wider pens stamp a round nib on every pixel.
template <class P>
void StrokePath(P& Plot, const TRect& Clip, const TPen& Pen, std::span<const TPoint> Points,
                bool Closed)
{
    const std::size_t N = Points.size();
    if (Pen.Style == psClear || N < 2)
        return;
    const std::size_t Segments = Closed ? N : N - 1;
    auto Walk = [&](std::size_t K, const TRect& Area, auto&& Plotter) {
        const TPoint& A = Points[K];
        const TPoint& B = Points[(K + 1) % N];
        Raster::WalkLine(A.X, A.Y, B.X, B.Y, Area, Plotter);
    };
    const int W = PenWidth(Pen);
    if (W == 1 && Pen.Style == psSolid && Raster::Contains(Clip, Raster::BoundsOf(Points))) {
        // Clipped once for the whole path.
        for (std::size_t K = 0; K < Segments; ++K) {
            const TPoint& A = Points[K];
            const TPoint& B = Points[(K + 1) % N];
            Raster::ThinLineInside(A.X, A.Y, B.X, B.Y, Plot);
        }
        return;
    }
    if (W == 1) {
        // The dash pattern runs on along the whole path: each segment starts where the one
        // before left it, a step per pixel along the major axis.
        std::int64_t Phase = 0;
        for (std::size_t K = 0; K < Segments; ++K) {
            if (Pen.Style == psSolid)
                Walk(K, Clip, [&](int X, int Y, std::int64_t) { Plot.Pixel(X, Y); });
            else
                Walk(K, Clip, [&](int X, int Y, std::int64_t I) {
                    if (PatternOn(Pen.Style, Phase + I))
                        Plot.Pixel(X, Y);
                });
            const TPoint& A = Points[K];
            const TPoint& B = Points[(K + 1) % N];
            Phase += std::max(std::abs(std::int64_t(B.X) - A.X), std::abs(std::int64_t(B.Y) - A.Y));
        }
        return;
    }
    // Wide pens: each segment's body as GDI widens it, and the round nib on every vertex, which
    // gives the path round caps and joins.
    const Raster::TNib Nib = Raster::MakeNib(W);
    const int Hi = Nib.Lo + W - 1;
    // Centres this far outside the clip still reach into it.
    const TRect Reach{Clip.Left - Hi, Clip.Top - Hi, Clip.Right - Nib.Lo, Clip.Bottom - Nib.Lo};
    for (std::size_t K = 0; K < Segments; ++K) {
        std::array<TPoint, 4> Quad;
        if (Raster::WideSegment(Points[K], Points[(K + 1) % N], W, Quad))
            Raster::FillPolygon(Quad, Clip, [&](int Y, int L, int R) { Plot.Span(Y, L, R); });
    }
    for (const TPoint& V : Points) {
        if (!Reach.Contains(V))
            continue;
        for (std::size_t K = 0; K < Nib.Rows.size(); ++K) {
            const int RowY = V.Y + Nib.Lo + static_cast<int>(K);
            if (RowY >= Clip.Top && RowY < Clip.Bottom)
                EmitSpan(Plot, RowY, {V.X + Nib.Rows[K].Left, V.X + Nib.Rows[K].Right}, Clip);
        }
    }
}

// The one-pixel outline of the ellipse in Box, pixel by pixel anticlockwise from the rightmost
// pixel of the middle row (the upper one of two), as a dash pattern runs along it: Plot(X, Y,
// Step) for each visible pixel, Step counting every pixel of the curve from the start; returns
// the number of pixels of the whole curve. The
// upper right quarter runs up row by row, each row from right to left; the other quarters are
// its mirror images, walked backwards where the mirror reverses the direction, each leaving
// out the pixels it shares with the quarter before it.
template <class F> std::int64_t WalkEllipseOutline(const TRect& Box, const TRect& Clip, F&& Plot)
{
    const std::int64_t W = Box.Width(), H = Box.Height();
    const int Mid = static_cast<int>((H - 1) / 2), Half = static_cast<int>(W / 2);
    std::int64_t Step = 0;
    auto Quarter = [&](bool MirrorX, bool MirrorY, bool Backwards) {
        for (int K = 0; K <= Mid; ++K) {
            const int J = Backwards ? K : Mid - K;
            const int Y = MirrorY ? static_cast<int>(H - 1 - J) : J;
            if (MirrorY && Y == J)
                continue; // the middle row is the quarter before's
            const Raster::TEllipseOutlineRow R = Raster::EllipseOutlineRow(W, H, J);
            const int First = std::max(R.Inside.Right, Half), Last = R.Whole.Right - 1;
            if (R.Whole.Empty() || First > Last)
                continue;
            // The pixel the middle column shares with the quarter before, if any, is left out.
            const std::int64_t Count = Last - First + 1;
            const std::int64_t Shared =
                MirrorX && First == W - 1 - First ? (Backwards ? 0 : Count - 1) : -1;
            const int RowY = Box.Top + Y;
            if (RowY >= Clip.Top && RowY < Clip.Bottom) {
                // Pixel I of the run is at Base + Dir·I; only the visible ones are visited.
                const std::int64_t X0 = Backwards ? First : Last;
                const std::int64_t Base = Box.Left + (MirrorX ? W - 1 - X0 : X0);
                const int Dir = (Backwards ? 1 : -1) * (MirrorX ? -1 : 1);
                const std::int64_t From =
                    std::max<std::int64_t>(0, Dir > 0 ? Clip.Left - Base : Base - (Clip.Right - 1));
                const std::int64_t To = std::min<std::int64_t>(
                    Count - 1, Dir > 0 ? Clip.Right - 1 - Base : Base - Clip.Left);
                for (std::int64_t I = From; I <= To; ++I)
                    if (I != Shared)
                        Plot(static_cast<int>(Base + Dir * I), RowY,
                             Step + I - (Shared >= 0 && Shared < I ? 1 : 0));
            }
            Step += Count - (Shared >= 0 ? 1 : 0);
        }
    };
    Quarter(false, false, false); // upper right, upwards
    Quarter(true, false, true);   // upper left, downwards from the top
    Quarter(true, true, false);   // lower left, downwards from the middle
    Quarter(false, true, true);   // lower right, upwards from the bottom
    return Step;
}

// A wide pen's outline of the ellipse in Box: the path through the one-pixel curve's pixels
// in turn, widened as StrokePath widens any path. Only the pixels within the pen's reach of the
// clip are visited; where the curve leaves that reach the path is broken there.
template <class P>
void WidenEllipseOutline(P& Plot, const TRect& Clip, const TPen& Pen, const TRect& Box)
{
    const int W = PenWidth(Pen);
    const TRect Reach{Clip.Left - W, Clip.Top - W, Clip.Right + W, Clip.Bottom + W};
    std::vector<std::vector<TPoint>> Runs;
    std::int64_t First = -1, Next = -1;
    const std::int64_t Total = WalkEllipseOutline(Box, Reach, [&](int X, int Y, std::int64_t I) {
        if (I != Next)
            Runs.emplace_back();
        if (First < 0)
            First = I;
        Runs.back().push_back({X, Y});
        Next = I + 1;
    });
    if (Runs.empty())
        return;
    // The curve is closed: a run that ends where the first began continues into it.
    const bool Whole = Runs.size() == 1 && First == 0 && Next == Total;
    if (Runs.size() > 1 && First == 0 && Next == Total) {
        Runs.back().insert(Runs.back().end(), Runs[0].begin(), Runs[0].end());
        Runs.erase(Runs.begin());
    }
    for (const std::vector<TPoint>& Run : Runs)
        StrokePath(Plot, Clip, Pen, Run, Whole);
}

} // namespace

inline TSurface TCanvas::Surface()
{
    TImage& I = *FImage;
    TRect Clip{0, 0, I.Width(), I.Height()};
    if (FHasClipRect)
        Clip = Raster::Intersect(Clip, FClipRect);
    if (I.IsEmpty() || Raster::IsEmpty(Clip))
        return {};
    return {I.Bits(), I.Stride(), Clip};
}

TCanvas::TCanvas(TImage& Image) : FImage(&Image) {}

void TCanvas::Touch(const TRect& Clip, std::int64_t Left, std::int64_t Top, std::int64_t Right,
                    std::int64_t Bottom)
{
    const TRect R{static_cast<int>(std::max<std::int64_t>(Left, Clip.Left)),
                  static_cast<int>(std::max<std::int64_t>(Top, Clip.Top)),
                  static_cast<int>(std::min<std::int64_t>(Right, Clip.Right)),
                  static_cast<int>(std::min<std::int64_t>(Bottom, Clip.Bottom))};
    FDrawn = Raster::Union(FDrawn, R);
}

TRect TCanvas::TakeDrawnBounds()
{
    return std::exchange(FDrawn, TRect{});
}

void TCanvas::TouchPath(const TRect& Clip, std::span<const TPoint> Points)
{
    TouchBox(Clip, Raster::BoundsOf(Points));
}

void TCanvas::TouchBox(const TRect& Clip, const TRect& Box)
{
    const std::int64_t Reach = PenReach(Pen);
    Touch(Clip, Box.Left - Reach, Box.Top - Reach, Box.Right + Reach, Box.Bottom + Reach);
}

int TCanvas::Width() const
{
    return FImage->Width();
}

int TCanvas::Height() const
{
    return FImage->Height();
}

void TCanvas::SetClipRect(const TRect& R)
{
    FClipRect = R;
    FHasClipRect = true;
}

void TCanvas::ResetClipRect()
{
    FHasClipRect = false;
}

TRect TCanvas::ClipRect() const
{
    TRect R{0, 0, Width(), Height()};
    if (FHasClipRect)
        R = Raster::Intersect(R, FClipRect);
    return Raster::IsEmpty(R) ? TRect{} : R;
}

void TCanvas::LineTo(int X, int Y)
{
    const std::array<TPoint, 2> Points = {FPenPos, TPoint{X, Y}};
    Polyline(Points);
}

void TCanvas::Polyline(std::span<const TPoint> Points)
{
    if (Points.empty())
        return;
    FPenPos = Points.back();
    const TSurface S = Surface();
    if (!S.Bits)
        return;
    TouchPath(S.Clip, Points);
    Render(S, Pen.Mode, PixelOf(Pen.Color), 0, PenWidth(Pen) > 1,
           [&](auto& P, auto&) { StrokePath(P, S.Clip, Pen, Points, false); });
}

void TCanvas::Rectangle(int AX1, int AY1, int AX2, int AY2)
{
    const TRect Box = OrderedBox(AX1, AY1, AX2, AY2, CoordLimit);
    const int X1 = Box.Left, Y1 = Box.Top, X2 = Box.Right, Y2 = Box.Bottom;
    const TSurface S = Surface();
    if (Raster::IsEmpty(Box) || !S.Bits)
        return;
    TouchBox(S.Clip, Box);
    const bool Fill = Brush.Style == bsSolid;
    if (Pen.Style == psClear) {
        // Without a pen the box loses its last column and row as well: the brush covers what
        // the outline's left and top sides would have covered, and the inside.
        if (Fill)
            Render(S, Pen.Mode, 0, PixelOf(Brush.Color), false, [&](auto&, auto& B) {
                FillBox(B, S.Clip, {X1, Y1, X2 - 1, Y2 - 1});
            });
        return;
    }
    const int W = PenWidth(Pen);
    const int Lo = Raster::NibLo(W), Hi = Lo + W - 1;
    // The inside starts where the pen, centred on the outline pixels, stops.
    const TRect Inside{X1 + Hi + 1, Y1 + Hi + 1, X2 - 1 + Lo, Y2 - 1 + Lo};
    const bool Simple = W == 1 && Pen.Style == psSolid;
    // A stroked outline covers pixels twice where a wide nib's stamps overlap and where the
    // sides of a box one pixel wide or high meet; OutlineBox covers each pixel once.
    Render(S, Pen.Mode, PixelOf(Pen.Color), PixelOf(Brush.Color), !Simple, [&](auto& P, auto& B) {
        if (Fill)
            FillBox(B, S.Clip, Inside);
        if (Simple) {
            OutlineBox(P, S.Clip, Box);
        } else {
            // From the top-right corner anticlockwise (leftwards first), which sets where the
            // dashes fall.
            const std::array<TPoint, 4> Corners = {TPoint{X2 - 1, Y1}, TPoint{X1, Y1},
                                                   TPoint{X1, Y2 - 1}, TPoint{X2 - 1, Y2 - 1}};
            StrokePath(P, S.Clip, Pen, Corners, true);
        }
    });
}

void TCanvas::Ellipse(int AX1, int AY1, int AX2, int AY2)
{
    const TRect Box = OrderedBox(AX1, AY1, AX2, AY2, EllipseLimit);
    const int X1 = Box.Left, Y1 = Box.Top, X2 = Box.Right, Y2 = Box.Bottom;
    const TSurface S = Surface();
    if (Raster::IsEmpty(Box) || !S.Bits)
        return;
    const bool Fill = Brush.Style == bsSolid, Outline = Pen.Style != psClear;
    if (!Fill && !Outline)
        return;
    TouchBox(S.Clip, Box);
    // The pen traces the curve through the centres of the box's outermost pixels and the brush
    // fills it, outline included (so that in pmNot mode the outline, which inverts its pixels a
    // second time, leaves them as they were). Without a pen the brush covers the same pixels,
    // except that a box two pixels wide or high or less loses its last column and row first,
    // as a rectangle without a pen does.
    const bool Thin = std::min(Box.Width(), Box.Height()) <= 2;
    const TRect Curve = Outline || !Thin ? Box : TRect{X1, Y1, X2 - 1, Y2 - 1};
    auto Row = [&](int Y) -> Raster::TEllipseOutlineRow {
        if (Raster::IsEmpty(Curve) || Y < Curve.Top || Y >= Curve.Bottom)
            return {};
        const auto [Whole, Inside] =
            Raster::EllipseOutlineRow(Curve.Width(), Curve.Height(), Y - Curve.Top);
        const int L = Curve.Left;
        return {{L + Whole.Left, L + Whole.Right}, {L + Inside.Left, L + Inside.Right}};
    };
    // A dash pattern runs along the curve, and a wide pen widens the curve as it widens a path
    // through its pixels in turn: both need the curve pixel by pixel, which costs a row of
    // arithmetic for every row of the curve, visible or not. An ellipse taller than any screen
    // by far therefore keeps a solid one-pixel outline.
    constexpr int MaxWalkedHeight = 1 << 16;
    const bool Walked =
        Outline && (PenWidth(Pen) > 1 || Pen.Style != psSolid) && Box.Height() <= MaxWalkedHeight;
    const int Top = std::max(Y1, S.Clip.Top), Bottom = std::min(Y2, S.Clip.Bottom);
    Render(S, Pen.Mode, PixelOf(Pen.Color), PixelOf(Brush.Color), Walked && PenWidth(Pen) > 1,
           [&](auto& P, auto& B) {
               for (int Y = Top; Y < Bottom; ++Y) {
                   const auto [Whole, In] = Row(Y);
                   if (Fill)
                       EmitSpan(B, Y, Whole, S.Clip);
                   if (!Outline || Walked)
                       continue;
                   if (In.Empty()) {
                       EmitSpan(P, Y, Whole, S.Clip);
                   } else {
                       EmitSpan(P, Y, {Whole.Left, In.Left}, S.Clip);
                       EmitSpan(P, Y, {In.Right, Whole.Right}, S.Clip);
                   }
               }
               if (Walked && PenWidth(Pen) == 1)
                   WalkEllipseOutline(Box, S.Clip, [&](int X, int Y, std::int64_t I) {
                       if (PatternOn(Pen.Style, I))
                           P.Pixel(X, Y);
                   });
               else if (Walked)
                   WidenEllipseOutline(P, S.Clip, Pen, Box);
           });
}

void TCanvas::Polygon(std::span<const TPoint> Points)
{
    const TSurface S = Surface();
    if (Points.empty() || !S.Bits)
        return;
    TouchPath(S.Clip, Points);
    Render(S, Pen.Mode, PixelOf(Pen.Color), PixelOf(Brush.Color), PenWidth(Pen) > 1,
           [&](auto& P, auto& B) {
               if (Brush.Style == bsSolid)
                   Raster::FillPolygon(Points, S.Clip,
                                       [&](int Y, int L, int R) { B.Span(Y, L, R); });
               StrokePath(P, S.Clip, Pen, Points, true);
           });
}

void TCanvas::FillRect(const TRect& R)
{
    const TSurface S = Surface();
    if (Brush.Style == bsClear || !S.Bits)
        return;
    Touch(S.Clip, R);
    TPaint B{S, PixelOf(Brush.Color)};
    FillBox(B, S.Clip, R);
}

void TCanvas::InvertRect(const TRect& R)
{
    const TSurface S = Surface();
    if (!S.Bits)
        return;
    Touch(S.Clip, R);
    TInvert I{S};
    FillBox(I, S.Clip, R);
}

TColor TCanvas::Pixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return -1;
    return ColorOfPixel(FImage->Row(Y)[X], FImage->Order());
}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    const TSurface S = Surface();
    if (S.Bits && S.Clip.Contains({X, Y})) {
        Touch(S.Clip, X, Y, std::int64_t(X) + 1, std::int64_t(Y) + 1);
        S.Row(Y)[X] = PixelOf(Color);
    }
}

namespace {

// The pattern's pixels clipped one by one, for a placement that reaches past the clip.
void SetPixelsClipped(const TSurface& S, TPoint O, const TPixelPattern& Pattern, std::uint32_t C)
{
    const std::int64_t L = std::int64_t(O.X) + Pattern.Bounds.Left,
                       T = std::int64_t(O.Y) + Pattern.Bounds.Top;
    const std::int64_t R = std::int64_t(O.X) + Pattern.Bounds.Right,
                       B = std::int64_t(O.Y) + Pattern.Bounds.Bottom;
    if (R <= S.Clip.Left || B <= S.Clip.Top || L >= S.Clip.Right || T >= S.Clip.Bottom)
        return;
    for (const TPoint& P : Pattern.Offsets) {
        const std::int64_t PX = std::int64_t(O.X) + P.X, PY = std::int64_t(O.Y) + P.Y;
        if (PX >= S.Clip.Left && PX < S.Clip.Right && PY >= S.Clip.Top && PY < S.Clip.Bottom)
            S.Row(static_cast<int>(PY))[PX] = C;
    }
}

} // namespace

void TCanvas::SetPixels(int X, int Y, const TPixelPattern& Pattern, TColor Color)
{
    const TSurface S = Surface();
    if (!S.Bits)
        return;
    const std::uint32_t C = PixelOf(Color);
    const std::int64_t L = std::int64_t(X) + Pattern.Bounds.Left,
                       T = std::int64_t(Y) + Pattern.Bounds.Top;
    const std::int64_t R = std::int64_t(X) + Pattern.Bounds.Right,
                       B = std::int64_t(Y) + Pattern.Bounds.Bottom;
    Touch(S.Clip, L, T, R, B);
    if (L >= S.Clip.Left && T >= S.Clip.Top && R <= S.Clip.Right && B <= S.Clip.Bottom) {
        if (Pattern.StepsStride != S.Stride) {
            Pattern.Steps.clear();
            for (const TPoint& P : Pattern.Offsets)
                Pattern.Steps.push_back(P.Y * S.Stride + P.X);
            Pattern.StepsStride = S.Stride;
        }
        std::uint32_t* const Centre = S.Bits + std::ptrdiff_t(Y) * S.Stride + X;
        for (const std::ptrdiff_t Step : Pattern.Steps)
            Centre[Step] = C;
        return;
    }
    SetPixelsClipped(S, {X, Y}, Pattern, C);
}

TPatternStamp::TPatternStamp(TCanvas& Canvas, const TPixelPattern& Pattern, TColor Color)
    : FCanvas(Canvas), FPattern(Pattern)
{
    const TSurface S = Canvas.Surface();
    if (!S.Bits)
        return;
    FBits = S.Bits;
    FStride = S.Stride;
    FClip = S.Clip;
    FColor = Canvas.PixelOf(Color);
    FXLo = std::int64_t(S.Clip.Left) - Pattern.Bounds.Left;
    FXHi = std::int64_t(S.Clip.Right) - Pattern.Bounds.Right;
    FYLo = std::int64_t(S.Clip.Top) - Pattern.Bounds.Top;
    FYHi = std::int64_t(S.Clip.Bottom) - Pattern.Bounds.Bottom;
    const std::size_t N = Pattern.Offsets.size();
    std::ptrdiff_t* To = FSmall.data();
    if (N > FSmall.size()) {
        FLarge.resize(N);
        To = FLarge.data();
    }
    for (std::size_t K = 0; K < N; ++K)
        To[K] = Pattern.Offsets[K].Y * FStride + Pattern.Offsets[K].X;
    FOffsets = To;
    FCount = N;
}

TPatternStamp::~TPatternStamp()
{
    if (FMinX > FMaxX)
        return;
    const TRect& B = FPattern.Bounds;
    FCanvas.Touch(FClip, FMinX + B.Left, FMinY + B.Top, FMaxX + B.Right, FMaxY + B.Bottom);
}

void TPatternStamp::Clipped(int X, int Y)
{
    FMinX = std::min<std::int64_t>(FMinX, X);
    FMaxX = std::max<std::int64_t>(FMaxX, X);
    FMinY = std::min<std::int64_t>(FMinY, Y);
    FMaxY = std::max<std::int64_t>(FMaxY, Y);
    SetPixelsClipped({FBits, FStride, FClip}, {X, Y}, FPattern, FColor);
}

namespace {

// A pixel of one order in the other: red and blue change places.
std::uint32_t SwapRedBlue(std::uint32_t P)
{
    return (P & 0xFF00FF00u) | (P & 0xFFu) << 16 | (P >> 16 & 0xFFu);
}

} // namespace

void TCanvas::Draw(int X, int Y, const TBitmap& Source)
{
    const TImage& Src = Source.Image();
    const TSurface S = Surface();
    if (Src.IsEmpty() || !S.Bits)
        return;
    X = Limit(X, CoordLimit), Y = Limit(Y, CoordLimit);
    const TRect To = Raster::Intersect({X, Y, X + Src.Width(), Y + Src.Height()}, S.Clip);
    if (Raster::IsEmpty(To))
        return;
    Touch(S.Clip, To);
    const bool Convert = Src.Order() != FImage->Order();
    const auto Count = static_cast<std::size_t>(To.Width());
    auto CopyRow = [&](int Row) {
        const std::uint32_t* From = Src.Row(Row - Y) + (To.Left - X);
        std::uint32_t* Into = S.Row(Row) + To.Left;
        if (Convert)
            std::transform(From, From + Count, Into, SwapRedBlue);
        else // memmove: a bitmap may be drawn onto its own canvas
            std::memmove(Into, From, Count * sizeof(std::uint32_t));
    };
    if (&Src == FImage && Y > 0) {
        for (int Row = To.Bottom - 1; Row >= To.Top; --Row)
            CopyRow(Row);
    } else {
        for (int Row = To.Top; Row < To.Bottom; ++Row)
            CopyRow(Row);
    }
}
