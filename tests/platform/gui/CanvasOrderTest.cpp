// The canvas draws the same picture in either pixel order; only the bytes differ.

#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace PixelTest;

namespace {

// Reads the pixel through unsigned char, so the result is the order in memory and depends on the
// machine: 0xFF563412 comes out as 12 34 56 FF on a little-endian one. X and Y are not checked.
std::vector<int> BytesAt(const TImage& Image, int X, int Y)
{
    const auto* P = reinterpret_cast<const unsigned char*>(Image.Row(Y) + X);
    return {P[0], P[1], P[2], P[3]};
}

} // namespace

TEST(PixelOrder, PixelsHoldTheirColoursInTheOrdersBytes)
{
    struct Case {
        TColor Color;
        std::uint32_t Xrgb, Rgba; // the pixel values
    };
    // The two values differ by swapping the red and blue bytes, so a grey such as clBtnFace is the
    // same in both. The last case has a non-zero top byte, 0x60, which must not reach the pixel:
    // its top byte is 0xFF as in the others.
    for (auto [Color, Xrgb, Rgba] :
         {Case{RGBColor(0x12, 0x34, 0x56), 0xFF123456u, 0xFF563412u},
          Case{clRed, 0xFFFF0000u, 0xFF0000FFu}, Case{clBtnFace, 0xFFF0F0F0u, 0xFFF0F0F0u},
          Case{clHighlight, 0xFF0078D7u, 0xFFD77800u},
          Case{0x6088FFF0, 0xFFF0FF88u, 0xFF88FFF0u}}) {
        SCOPED_TRACE(testing::Message() << std::hex << Color);
        EXPECT_EQ(PixelOf(Color, TPixelOrder::Xrgb32), Xrgb);
        EXPECT_EQ(PixelOf(Color, TPixelOrder::Rgba8), Rgba);
        // A pixel holds only red, green and blue, so reading it back cannot return a system colour
        // such as clBtnFace. The expected value is therefore the plain colour it resolves to.
        const std::uint32_t RGB = ColorToRGB(Color);
        const TColor Fixed = RGBColor(RGB >> 16 & 0xFF, RGB >> 8 & 0xFF, RGB & 0xFF);
        EXPECT_EQ(ColorOfPixel(Xrgb, TPixelOrder::Xrgb32), Fixed);
        EXPECT_EQ(ColorOfPixel(Rgba, TPixelOrder::Rgba8), Fixed);
    }
    TBitmap B(1, 1, TPixelOrder::Rgba8);
    B.Canvas().SetPixel(0, 0, RGBColor(0x12, 0x34, 0x56));
    EXPECT_EQ(BytesAt(B.Image(), 0, 0), (std::vector<int>{0x12, 0x34, 0x56, 0xFF}));
}

// Every kind of drawing, each in both orders: the colours read back alike pixel by pixel, and
// each image holds them in its own order.
TEST(PixelOrder, EveryDrawingGivesTheSamePictureInBothOrders)
{
    const std::array<TPoint, 4> Poly = {TPoint{2, 18}, {12, 3}, {22, 16}, {9, 12}};
    // The stamp stays Xrgb32 for both targets, so drawing it into the Rgba8 bitmap has to convert
    // its pixels.
    TBitmap Stamp(5, 4, TPixelOrder::Xrgb32);
    Fill(Stamp, RGBColor(1, 2, 3));
    Stamp.Canvas().SetPixel(4, 3, clTeal);
    const TPixelPattern Ring{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, {-1, -1, 2, 2}};
    const std::vector<std::pair<const char*, std::function<void(TCanvas&)>>> Drawings = {
        {"lines",
         [](TCanvas& C) {
             C.Pen = {clNavy, 1, psDashDot, pmCopy};
             C.MoveTo(0, 1);
             C.LineTo(23, 17);
             C.Pen = {clMaroon, 3, psSolid, pmCopy};
             // Starts at (23, 17), where the dashed line left the pen position.
             C.LineTo(3, 19);
         }},
        {"shapes",
         [&](TCanvas& C) {
             C.Pen = {clBtnShadow, 2, psSolid, pmCopy};
             C.Brush = {RGBColor(10, 200, 30), bsSolid};
             C.Rectangle(1, 1, 15, 11);
             C.Ellipse(6, 4, 24, 20);
             C.Polygon(Poly);
         }},
        {"inverting",
         [&](TCanvas& C) {
             C.Pen = {clBlack, 4, psSolid, pmNot};
             C.Brush = {clWhite, bsSolid};
             C.Ellipse(2, 2, 20, 18);
             C.InvertRect({5, 0, 9, 20});
         }},
        {"pixels and bitmaps",
         [&](TCanvas& C) {
             C.SetPixel(3, 3, clFuchsia);
             C.SetPixels(10, 10, Ring, clHighlight);
             C.Draw(14, 15, Stamp);
             // Two columns and one row fall outside, which leaves a 3 by 3 piece of the stamp in
             // the corner.
             C.Draw(-2, -1, Stamp);
         }},
    };
    for (const auto& [Name, Draw] : Drawings) {
        SCOPED_TRACE(Name);
        TBitmap Desktop(24, 20, TPixelOrder::Xrgb32), Browser(24, 20, TPixelOrder::Rgba8);
        for (TBitmap* B : {&Desktop, &Browser}) {
            Fill(*B, RGBColor(0xC0, 0x80, 0x40));
            Draw(B->Canvas());
        }
        for (int Y = 0; Y < 20; ++Y)
            for (int X = 0; X < 24; ++X) {
                const TColor Colour = Desktop.Canvas().Pixel(X, Y);
                ASSERT_EQ(Browser.Canvas().Pixel(X, Y), Colour) << X << "," << Y;
                const std::vector<int> RGBA = {RedOf(Colour), GreenOf(Colour), BlueOf(Colour),
                                               0xFF};
                // Pixel alone could hide a wrong order that writing and reading share, so the raw
                // bytes are compared as well.
                ASSERT_EQ(BytesAt(Browser.Image(), X, Y), RGBA) << X << "," << Y;
            }
        // Two untouched backgrounds would also match, so this makes sure something was drawn.
        EXPECT_GT(PixelsOf(Desktop, RGBColor(0xC0, 0x80, 0x40), false).size(), 4u);
    }
}

TEST(Image, SizesCopiesAndComparison)
{
    // One dimension of zero or less makes both of them zero.
    for (auto [W, H] : {std::pair{0, 5}, {5, 0}, {-3, 4}}) {
        const TImage Empty(W, H);
        EXPECT_TRUE(Empty.IsEmpty());
        EXPECT_EQ(Empty.Width(), 0);
        EXPECT_EQ(Empty.Height(), 0);
    }
    // A stride of 6 for a width of 4 leaves two unused entries after each row.
    TImage A(4, 3, TPixelOrder::Rgba8, 6);
    EXPECT_EQ(A.Stride(), 6);
    A.Fill(0xFF010203u);
    TImage B(4, 3, TPixelOrder::Rgba8);
    B.Fill(0xFF010203u);
    EXPECT_TRUE(A == B); // the padding is not part of the picture
    // The last pixel of the last row, so the comparison has to go all the way to the end.
    B.Row(2)[3] = 0xFF000000u;
    EXPECT_FALSE(A == B);
    TImage C = A;
    EXPECT_TRUE(C == A);
    EXPECT_FALSE(TImage(4, 3, TPixelOrder::Xrgb32) == TImage(4, 3, TPixelOrder::Rgba8));
    C.Resize(4, 3);
    EXPECT_TRUE(C == A); // the same size keeps the pixels
    // A real change of size gives rows without padding but keeps the pixel order.
    C.Resize(7, 2);
    EXPECT_EQ(C.Width(), 7);
    EXPECT_EQ(C.Stride(), 7);
    EXPECT_EQ(C.Order(), TPixelOrder::Rgba8);
    C.Resize(-1, 9);
    EXPECT_TRUE(C.IsEmpty());
    // The move carries the stride along and leaves A empty, yet A can be assigned to again below.
    TImage D = std::move(A);
    EXPECT_EQ(D.Stride(), 6);
    EXPECT_EQ(D.Row(2)[3], 0xFF010203u);
    EXPECT_TRUE(A.IsEmpty());
    EXPECT_EQ(A.Width(), 0);
    A = D;
    EXPECT_TRUE(A == D);
}
