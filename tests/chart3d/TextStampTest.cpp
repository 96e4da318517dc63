// A stamped text sets exactly the pixels TextOut sets at the same cell, in every font the chart
// draws with, wherever it lands: inside, across the edges and the clip rectangle, or outside.

#include "chart3d/Rot3DText.h"
#include "platform/gui/Bitmap.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The bitmap is small so that the centres below can lie inside it, across its edges, or fully
// outside it.
constexpr int W = 90, H = 60;
constexpr TColor Ground = RGBColor(250, 240, 230);

TFont FontOf(const char* Name, int Height, TFontStyles Style)
{
    TFont F;
    F.Name = Name;
    F.SetHeight(Height);
    F.Style = Style;
    F.Color = RGBColor(20, 60, 200);
    return F;
}

// Both bitmaps of a comparison start from this state, so a difference between them comes from the
// text alone. The ground is filled before the clip rectangle is set: it then covers the whole
// bitmap, and a pixel drawn outside the clip shows up in the comparison.
void Prepare(TBitmap& B, const TFont& Font, bool Clipped)
{
    TCanvas& C = B.Canvas();
    C.ResetClipRect();
    C.Brush.Style = bsSolid;
    C.Brush.Color = Ground;
    C.FillRect({0, 0, W, H});
    C.Font = Font;
    if (Clipped)
        C.SetClipRect({10, 8, 70, 50});
}

TEST(TextStampTest, StampSetsThePixelsOfTextOut)
{
    const TFont Fonts[] = {FontOf("Arial", -23, 0), FontOf("MS Sans Serif", -11, 0),
                           FontOf("Arial", -19, fsBold | fsItalic),
                           FontOf("Times New Roman", 16, fsUnderline | fsStrikeOut)};
    const char* Texts[] = {"X", "Zy", "2", "\xC9g", ""};
    // {12, 40} lies two pixels inside the clip's left edge at 10, so a text centred there is cut
    // by the clip but not by the bitmap.
    const TPoint Centres[] = {{45, 30}, {2, 3}, {88, 58}, {12, 40}, {-40, 30}, {45, 200}};
    // One object serves all fonts, texts and clip states, so a stamp kept from one round must not
    // show up in another.
    TTextStamps Stamps;
    for (const TFont& Font : Fonts)
        for (const char* Text : Texts)
            for (const TPoint& At : Centres)
                for (const bool Clipped : {false, true}) {
                    TBitmap Expected(W, H), Actual(W, H);
                    Prepare(Expected, Font, Clipped);
                    TCanvas& E = Expected.Canvas();
                    // With a clear brush TextOut leaves the ground between the strokes. The other
                    // canvas keeps its solid brush, and the stamp must still give the same pixels.
                    E.Brush.Style = bsClear;
                    // The halves are integer divisions: a text 15 wide centred on 45 starts at 45
                    // - 7 = 38. Centred has to round the same way.
                    E.TextOut(At.X - E.TextWidth(Text) / 2, At.Y - E.TextHeight(Text) / 2, Text);
                    Prepare(Actual, Font, Clipped);
                    Stamps.Centred(Actual.Canvas(), At.X, At.Y, Text);
                    ASSERT_TRUE(Expected.Image() == Actual.Image())
                        << Font.Name << " " << Font.Height() << " style " << int(Font.Style) << " '"
                        << Text << "' at " << At.X << "," << At.Y << (Clipped ? " clipped" : "");
                }
}

TEST(TextStampTest, TextsOfEarlierFramesAreKeptApartFromLaterOnes)
{
    // More texts than are kept, then the first again: it must be rebuilt, not another's pixels.
    TTextStamps Stamps;
    const TFont Font = FontOf("Arial", -23, 0);
    const char* Texts[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "A"};
    for (const char* Text : Texts) {
        TBitmap Expected(W, H), Actual(W, H);
        Prepare(Expected, Font, false);
        Expected.Canvas().Brush.Style = bsClear;
        // Measured after Prepare, because the sizes depend on the font it puts on the canvas.
        const int Wd = Expected.Canvas().TextWidth(Text), Ht = Expected.Canvas().TextHeight(Text);
        Expected.Canvas().TextOut(45 - Wd / 2, 30 - Ht / 2, Text);
        Prepare(Actual, Font, false);
        Stamps.Centred(Actual.Canvas(), 45, 30, Text);
        ASSERT_TRUE(Expected.Image() == Actual.Image()) << Text;
    }
}

} // namespace
