/*
 * Draws the page's panels, buttons and memo onto the caller's canvas and keeps no state of its own
 * between calls. The panel, button and memo painters first fill their whole rectangle, then lay
 * frame, glyph and text over it, so the order of their steps decides what stays visible. Pen,
 * brush and font are left as the last step set them, so a caller must set its own again before
 * drawing on.
 */
#include "web/WebPaint.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/TextWrap.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int GlyphSize = 16;

TFont FormFont(TColor Color)
{
    TFont Font;
    Font.SetHeight(-13);
    Font.Color = Color;
    return Font;
}

// Leaves the pen position at (X2, Y2), from which the bevels go on with a bare LineTo around the
// corner.
void Line(TCanvas& C, TColor Color, int X1, int Y1, int X2, int Y2)
{
    C.Pen.Color = Color;
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

void Fill(TCanvas& C, const TRect& R, TColor Color)
{
    C.Brush.Color = Color;
    C.Brush.Style = bsSolid;
    C.FillRect(R);
}

void Caption(TCanvas& C, int X, int Y, const std::string& Text, bool Enabled)
{
    C.Brush.Style = bsClear;
    // The white copy, one pixel right and down, must come first: the grey text then covers all but
    // its edge, which looks engraved.
    if (!Enabled) {
        C.Font = FormFont(clWhite);
        C.TextOut(X + 1, Y + 1, Text);
    }
    C.Font = FormFont(Enabled ? clBlack : clBtnShadow);
    C.TextOut(X, Y, Text);
}

} // namespace

void PaintBevel(TCanvas& C, const TRect& R, bool Raised)
{
    const TColor Light = Raised ? clBtnHighlight : clBtnShadow;
    const TColor Dark = Raised ? clBtnShadow : clBtnHighlight;
    Line(C, Light, R.Left, R.Bottom - 1, R.Left, R.Top);
    C.LineTo(R.Right - 1, R.Top);
    Line(C, Dark, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1);
    // Runs to Left - 1 because LineTo leaves out its end point; the bottom left pixel thus gets
    // drawn too.
    C.LineTo(R.Left - 1, R.Bottom - 1);
}

void PaintPanel(TCanvas& C, const TRect& R)
{
    Fill(C, R, clBtnFace);
    PaintBevel(C, R, true);
}

void PaintFlatButton(TCanvas& C, const TRect& R, TWebGlyph Glyph, const std::string& Text,
                     bool Enabled, bool Hot)
{
    Fill(C, R, clBtnFace);
    if (Hot && Enabled)
        PaintBevel(C, R, true);
    // The font must be set before TextHeight and TextWidth, which measure with the canvas's
    // current one.
    C.Font = FormFont(clBlack);
    const int TH = C.TextHeight(Text);
    const int Y = R.Top + (R.Height() - TH) / 2;
    if (Glyph == TWebGlyph::None) {
        Caption(C, R.Left + (R.Width() - C.TextWidth(Text)) / 2, Y, Text, Enabled);
        return;
    }
    DrawWebGlyph(C, Glyph, R.Left + 5, R.Top + (R.Height() - GlyphSize) / 2);
    Caption(C, R.Left + 5 + GlyphSize + 3, Y, Text, Enabled);
}

void PaintBitButton(TCanvas& C, const TRect& R, TWebGlyph Glyph, const std::string& Text)
{
    Fill(C, R, clBtnFace);
    PaintBevel(C, R, true);
    // Painted over the right and bottom edges of the bevel just drawn, so it has to follow
    // PaintBevel.
    Line(C, clBlack, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1);
    C.LineTo(R.Left - 1, R.Bottom - 1);
    C.Font = FormFont(clBlack);
    const int Pair = GlyphSize + 4 + C.TextWidth(Text);
    const int X = R.Left + (R.Width() - Pair) / 2;
    DrawWebGlyph(C, Glyph, X, R.Top + (R.Height() - GlyphSize) / 2);
    Caption(C, X + GlyphSize + 4, R.Top + (R.Height() - C.TextHeight(Text)) / 2, Text, true);
}

int PaintMemo(TCanvas& C, const TRect& R, std::string_view Text, int FirstLine)
{
    constexpr int BarWidth = 12;
    Fill(C, R, clWhite);
    C.Pen.Color = clBtnShadow;
    C.Brush.Style = bsClear;
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    C.Font = FormFont(clBlack);
    // Without a text engine texts measure 0 and draw nothing.
    const int LineHeight = std::max(C.TextHeight(Text), 1);
    TRect Inside{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    const int Shown = (Inside.Height() - 2) / LineHeight;
    // The text starts 4 pixels inside the frame and may reach its right edge.
    std::vector<std::string> Lines = WrapText(C, Text, Inside.Width() - 4);
    // The bar narrows the text, so the lines must be wrapped again before they are counted for
    // Last.
    if (int(Lines.size()) > Shown) {
        Inside.Right -= BarWidth;
        Lines = WrapText(C, Text, Inside.Width() - 4);
    }
    const int Last = std::max(0, int(Lines.size()) - Shown);
    if (Last > 0) {
        const TRect Bar{Inside.Right, Inside.Top, Inside.Right + BarWidth, Inside.Bottom};
        Fill(C, Bar, clBtnFace);
        const int Track = Bar.Height();
        const int Thumb = std::max(8, Track * Shown / int(Lines.size()));
        // With a track of 98, 6 of 20 lines shown and FirstLine 7, Last is 14, Thumb 98 * 6 / 20 =
        // 29 and the offset 69 * 7 / 14 = 34. Last > 0 keeps the division valid.
        const int Top = Bar.Top + (Track - Thumb) * std::clamp(FirstLine, 0, Last) / Last;
        Fill(C, {Bar.Left + 2, Top, Bar.Right - 2, Top + Thumb}, clBtnShadow);
    }
    int Y = R.Top + 3;
    for (std::size_t I = std::size_t(std::clamp(FirstLine, 0, Last)); I < Lines.size(); ++I) {
        C.Brush.Style = bsClear;
        C.TextRect(Inside, R.Left + 5, Y, Lines[I]);
        Y += LineHeight;
    }
    return Last;
}
