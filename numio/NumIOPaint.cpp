// Painting of the numeric control: every pixel is drawn into a bitmap of the control's size, in the
// order background, left caption, buttons, right caption, gauge, box, text, caret, selection, and
// the focus frame of a read-only control reached by Tab.

#include "numio/NumIOCore.h"

#include <algorithm>
#include <cmath>

namespace {

// Tall and deep glyphs (Windows-1252 bytes), so the text row fits any character.
constexpr std::string_view SampleText = "(8g]}\xDC\xC4\xA7";

// Leaves the pen at the second point, so callers can add another leg with LineTo alone.
void Line(TCanvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// Resets the brush to solid as well, because a disabled caption or a framed gauge leaves it clear.
// The pen style is not touched.
void SetPenBrush(TCanvas& C, TColor Pen, TColor Brush)
{
    C.Pen.Color = Pen;
    C.Brush.Color = Brush;
    C.Brush.Style = bsSolid;
}

} // namespace

// Draws back to front from a single Layout, so later parts cover earlier ones. The helpers share
// the canvas and leave their pen and brush behind; each step therefore sets the colours it depends
// on.
void TNumIO2Core::RenderInto(TBitmap& Bmp) const
{
    const TNumIOLayout L = Layout();
    const int W = ClientWidth(), H = ClientHeight();
    Bmp.SetSize(W, H);
    TCanvas& C = Bmp.Canvas();
    C.Font = FFont;
    // Measured on the sample rather than the actual text, so captions and number share one row
    // height and do not shift as the text changes.
    const int TH = C.TextHeight(SampleText);
    SetPenBrush(C, FColorOutBG, FColorOutBG);
    C.Rectangle(0, 0, W, H);

    const int Y = (L.RowBottom - TH) / 2;
    const int LW = C.TextWidth(FLeftText);
    // With BoxLeft 60 and a caption 30 wide, right alignment starts at 25 and centring at 15.
    const int LX = FLeftTextAlignment == taLeftJustify    ? 7
                   : FLeftTextAlignment == taRightJustify ? L.BoxLeft - LW - 5
                                                          : (L.BoxLeft - LW) / 2;
    DrawCaption(C, LX, Y, FLeftText);

    if (FButVisible)
        DrawButtons(C, L.Buttons);

    const int RW = C.TextWidth(FRightText);
    const int RightOfBox = FButVisible ? L.Buttons.Right : L.BoxRight;
    const int RX = FRightTextAlignment == taLeftJustify ? RightOfBox + 7
                   : FRightTextAlignment == taRightJustify
                       ? W - RW - 6
                       : RightOfBox + (W - RightOfBox - RW) / 2 + 1;
    // DrawButtons leaves the brush in the button colour; the caption needs the outer background
    // again.
    SetPenBrush(C, C.Pen.Color, FColorOutBG);
    DrawCaption(C, RX, Y, FRightText);

    if (FGaugeVisible)
        DrawGauge(C, L.Gauge);
    DrawBox(C, L);
    DrawTextAndCaret(C, L, TH);
    DrawSelection(C, L);
    DrawFocusFrame(C, L);
}

// The enabled branch relies on the brush set by the caller. The disabled one needs a clear brush,
// so that the gray copy does not cover the white one.
void TNumIO2Core::DrawCaption(TCanvas& C, int X, int Y, const std::string& S) const
{
    if (ControlEnabled()) {
        C.Font.Color = FColorOutText;
        C.TextOut(X, Y, S);
        return;
    }
    // Engraved: white one pixel down and right under gray.
    C.Brush.Style = bsClear;
    C.Font.Color = clWhite;
    C.TextOut(X + 1, Y + 1, S);
    C.Font.Color = clGray;
    C.TextOut(X, Y, S);
}

// Rows are counted from 0, which matches the Top that Layout gives the buttons. For a height of
// 20, HB is 10, the divider lies on row 9 and the outline ends at YB = 19.
void TNumIO2Core::DrawButtons(TCanvas& C, const TRect& Buttons) const
{
    const int BX = Buttons.Left;
    const int BW = Buttons.Width();
    const int HB = Buttons.Height() / 2;
    const int YB = 2 * HB - 1;
    const int CX = BX + BW / 2;
    SetPenBrush(C, clGray, FButColor);
    C.Rectangle(BX, 0, BX + BW + 1, YB);
    Line(C, BX, HB - 1, BX + BW, HB - 1);
    // White runs along the left and top of each half, the lower one first; black then follows the
    // bottom and right edge of the pair as a whole.
    if (FBut3D) {
        C.Pen.Color = clWhite;
        Line(C, BX + 1, 2 * HB - 3, BX + 1, HB);
        C.LineTo(BX + BW, HB);
        Line(C, BX + 1, HB - 2, BX + 1, 1);
        C.LineTo(BX + BW, 1);
        C.Pen.Color = clBlack;
        Line(C, BX + 1, YB, BX + BW + 1, YB);
        C.LineTo(BX + BW + 1, 1);
    }
    // Three rows of 2, 4 and 6 pixels each; lines leave out their end point.
    C.Pen.Color = ControlEnabled() ? clBlack : clGray;
    const int Q = Buttons.Height() / 4;
    const int M = HB + Q;
    // The up arrow widens downwards from row Q - 1, the down arrow widens upwards from row M. At
    // height 20 these are rows 4 to 6 and 15 to 13.
    for (int Row = 0; Row < 3; ++Row) {
        Line(C, CX - Row, Q - 1 + Row, CX + 2 + Row, Q - 1 + Row);
        Line(C, CX - Row, M - Row, CX + 2 + Row, M - Row);
    }
}

// Draws two L-shaped paths, one just inside the top left and one along the bottom right. Engraved
// keeps the highlight colour for both; none and simple draw nothing.
void TNumIO2Core::DrawShadedPaths(TCanvas& C, TFrameStyle Style, int L, int T, int R, int B) const
{
    TColor TopLeft = FColorHighlight, BottomRight = FColorHighlight;
    switch (Style) {
    case fsLowered:
        TopLeft = FColorDark;
        break;
    case fsRaised:
        BottomRight = FColorDark;
        break;
    case fsEmbossed:
        TopLeft = BottomRight = FColorShadow;
        break;
    case fsEngraved:
        break;
    case fsNone:
    case fsSimple:
        return;
    }
    C.Pen.Color = TopLeft;
    Line(C, L + 1, B - 2, L + 1, T + 1);
    C.LineTo(R - 1, T + 1);
    C.Pen.Color = BottomRight;
    Line(C, L + 1, B, R, B);
    C.LineTo(R, T);
}

void TNumIO2Core::DrawGauge(TCanvas& C, const TRect& Gauge) const
{
    const int L = Gauge.Left, R = Gauge.Right, T = Gauge.Top, B = Gauge.Bottom;
    SetPenBrush(C, FGaugeFrameStyle == fsNone ? FGaugeColorBg : FGaugeColorFrame, FGaugeColorBg);
    C.Rectangle(L, T, R, B);

    const double Low = RangeLow(), High = RangeHigh();
    // A range of zero width counts as full, which avoids dividing by zero. For 0 to 200, a value
    // of 50 gives 0.25, so a gauge 100 wide is filled for 25 pixels.
    double F = High == Low ? 1.0 : (Value() - Low) / (High - Low);
    // Written as a negation so that NaN becomes 0 too; F < 0 would let it through to the integer
    // conversion.
    if (!(F >= 0))
        F = 0;
    if (F > 1)
        F = 1;
    SetPenBrush(C, FGaugeColor, FGaugeColor);
    C.Rectangle(L, T, L + static_cast<int>(std::nearbyint(Gauge.Width() * F)), B);

    if (FGaugeFrameStyle == fsNone)
        return;
    // The bar has painted over part of the frame, so the frame is drawn again with a clear brush
    // that spares the bar.
    C.Brush.Style = bsClear;
    C.Pen.Color = FGaugeFrameStyle == fsSimple     ? FGaugeColorFrame
                  : FGaugeFrameStyle == fsEmbossed ? FColorHighlight
                                                   : FColorShadow;
    C.Rectangle(L, T, R, B);
    DrawShadedPaths(C, FGaugeFrameStyle, L, T, R, B);
}

void TNumIO2Core::DrawBox(TCanvas& C, const TNumIOLayout& L) const
{
    const bool Enabled = ControlEnabled();
    const bool Out = IsOutOfRange();
    TColor Pen = FFrameStyle == fsEmbossed ? FColorHighlight : FColorShadow;
    if (FFrameStyle == fsNone)
        Pen = !Enabled ? clSilver : Out ? FColorWarnBG : FColorBoxBG;
    // Disabled wins over out of range, so a disabled control shows no warning colour.
    const TColor Brush = !Enabled ? clSilver : Out ? FColorWarnBG : FColorBoxBG;
    SetPenBrush(C, Pen, Brush);
    const int Right = L.BoxRight + 2;
    if (FFrameStyle == fsNone || FFrameStyle == fsSimple) {
        C.Rectangle(L.BoxLeft, 0, Right, L.RowBottom);
        return;
    }
    // One row shorter than the plain box, because DrawShadedPaths puts its lower line on the
    // bottom row it is given.
    C.Rectangle(L.BoxLeft, 0, Right, L.RowBottom - 1);
    DrawShadedPaths(C, FFrameStyle, L.BoxLeft, 0, Right, L.RowBottom - 1);
}

void TNumIO2Core::DrawTextAndCaret(TCanvas& C, const TNumIOLayout& L, int TH) const
{
    const int Bottom = L.RowBottom;
    C.Font.Color = !ControlEnabled() ? clGray : IsOutOfRange() ? FColorWarnText : FColorBoxText;
    const int TW = C.TextWidth(Text());
    // Text wider than the box is cut off here instead of running over the frame.
    const TRect Clip{L.BoxLeft + 3, 2, L.BoxRight - 1, Bottom - 3};
    C.TextRect(Clip, TextOriginX(TW), (Bottom - TH) / 2, Text());

    // The caret stands one pixel left of the boundary before character FCaretPos.
    const int X = CharIndexToX(FCaretPos) - 1;
    // When the text overflows, the caret can fall outside the box; it is then left out.
    if (FCaretOn && L.BoxLeft < X && X < L.BoxRight) {
        C.Pen.Color = clBlack;
        Line(C, X, 3, X, Bottom - 3);
    }
}

void TNumIO2Core::DrawSelection(TCanvas& C, const TNumIOLayout& L) const
{
    // Without the focus the selection stays visible unless FHideSelection is set.
    if (FSelStart >= FSelEnd || (!ControlFocused() && FHideSelection))
        return;
    // CharIndexToX limits the index to the text but not the pixel to the box, so both ends are
    // clamped before inverting.
    const int X1 = std::clamp(CharIndexToX(FSelStart), L.BoxLeft, L.BoxRight);
    const int X2 = std::clamp(CharIndexToX(FSelEnd), L.BoxLeft, L.BoxRight);
    C.InvertRect({X1, 3, X2, L.RowBottom - 3});
}

// A dotted frame just inside the box, clear of the text row's glyphs.
void TNumIO2Core::DrawFocusFrame(TCanvas& C, const TNumIOLayout& L) const
{
    // A read-only control has no caret, so this frame is what marks keyboard focus; focus gained
    // by mouse shows none.
    if (!FReadOnly || !FFocusByKeyboard || !ControlFocused())
        return;
    C.Pen.Color = FColorBoxText;
    C.Pen.Style = psDot;
    C.Brush.Style = bsClear;
    C.Rectangle(L.BoxLeft + 3, 3, L.BoxRight - 1, L.RowBottom - 3);
    // SetPenBrush does not reset the pen style, so the dots would otherwise carry over into later
    // drawing on this canvas.
    C.Pen.Style = psSolid;
}
