// Painting of TNumIO2: every pixel is drawn into a bitmap of the control's size, in the order
// background, left caption, buttons, right caption, gauge, box, text, caret, selection, and
// the focus frame of a read-only control reached by Tab.

#include "numio/ZYL_NumIO.h"

#include <cmath>

namespace {

// Tall and deep glyphs (Windows-1252 bytes), so the text row fits any character.
constexpr std::string_view SampleText = "(8g]}\xDC\xC4\xA7";

void Line(TCanvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

void SetPenBrush(TCanvas& C, TColor Pen, TColor Brush)
{
    C.Pen.Color = Pen;
    C.Brush.Color = Brush;
    C.Brush.Style = bsSolid;
}

} // namespace

QImage TNumIO2::Render()
{
    ApplyAutoSize();
    const int W = width(), H = height(), G = GaugeBand();
    TBitmap Bmp(W, H);
    TCanvas& C = Bmp.Canvas();
    C.Font = FFont;
    const int TH = C.TextHeight(SampleText);
    SetPenBrush(C, FColorOutBG, FColorOutBG);
    C.Rectangle(0, 0, W, H);

    const int Y = (H - G - TH) / 2;
    const int LW = C.TextWidth(FLeftText);
    const int LX = FLeftTextAlignment == taLeftJustify    ? 7
                   : FLeftTextAlignment == taRightJustify ? FLeftSpace - LW - 5
                                                          : (FLeftSpace - LW) / 2;
    DrawCaption(C, LX, Y, FLeftText);

    if (FButVisible)
        DrawButtons(C);

    const int P = FButVisible ? FButWidth + FButSpace : 0;
    const int RW = C.TextWidth(FRightText);
    const int RightOfBox = FLeftSpace + P + FTextBoxWidth;
    const int RX = FRightTextAlignment == taLeftJustify ? RightOfBox + 7
                   : FRightTextAlignment == taRightJustify
                       ? W - RW - 6
                       : RightOfBox + (W - RightOfBox - RW) / 2 + 1;
    SetPenBrush(C, C.Pen.Color, FColorOutBG);
    DrawCaption(C, RX, Y, FRightText);

    if (FGaugeVisible)
        DrawGauge(C);
    DrawBox(C);
    DrawTextAndCaret(C, TH);
    DrawSelection(C);
    DrawFocusFrame(C);
    return Bmp.Image();
}

void TNumIO2::DrawCaption(TCanvas& C, int X, int Y, const std::string& S) const
{
    if (isEnabled()) {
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

void TNumIO2::DrawButtons(TCanvas& C) const
{
    const int BX = FLeftSpace + FTextBoxWidth + FButSpace;
    const int BW = FButWidth;
    const int HB = FButHeight / 2;
    const int YB = 2 * HB - 1;
    const int CX = BX + BW / 2;
    SetPenBrush(C, clGray, FButColor);
    C.Rectangle(BX, 0, BX + BW + 1, YB);
    Line(C, BX, HB - 1, BX + BW, HB - 1);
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
    C.Pen.Color = isEnabled() ? clBlack : clGray;
    const int Q = FButHeight / 4;
    const int M = HB + Q;
    for (int Row = 0; Row < 3; ++Row) {
        Line(C, CX - Row, Q - 1 + Row, CX + 2 + Row, Q - 1 + Row);
        Line(C, CX - Row, M - Row, CX + 2 + Row, M - Row);
    }
}

void TNumIO2::DrawShadedPaths(TCanvas& C, TFrameStyle Style, int L, int T, int R, int B) const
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

void TNumIO2::DrawGauge(TCanvas& C) const
{
    const int L = FGaugeLeftMargin, R = L + FGaugeWidth;
    const int T = height() - GaugeBand() + FGaugeTopMargin, B = T + FGaugeHeight;
    SetPenBrush(C, FGaugeFrameStyle == fsNone ? FGaugeColorBg : FGaugeColorFrame, FGaugeColorBg);
    C.Rectangle(L, T, R, B);

    const double Low = RangeLow(), High = RangeHigh();
    double F = High == Low ? 1.0 : (Value() - Low) / (High - Low);
    if (!(F >= 0))
        F = 0;
    if (F > 1)
        F = 1;
    SetPenBrush(C, FGaugeColor, FGaugeColor);
    C.Rectangle(L, T, L + static_cast<int>(std::nearbyint(FGaugeWidth * F)), B);

    if (FGaugeFrameStyle == fsNone)
        return;
    C.Brush.Style = bsClear;
    C.Pen.Color = FGaugeFrameStyle == fsSimple     ? FGaugeColorFrame
                  : FGaugeFrameStyle == fsEmbossed ? FColorHighlight
                                                   : FColorShadow;
    C.Rectangle(L, T, R, B);
    DrawShadedPaths(C, FGaugeFrameStyle, L, T, R, B);
}

void TNumIO2::DrawBox(TCanvas& C) const
{
    const bool Enabled = isEnabled();
    const bool Out = IsOutOfRange();
    TColor Pen = FFrameStyle == fsEmbossed ? FColorHighlight : FColorShadow;
    if (FFrameStyle == fsNone)
        Pen = !Enabled ? clSilver : Out ? FColorWarnBG : FColorBoxBG;
    const TColor Brush = !Enabled ? clSilver : Out ? FColorWarnBG : FColorBoxBG;
    SetPenBrush(C, Pen, Brush);
    const int Right = FLeftSpace + FTextBoxWidth + 2;
    const int Bottom = height() - GaugeBand();
    if (FFrameStyle == fsNone || FFrameStyle == fsSimple) {
        C.Rectangle(FLeftSpace, 0, Right, Bottom);
        return;
    }
    C.Rectangle(FLeftSpace, 0, Right, Bottom - 1);
    DrawShadedPaths(C, FFrameStyle, FLeftSpace, 0, Right, Bottom - 1);
}

void TNumIO2::DrawTextAndCaret(TCanvas& C, int TH) const
{
    const int Bottom = height() - GaugeBand();
    C.Font.Color = !isEnabled() ? clGray : IsOutOfRange() ? FColorWarnText : FColorBoxText;
    const int TW = C.TextWidth(Text());
    const TRect Clip{FLeftSpace + 3, 2, FLeftSpace + FTextBoxWidth - 1, Bottom - 3};
    C.TextRect(Clip, TextOriginX(TW), (Bottom - TH) / 2, Text());

    // The caret stands one pixel left of the boundary before character FCaretPos.
    const int K = CharIndexToX(FCaretPos) - FLeftSpace - 1;
    if (FCaretOn && 0 < K && K < FTextBoxWidth) {
        C.Pen.Color = clBlack;
        Line(C, FLeftSpace + K, 3, FLeftSpace + K, Bottom - 3);
    }
}

void TNumIO2::DrawSelection(TCanvas& C) const
{
    if (FSelStart >= FSelEnd || (!hasFocus() && FHideSelection))
        return;
    const int Lo = FLeftSpace, Hi = FLeftSpace + FTextBoxWidth;
    const int X1 = std::clamp(CharIndexToX(FSelStart), Lo, Hi);
    const int X2 = std::clamp(CharIndexToX(FSelEnd), Lo, Hi);
    C.InvertRect({X1, 3, X2, height() - GaugeBand() - 3});
}

// A dotted frame just inside the box, clear of the text row's glyphs.
void TNumIO2::DrawFocusFrame(TCanvas& C) const
{
    if (!FReadOnly || !FFocusByKeyboard || !hasFocus())
        return;
    C.Pen.Color = FColorBoxText;
    C.Pen.Style = psDot;
    C.Brush.Style = bsClear;
    C.Rectangle(FLeftSpace + 3, 3, FLeftSpace + FTextBoxWidth - 1, height() - GaugeBand() - 3);
    C.Pen.Style = psSolid;
}
