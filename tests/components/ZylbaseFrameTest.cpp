/*
 * Checks frames and outlines pixel by pixel by turning a small bitmap into rows of letters, one
 * letter per colour. A frame is drawn on a plain ground with a different colour for each role, so
 * the letters show which role painted which pixel. Expected bevels come from one pattern with four
 * placeholders, filled in differently for each style. Other tests try unusual style numbers,
 * rectangles far larger than the bitmap, and the colour pairs of the schemes.
 */
#include "components/ZYL_zylbase.h"
#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace PixelTest;

namespace {

constexpr TColor Highlight = RGBColor(250, 250, 250), Light = RGBColor(200, 200, 200),
                 Shadow = RGBColor(120, 120, 120), Dark = RGBColor(10, 10, 10),
                 Simple = RGBColor(200, 0, 0), Paper = RGBColor(0, 0, 255);

// The picture of a frame drawn on a bitmap, one letter per colour ('.' untouched).
std::vector<std::string> Picture(TBitmap& B, const std::map<TColor, char>& Letters)
{
    std::vector<std::string> Rows;
    for (int Y = 0; Y < B.Height(); ++Y) {
        std::string Row;
        for (int X = 0; X < B.Width(); ++X) {
            const auto It = Letters.find(B.Canvas().Pixel(X, Y));
            // A colour missing from the map becomes '?', so a stray colour fails the comparison
            // instead of passing for another.
            Row += It == Letters.end() ? '?' : It->second;
        }
        Rows.push_back(Row);
    }
    return Rows;
}

// Takes the style as int so that tests can pass numbers outside the enumeration. The frame's right
// and bottom are inclusive, hence W - 1 and H - 1.
std::vector<std::string> FramePicture(int Style, int W = 8, int H = 6)
{
    TBitmap B(W, H);
    Fill(B, Paper);
    DrawFrame(B.Canvas(), static_cast<TFrameStyle>(Style), 0, 0, W - 1, H - 1, Highlight, Light,
              Shadow, Dark, Simple);
    return Picture(
        B,
        {{Paper, '.'}, {Highlight, 'H'}, {Light, 'L'}, {Shadow, 'S'}, {Dark, 'D'}, {Simple, '#'}});
}

// The bevel of (0, 0, 7, 5) with the letters of C1..C4 put in.
std::vector<std::string> Bevel(char C1, char C2, char C3, char C4)
{
    // The pattern also settles the corners: the top right one belongs to the upper left colour (1,
    // inside 3), the bottom left one to the lower right colour (2, inside 4).
    std::vector<std::string> Rows = {"11111111", //
                                     "13333332", //
                                     "13....42", //
                                     "13....42", //
                                     "14444442", //
                                     "22222222"};
    for (std::string& Row : Rows)
        for (char& Ch : Row)
            Ch = Ch == '1' ? C1 : Ch == '2' ? C2 : Ch == '3' ? C3 : Ch == '4' ? C4 : Ch;
    return Rows;
}

} // namespace

TEST(DrawFrame, SimpleLiesExactlyOnTheRectangle)
{
    EXPECT_EQ(FramePicture(fsSimple), (std::vector<std::string>{"########", //
                                                                "#......#", //
                                                                "#......#", //
                                                                "#......#", //
                                                                "#......#", //
                                                                "########"}));
}

TEST(DrawFrame, BevelStylesUseTwoPixelsInwards)
{
    EXPECT_EQ(FramePicture(fsRaised), Bevel('H', 'D', 'L', 'S'));
    EXPECT_EQ(FramePicture(fsLowered), Bevel('S', 'H', 'D', 'L'));
    EXPECT_EQ(FramePicture(fsEmbossed), Bevel('H', 'S', 'S', 'H'));
    EXPECT_EQ(FramePicture(fsEngraved), Bevel('S', 'H', 'H', 'S'));
}

TEST(DrawFrame, OnlyBitsZeroToSixOfTheStyleCount)
{
    const std::vector<std::string> Blank(6, "........");
    EXPECT_EQ(FramePicture(fsNone), Blank);
    // Without bit 7 these are 6, 7, 0x7F, 0, 6 and 0x7F: no style, or fsNone.
    for (int Style : {6, 7, 0x7F, 0x80, 0x86, 0xFF})
        EXPECT_EQ(FramePicture(Style), Blank) << Style;
    for (int Style = fsSimple; Style <= fsEngraved; ++Style)
        EXPECT_EQ(FramePicture(Style | 0x80), FramePicture(Style)) << Style;
}

TEST(DrawFrame, TinyAndOutsideRectanglesAreSafe)
{
    for (int Style = fsSimple; Style <= fsEngraved; ++Style) {
        // One pixel is less than the two that a bevel needs on each side.
        EXPECT_NO_THROW(FramePicture(Style, 1, 1));
        EXPECT_NO_THROW(FramePicture(Style, 2, 3));
        TBitmap B(4, 4);
        // No pixels are compared; the test fails if the call throws.
        DrawFrame(B.Canvas(), static_cast<TFrameStyle>(Style), -30000, -30000, 30000, 30000,
                  Highlight, Light, Shadow, Dark, Simple);
    }
    TBitmap Empty;
    // For a bitmap of size 0 the inclusive right and bottom edges are -1.
    DrawFrame(Empty.Canvas(), fsRaised, 0, 0, -1, -1, Highlight, Light, Shadow, Dark, Simple);
}

TEST(DrawRectOutline, PassesAllFourCornersOnce)
{
    TBitmap B(6, 5);
    Fill(B, Paper);
    B.Canvas().Pen = {clBlack, 1, psSolid, pmNot}; // a pixel drawn twice would come back
    // The corners are given in reverse, yet the outline covers columns 1 to 4 and rows 1 to 3.
    // Inverting the blue ground gives the yellow expected below.
    DrawRectOutline(B.Canvas(), 4, 3, 1, 1);
    EXPECT_EQ(Picture(B, {{Paper, '.'}, {RGBColor(255, 255, 0), '#'}}),
              (std::vector<std::string>{"......", //
                                        ".####.", //
                                        ".#..#.", //
                                        ".####.", //
                                        "......"}));
}

TEST(ColorScheme, PairsOfShadowAndHighlight)
{
    EXPECT_EQ(SchemeColors(csBWG).Shadow, clGray);
    EXPECT_EQ(SchemeColors(csBWG).Highlight, clWhite);
    EXPECT_EQ(SchemeColors(csSystem).Shadow, clBtnShadow);
    EXPECT_EQ(SchemeColors(csSystem).Highlight, clBtnHighlight);
    // The scheme holds a symbolic system colour, which ColorToRGB resolves to a real one.
    EXPECT_EQ(ColorToRGB(SchemeColors(csSystem).Shadow), 0xA0A0A0u);
}
