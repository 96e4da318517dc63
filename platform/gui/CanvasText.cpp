// Text of the canvas: the text engine draws the glyphs, the canvas decides the cell and its
// background.

#include "platform/gui/Canvas.h"
#include "platform/gui/Raster.h"
#include "platform/gui/TextEngine.h"

#include <cmath>
#include <utility>

namespace {

// Rounds A·B/C to the nearest integer, halves away from zero.
int MulDiv(int A, int B, int C)
{
    return static_cast<int>(std::lround(static_cast<double>(A) * B / C));
}

} // namespace

int ScreenPixelsPerInch()
{
    TTextEngine* E = TextEngine();
    return E ? E->PixelsPerInch() : 96;
}

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, ScreenPixelsPerInch());
}

void TFont::SetSize(int Points)
{
    FHeight = -MulDiv(Points, ScreenPixelsPerInch(), 72);
}

TFont FontOf(std::string Name, int PixelHeight, TColor Color, TFontStyles Style)
{
    TFont Font;
    Font.Name = std::move(Name);
    Font.SetHeight(-PixelHeight);
    Font.Color = Color;
    Font.Style = Style;
    return Font;
}

int TCanvas::TextWidth(std::string_view Text) const
{
    TTextEngine* E = TextEngine();
    return E ? E->Width(Font, Text) : 0;
}

int TCanvas::TextHeight(std::string_view) const
{
    // The cell height of the font, whatever the text, as the classic text metrics give it.
    TTextEngine* E = TextEngine();
    return E ? E->Height(Font) : 0;
}

void TCanvas::TextOut(int X, int Y, std::string_view Text)
{
    PaintText(ClipRect(), false, X, Y, Text);
}

void TCanvas::TextRect(const TRect& Clip, int X, int Y, std::string_view Text)
{
    PaintText(Clip, true, X, Y, Text);
}

void TCanvas::PaintText(const TRect& Clip, bool FillClip, int X, int Y, std::string_view Text)
{
    TTextEngine* E = TextEngine();
    const TRect Area = Raster::Intersect(Clip, ClipRect());
    if (!E || Raster::IsEmpty(Area))
        return;
    if (Brush.Style == bsSolid) {
        const TRect Cell{X, Y, X + E->Width(Font, Text), Y + E->Height(Font)};
        FillRect(FillClip ? Area : Raster::Intersect(Cell, Area));
    }
    Touch(Area, Area);
    E->Draw(*FImage, Area, Font, X, Y, Text, PixelOf(Font.Color));
}
