/*
 * Measures and paints the caption. Both paths set the font first and then break the text with the
 * same WrapText arguments, so the size computed by CaptionExtent fits the lines that RenderInto
 * draws. A change to the wrapping or the font in one has to be made in the other.
 */
#include "components/UrlLabCore.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/SystemColors.h"
#include "platform/gui/TextWrap.h"

#include <algorithm>
#include <vector>

void TUrlLabCore::SetClientSize(int Width, int Height)
{
    FClientWidth = Width;
    FClientHeight = Height;
}

TPoint TUrlLabCore::CaptionExtent() const
{
    TCanvas& C = FMeasure.Canvas();
    C.Font = FFont;
    const int W = ClientWidth();
    const std::vector<std::string> Lines = WrapText(C, FCaption, W, FWordWrap);
    int Widest = 0;
    for (const std::string& Line : Lines)
        Widest = std::max(Widest, C.TextWidth(Line));
    // An empty string is measured for the line height, which is then multiplied by the number of
    // lines.
    return {FWordWrap ? W : Widest, static_cast<int>(Lines.size()) * C.TextHeight("")};
}

void TUrlLabCore::RenderInto(TBitmap& Bmp) const
{
    const int W = ClientWidth(), H = ClientHeight();
    Bmp.SetSize(W, H);
    TCanvas& C = Bmp.Canvas();
    C.Brush = {FColor, bsSolid};
    C.FillRect({0, 0, W, H});
    C.Font = FFont;
    // The fixed link colours give way where a desktop palette makes them hard to read.
    C.Font.Color = ReadableOn(FFont.Color, FColor, ReadableOn(clHotLight, FColor, clBtnText));
    C.Brush.Style = bsClear;
    int Y = 0;
    for (const std::string& Line : WrapText(C, FCaption, W, FWordWrap)) {
        const int TW = C.TextWidth(Line);
        // With W = 100 and TW = 40, X is 60 for right and 30 for centred; a line wider than W gets
        // a negative X and loses its left part.
        const int X = FAlignment == taRightJustify ? W - TW
                      : FAlignment == taCenter     ? (W - TW) / 2
                                                   : 0;
        if (ControlEnabled()) {
            C.TextOut(X, Y, Line);
        } else { // engraved, as disabled texts are
            // The highlight goes first, one pixel right and down, so that the shadow text drawn
            // next lies on top of it.
            C.Font.Color = clBtnHighlight;
            C.TextOut(X + 1, Y + 1, Line);
            C.Font.Color = clBtnShadow;
            C.TextOut(X, Y, Line);
        }
        Y += C.TextHeight(Line);
    }
}
