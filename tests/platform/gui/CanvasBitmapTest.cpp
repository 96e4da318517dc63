/*
 * Paints on small bitmaps and compares the result pixel by pixel, through Pixel, the raw image
 * rows or the set of pixels of one colour. Two colour layouts meet here: a TColor has red in its
 * lowest byte, while an image word in the default order reads 0xAARRGGBB. A bitmap and its canvas
 * work on the same image, so several tests copy, resize or replace that image and then go on
 * drawing, to show that the canvas follows and that earlier copies stay as they were.
 */
#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace PixelTest;

TEST(CanvasColor, TColorsAndSystemColoursResolveToRGB)
{
    struct Case {
        TColor Color;
        std::uint32_t RGB;
    };
    // For 0x6088FFF0 the top byte is dropped and the rest is read from the low end: red F0, green
    // FF, blue 88, hence 0xF0FF88.
    for (auto [Color, RGB] :
         {Case{clRed, 0xFF0000}, Case{clBlue, 0x0000FF}, Case{RGBColor(1, 2, 3), 0x010203},
          Case{0x6088FFF0, 0xF0FF88}, Case{clBtnFace, 0xF0F0F0}, Case{clBtnShadow, 0xA0A0A0},
          Case{clBtnHighlight, 0xFFFFFF}, Case{clWindow, 0xFFFFFF}, Case{clWindowText, 0},
          Case{clHighlight, 0x0078D7}, Case{clGrayText, 0x6D6D6D}, Case{SystemColor(200), 0}})
        EXPECT_EQ(ColorToRGB(Color), RGB) << std::hex << Color;
}

TEST(CanvasColor, PixelsReadBackAsResolvedTColors)
{
    TBitmap B(3, 2);
    TCanvas& C = B.Canvas();
    C.SetPixel(0, 0, RGBColor(10, 20, 30));
    C.SetPixel(1, 0, clBtnFace);
    C.SetPixel(2, 1, 0x6088FFF0); // the top byte is not part of the colour
    EXPECT_EQ(C.Pixel(0, 0), RGBColor(10, 20, 30));
    // A system colour is resolved when it is stored, so it reads back as plain grey and no longer
    // as clBtnFace.
    EXPECT_EQ(C.Pixel(1, 0), 0xF0F0F0);
    EXPECT_EQ(C.Pixel(2, 1), 0x88FFF0);
    // Outside the bitmap the answer is -1, which cannot be mistaken for a pixel because stored
    // colours read back with a zero top byte.
    EXPECT_EQ(C.Pixel(3, 0), -1);
    EXPECT_EQ(C.Pixel(0, -1), -1);
    EXPECT_EQ(B.Image().Row(0)[0], 0xFF0A141Eu);
}

TEST(CanvasBitmap, EmptyAndOnePixelBitmapsAreValid)
{
    TBitmap Empty;
    EXPECT_EQ(Empty.Width(), 0);
    // With no pixels at all, each drawing call has to return without touching memory.
    TCanvas& C = Empty.Canvas();
    C.Rectangle(0, 0, 10, 10);
    C.Ellipse(0, 0, 10, 10);
    C.LineTo(5, 5);
    C.TextOut(0, 0, "x");
    C.TextRect({0, 0, 5, 5}, 0, 0, "x");
    C.InvertRect({0, 0, 5, 5});
    EXPECT_EQ(C.Pixel(0, 0), -1);
    TBitmap Other(4, 4);
    Other.Canvas().Draw(0, 0, Empty);
    Empty.Canvas().Draw(0, 0, Other);

    TBitmap One(1, 1);
    One.Canvas().Brush.Color = clRed;
    // The outline lies far outside, so the single pixel belongs to the interior and takes the
    // brush colour.
    One.Canvas().Rectangle(-5, -5, 5, 5);
    EXPECT_EQ(One.Canvas().Pixel(0, 0), clRed);
    // pmNot inverts what is already there, whatever the pen colour: red 0xFF0000 becomes 0x00FFFF,
    // which is clAqua.
    One.Canvas().Pen.Mode = pmNot;
    One.Canvas().MoveTo(0, 0);
    One.Canvas().LineTo(1, 0);
    EXPECT_EQ(One.Canvas().Pixel(0, 0), clAqua);
}

TEST(CanvasBitmap, SetSizeKeepsTheCanvasSettings)
{
    TBitmap B(2, 2);
    B.Canvas().Pen.Color = clRed;
    B.Canvas().Font.Name = "Arial";
    B.SetSize(7, 5);
    EXPECT_EQ(B.Width(), 7);
    EXPECT_EQ(B.Height(), 5);
    EXPECT_EQ(B.Canvas().Width(), 7);
    EXPECT_EQ(B.Canvas().Pen.Color, clRed);
    EXPECT_EQ(B.Canvas().Font.Name, "Arial");
    B.Canvas().SetPixel(6, 4, clBlue);
    EXPECT_EQ(B.Canvas().Pixel(6, 4), clBlue);
    // A negative width counts as zero.
    B.SetSize(-3, 4);
    EXPECT_EQ(B.Width(), 0);
}

TEST(CanvasBitmap, DrawCopiesClippedAtAnyOffset)
{
    TBitmap Src(4, 3);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 4; ++X)
            Src.Canvas().SetPixel(X, Y, RGBColor(X, Y, 7));
    // The offsets cover an exact fit at the origin, each pair of edges, a single visible pixel at
    // (5, 4) and no overlap at all. Each source pixel encodes its own position, so a shift by one
    // shows: at (-2, -1) the target's corner must hold source pixel (2, 1).
    for (auto [OX, OY] : {std::pair{0, 0}, {3, 2}, {-2, -1}, {5, 4}, {-30000, 0}}) {
        SCOPED_TRACE(testing::Message() << OX << "," << OY);
        TBitmap Dst(6, 5);
        Fill(Dst, clWhite);
        Dst.Canvas().Draw(OX, OY, Src);
        for (int Y = 0; Y < 5; ++Y)
            for (int X = 0; X < 6; ++X) {
                const bool In = X - OX >= 0 && X - OX < 4 && Y - OY >= 0 && Y - OY < 3;
                EXPECT_EQ(Dst.Canvas().Pixel(X, Y), In ? RGBColor(X - OX, Y - OY, 7) : clWhite);
            }
    }
}

TEST(CanvasBitmap, DrawOntoItsOwnCanvasShiftsThePicture)
{
    TBitmap B(5, 5);
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 5; ++X)
            B.Canvas().SetPixel(X, Y, RGBColor(X, Y, 0));
    // Source and target overlap. A plain copy from the top down would fill row 2 from row 0 and
    // later read that changed row 2 for row 4, so the picture has to be read as it was before the
    // call.
    B.Canvas().Draw(1, 2, B);
    for (int Y = 2; Y < 5; ++Y)
        for (int X = 1; X < 5; ++X)
            EXPECT_EQ(B.Canvas().Pixel(X, Y), RGBColor(X - 1, Y - 2, 0));
}

TEST(CanvasBitmap, InvertRectTwiceRestores)
{
    TBitmap B(6, 6);
    Fill(B, RGBColor(10, 200, 30));
    // Right and bottom are exclusive and the width is clipped at 6: columns 2 to 5 and rows 1 to 3
    // make 12 pixels. Each channel becomes 255 minus itself, so 10, 200, 30 turns into 245, 55,
    // 225.
    B.Canvas().InvertRect({2, 1, 9, 4});
    EXPECT_EQ(PixelsOf(B, RGBColor(245, 55, 225)).size(), 12u);
    B.Canvas().InvertRect({2, 1, 9, 4});
    EXPECT_EQ(PixelsOf(B, RGBColor(10, 200, 30)).size(), 36u);
}

// Copies of an image are pictures of their own: drawing on the original leaves them alone.
TEST(CanvasPixels, CopiesOfTheImageKeepTheirPixels)
{
    TBitmap B(4, 4);
    Fill(B, clWhite);
    const TImage Snapshot = B.Image();
    B.Canvas().SetPixel(1, 1, clRed);
    EXPECT_EQ(Snapshot.Row(1)[1], 0xFFFFFFFFu);
    EXPECT_EQ(B.Canvas().Pixel(1, 1), clRed);
    // A second copy after the first write shows that drawing separates the pixels each time a copy
    // exists, not only once.
    const TImage Second = B.Canvas().Image();
    B.Canvas().SetPixel(2, 2, clRed);
    EXPECT_EQ(Second.Row(2)[2], 0xFFFFFFFFu);
    EXPECT_EQ(Second.Row(1)[1], 0xFFFF0000u);
    EXPECT_FALSE(Second == B.Image());
}

TEST(CanvasPixels, ResizedBitmapsAndCopiedCanvasesDrawIntoTheCurrentImage)
{
    TBitmap B(2, 2);
    B.Canvas().SetPixel(0, 0, clRed);
    // The copied canvas refers to the bitmap's image, not to the 2 x 2 pixels of this moment;
    // after the resize those may no longer exist.
    const TCanvas Copy = B.Canvas();
    B.SetSize(50, 40);
    B.Canvas().SetPixel(49, 39, clBlue);
    EXPECT_EQ(B.Canvas().Pixel(49, 39), clBlue);
    TCanvas Other = Copy; // still on the bitmap's image, now 50 x 40
    Other.SetPixel(48, 38, clLime);
    EXPECT_EQ(B.Canvas().Pixel(48, 38), clLime);
}

TEST(CanvasPixels, ImagesOwnedByTheCallerMayBeCopiedOrReplaced)
{
    TImage Image(3, 3);
    Image.Fill(0xFFFFFFFFu);
    // The canvas draws into the caller's image, which therefore has to outlive it.
    TCanvas C(Image);
    C.SetPixel(0, 0, clRed);
    const TImage Copy = Image;
    C.SetPixel(1, 1, clRed);
    EXPECT_EQ(Copy.Row(1)[1], 0xFFFFFFFFu);
    EXPECT_EQ(Image.Row(1)[1], 0xFFFF0000u);
    // Replaced by an image of another size and pixel order: the canvas draws in its order.
    Image = TImage(30, 20, TPixelOrder::Rgba8);
    Image.Fill(0xFF000000u);
    C.SetPixel(29, 19, clRed);
    // Read as single bytes, so the check holds for the order in memory, red first and alpha last,
    // whatever the machine's byte order.
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Image.Row(19) + 29);
    EXPECT_EQ(std::vector<int>(Bytes, Bytes + 4), (std::vector<int>{0xFF, 0, 0, 0xFF}));
    EXPECT_EQ(C.Pixel(29, 19), clRed);
    EXPECT_EQ(C.Width(), 30);
}

// A stamp places the pattern as SetPixels does, origin by origin: wholly inside, reaching past
// the image or the clip rectangle, or entirely outside; patterns too large for its own storage
// included.
TEST(CanvasPixels, PatternStampMatchesSetPixelsAtEachOrigin)
{
    TPixelPattern Ring{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
                       {-1, -1, 2, 2}};
    TPixelPattern Block;
    // 11 x 9 = 99 offsets, against the ring's 8. The bounds are exclusive at the right and bottom,
    // so offsets up to 5 and 4 give 6 and 5.
    for (int Y = -4; Y <= 4; ++Y)
        for (int X = -5; X <= 5; ++X)
            Block.Offsets.push_back({X, Y});
    Block.Bounds = {-5, -4, 6, 5};
    // At INT_MAX an offset of +1 would overflow, so such an origin has to be rejected before
    // offsets are added to it.
    const std::vector<TPoint> Origins = {{10, 8}, {0, 0},      {19, 15},   {-1, 7},
                                         {20, 3}, {-30000, 5}, {5, 30000}, {INT_MAX, INT_MIN},
                                         {1, 1},  {18, 14}};
    for (const TPixelPattern* Pattern : {&Ring, &Block})
        for (const bool Clipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << Pattern->Offsets.size() << " " << Clipped);
            TBitmap One(20, 16), Many(20, 16);
            for (TBitmap* B : {&One, &Many}) {
                Fill(*B, clWhite);
                if (Clipped)
                    B->Canvas().SetClipRect({3, 2, 15, 12});
            }
            for (const TPoint& O : Origins)
                One.Canvas().SetPixels(O.X, O.Y, *Pattern, clNavy);
            TPatternStamp Stamp(Many.Canvas(), *Pattern, clNavy);
            for (const TPoint& O : Origins)
                Stamp.At(O.X, O.Y);
            EXPECT_EQ(Many.Image(), One.Image());
            // Two blank images would be equal too; this makes sure that something was drawn.
            EXPECT_FALSE(PixelsOf(Many, clNavy).empty());
        }
    TBitmap Empty;
    TPatternStamp Nothing(Empty.Canvas(), Ring, clNavy);
    Nothing.At(0, 0);
}

// SetPixels keeps the pattern's steps for one row stride: bitmaps of other widths, drawn in
// turn with the same pattern, still get exactly its pixels.
TEST(CanvasPixels, OnePatternDrawsAlikeIntoBitmapsOfDifferentWidths)
{
    const TPixelPattern Corner{{{0, 0}, {1, 0}, {0, 1}}, {0, 0, 2, 2}};
    for (int Round = 0; Round < 2; ++Round)
        for (int Width : {8, 13, 8, 40}) {
            TBitmap B(Width, 6);
            Fill(B, clWhite);
            B.Canvas().SetPixels(3, 2, Corner, clRed);
            EXPECT_EQ(PixelsOf(B, clRed), (TPixelSet{{3, 2}, {4, 2}, {3, 3}})) << Width;
        }
}
