/*
 * Checks how the canvas picks fonts, measures text and draws it, by drawing into small bitmaps and
 * reading the pixels back. Most drawing tests paint the bitmap white, set a brush and a font
 * colour, draw, and then compare the set of changed pixels with the size or the rectangle the text
 * should cover. The text is drawn by an engine object that the test program's main creates first;
 * just the last test makes further engines, to compare against.
 */
#include "platform/gui/Bitmap.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/QtTextEngine.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <vector>

using namespace PixelTest;

TEST(CanvasFont, FacesResolveToInstalledFacesOfTheSameWidthClass)
{
    struct Case {
        const char* Name;
        bool Fixed;
    };
    // The lower-case entry makes sure that the lookup of a face name ignores case.
    for (auto [Name, Fixed] : {Case{"Arial", false}, Case{"MS Sans Serif", false},
                               Case{"ms sans serif", false}, Case{"Courier New", true}}) {
        SCOPED_TRACE(Name);
        TFont F;
        F.Name = Name;
        const QFontInfo Info(MakeQFont(F));
        EXPECT_EQ(Info.fixedPitch(), Fixed);
        // Only the start of the family name is compared, so a longer name that begins with the
        // expected one passes too.
        EXPECT_TRUE(Info.family().startsWith(Fixed ? QStringLiteral("Liberation Mono")
                                                   : QStringLiteral("Liberation Sans")))
            << Info.family().toStdString();
    }
}

TEST(CanvasFont, PointSizesAt96PixelsPerInch)
{
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
    TFont F;
    EXPECT_EQ(F.Size(), 8);
    F.SetSize(14);
    // 14 points are 14 * 96 / 72 = 18.67 pixels, rounded to 19. The sign is negative because a
    // point size sets the character height, not the cell height.
    EXPECT_EQ(F.Height(), -19);
    EXPECT_EQ(F.Size(), 14);
    F.SetHeight(-23);
    // 23 * 72 / 96 = 17.25 is rounded to 17 points, so setting that size again would not always
    // give back the same pixel height.
    EXPECT_EQ(F.Size(), 17);
}

TEST(CanvasFont, PixelHeightsSetTheCharacterOrTheCellHeight)
{
    TBitmap B(1, 1);
    TCanvas& C = B.Canvas();
    C.Font.Name = "Arial";
    // Negative: the characters are 23 pixels high and the cell around them comes out higher.
    C.Font.SetHeight(-23);
    const int Cell = C.TextHeight("X");
    EXPECT_GT(Cell, 23);
    EXPECT_LT(Cell, 30);
    // Positive: the number is the height of the cell itself, so asking for the cell just measured
    // must give that cell back.
    C.Font.SetHeight(Cell);
    EXPECT_EQ(C.TextHeight("X"), Cell);
    C.Font.SetHeight(20);
    // A cell height that no font size hits exactly may come out up to two pixels short, but must
    // not exceed the request.
    EXPECT_LE(C.TextHeight("X"), 20);
    EXPECT_GE(C.TextHeight("X"), 18);
}

TEST(CanvasText, WidthAndHeight)
{
    TBitmap B(1, 1);
    TCanvas& C = B.Canvas();
    EXPECT_EQ(C.TextWidth(""), 0);
    EXPECT_GT(C.TextWidth("Zoom"), C.TextWidth("Zo"));
    // The height belongs to the font and not to the text, so an empty string measures the same as
    // one with brackets, descenders and accented capitals.
    EXPECT_EQ(C.TextHeight(""), C.TextHeight("(8g]}\xDC\xC4\xA7"));
    const int Plain = C.TextWidth("Mondel");
    C.Font.Style = fsBold;
    EXPECT_GT(C.TextWidth("Mondel"), Plain);
    // A monospace face gives every character one width.
    C.Font = TFont{};
    C.Font.Name = "Courier New";
    EXPECT_EQ(C.TextWidth("iiii"), C.TextWidth("MMMM"));
}

TEST(CanvasText, SolidBrushFillsTheCellAndGlyphsAreInTheFontColour)
{
    TBitmap B(80, 30);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Brush = {clYellow, bsSolid};
    C.Font.Color = clBlue;
    C.TextOut(5, 4, "Hg");
    const int W = C.TextWidth("Hg"), H = C.TextHeight("Hg");
    TPixelSet Cell = PixelsOf(B, clWhite, false);
    // Right and Bottom are exclusive on both sides of the comparison, so a cell drawn at (5, 4)
    // ends at exactly 5 + W and 4 + H.
    EXPECT_EQ(BoundsOf(Cell), (TRect{5, 4, 5 + W, 4 + H}));
    EXPECT_EQ(Cell.size(), static_cast<std::size_t>(W * H)); // the whole cell, no holes
    EXPECT_FALSE(PixelsOf(B, clBlue).empty());
    // No antialiasing: the cell holds only the brush and the font colour.
    EXPECT_EQ(PixelsOf(B, clBlue).size() + PixelsOf(B, clYellow).size(), Cell.size());
}

TEST(CanvasText, ClearBrushLeavesTheBackground)
{
    TBitmap B(80, 30);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Brush.Style = bsClear;
    C.Font.Color = clRed;
    C.TextOut(5, 4, "Hg");
    const TPixelSet Ink = PixelsOf(B, clWhite, false);
    EXPECT_FALSE(Ink.empty());
    // Every changed pixel is pure red, which rules out both blended edges and any brush colour
    // behind the glyphs.
    EXPECT_EQ(PixelsOf(B, clRed), Ink);
}

// The glyphs land on the same pixels in the same colour whichever order the image has.
TEST(CanvasText, DrawsAlikeInEitherPixelOrder)
{
    for (const TBrushStyle Style : {bsSolid, bsClear}) {
        TBitmap Desktop(80, 30, TPixelOrder::Xrgb32), Browser(80, 30, TPixelOrder::Rgba8);
        for (TBitmap* B : {&Desktop, &Browser}) {
            Fill(*B, clWhite);
            TCanvas& C = B->Canvas();
            C.Brush = {clYellow, Style};
            C.Font.Color = RGBColor(0x20, 0x40, 0xC0);
            C.TextRect({3, 2, 60, 25}, 5, 4, "Hg\xC4");
        }
        // Two blank bitmaps would also be equal, so the text colour must be found before the
        // pixels are compared.
        EXPECT_FALSE(PixelsOf(Desktop, RGBColor(0x20, 0x40, 0xC0)).empty());
        for (int Y = 0; Y < 30; ++Y)
            for (int X = 0; X < 80; ++X)
                ASSERT_EQ(Browser.Canvas().Pixel(X, Y), Desktop.Canvas().Pixel(X, Y))
                    << X << "," << Y;
    }
}

TEST(CanvasText, TextRectFillsItsRectangleAndDrawsNothingOutside)
{
    TBitmap B(80, 30);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Brush = {clYellow, bsSolid};
    C.Font.Color = clBlack;
    const TRect Clip{10, 5, 30, 20};
    // The text starts left of and above the clip and its eight wide letters run past the right
    // edge. The brush must still fill all 20 x 15 = 300 pixels of the rectangle, including those
    // below the text's cell.
    C.TextRect(Clip, 2, 3, "WWWWWWWW");
    const TPixelSet Touched = PixelsOf(B, clWhite, false);
    EXPECT_EQ(BoundsOf(Touched), Clip);
    EXPECT_EQ(Touched.size(), static_cast<std::size_t>(Clip.Width() * Clip.Height()));
    EXPECT_FALSE(PixelsOf(B, clBlack).empty());
}

TEST(CanvasText, BytesAreWindows1252)
{
    TBitmap B(1, 1);
    TCanvas& C = B.Canvas();
    // The euro sign is 0x80 in Windows-1252 and a visible glyph, unlike the C1 control.
    EXPECT_GT(C.TextWidth("\x80"), 0);
    EXPECT_EQ(C.TextWidth("\x80"),
              QFontMetrics(MakeQFont(C.Font)).horizontalAdvance(QString(QChar(0x20AC))));
}

// Going round more fonts than the engine keeps built, each text draws as an engine that only
// ever had that font draws it.
TEST(CanvasText, AlternatingFontsDrawAsFreshEnginesDo)
{
    // Fonts[0] stays the default font, and the loop below gives entries 5 to 11 the heights -9 to
    // -15, so no two entries are alike.
    std::vector<TFont> Fonts(12);
    Fonts[1].Name = "Arial";
    Fonts[1].SetHeight(-23);
    Fonts[2].Name = "Courier New";
    Fonts[3].Name = "Arial";
    Fonts[3].Style = fsBold;
    Fonts[3].SetHeight(-23);
    Fonts[4].Name = "Times New Roman";
    Fonts[4].SetSize(14);
    for (std::size_t K = 5; K < Fonts.size(); ++K)
        Fonts[K].SetHeight(-static_cast<int>(K) - 4);
    // Clears the bitmap first, so that nothing of the previous font's text is left on the shared
    // one.
    auto Draw = [](TCanvas& C, const TFont& F) {
        C.Brush = {clWhite, bsSolid};
        C.FillRect({0, 0, 80, 30});
        C.Font = F;
        C.Font.Color = clBlack;
        C.TextOut(2, 2, "Wg1");
        return C.TextWidth("Wg1");
    };
    TBitmap Shared(80, 30);
    // The order returns to a font at once (3, 3), after a few others, and after a long run of new
    // ones (0, 4 and 11 at the end), so fonts are met both while still kept and after being
    // dropped.
    for (const int K : {0, 1, 0, 2, 3, 1, 4, 0, 4, 2, 3, 3, 1, 5, 6, 7, 8, 9, 10, 11, 0, 4, 11}) {
        SCOPED_TRACE(K);
        // This must stay above FreshEngine: the shared bitmap is to be drawn by the long-lived
        // engine, before the one made for this round exists.
        const int Width = Draw(Shared.Canvas(), Fonts[K]);
        TBitmap Fresh(80, 30);
        const TQtTextEngine FreshEngine;
        EXPECT_EQ(Width, Draw(Fresh.Canvas(), Fonts[K]));
        EXPECT_TRUE(Shared.Image() == Fresh.Image());
    }
}
