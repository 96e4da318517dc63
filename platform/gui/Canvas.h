#pragma once
// A drawing surface over a 32-bit image that follows the classic GDI pixel rules (all of them,
// and how they are checked against GDI itself, in docs/canvas-gdi.md):
// - LineTo draws from the pen position up to, but not including, the end point;
// - Rectangle and Ellipse take (X1, Y1, X2, Y2) with X2, Y2 exclusive, the outline in the pen
//   and the inside in the brush (nothing inside when the brush is clear);
// - pen mode pmNot inverts instead of painting: what the brush covers, then what a one-pixel
//   pen covers, so a pixel under both keeps its colour; a wide pen's outline and the brush
//   together, each pixel once;
// - everything is clipped to the image (and to ClipRect when one is set), so any coordinates
//   are safe.
// Colours are TColor ($00BBGGRR, system colours with the top bit set) and are converted to the
// image's pixel order only inside this class.

#include "common/Color.h"
#include "common/Geometry.h"
#include "platform/gui/Image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TPenMode : std::uint8_t { pmCopy, pmNot };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t; // an OR of TFontStyle bits

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A font by name, size and style. Size is in points at the screen's resolution; Height is the
// same size in pixels (negative: character height without internal leading, as GDI has it).
class TFont {
public:
    std::string Name = "MS Sans Serif";
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    int Size() const;
    void SetSize(int Points);
    int Height() const { return FHeight; }
    void SetHeight(int Pixels) { FHeight = Pixels; }

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    int FHeight = -11; // 8 points at 96 pixels per inch
};

// The font Name at a character height of PixelHeight pixels (as GDI's negative heights), in
// Color and Style.
TFont FontOf(std::string Name, int PixelHeight, TColor Color, TFontStyles Style = 0);

// The screen's resolution used for point sizes (96 unless the platform reports another).
int ScreenPixelsPerInch();

// A fixed set of pixels as offsets from an origin, with the offsets' bounding box (Right and
// Bottom exclusive).
struct TPixelPattern {
    std::vector<TPoint> Offsets;
    TRect Bounds;
    // Offsets as steps in the pixel buffer, for the row stride they were last drawn with; kept
    // by SetPixels, so one pattern is drawn from one thread at a time.
    mutable std::ptrdiff_t StepsStride = -1;
    mutable std::vector<std::ptrdiff_t> Steps{};
};

class TBitmap;
struct TSurface;

class TCanvas {
public:
    // Draws into Image, which must outlive the canvas; the canvas follows its resizes.
    explicit TCanvas(TImage& Image);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    int Width() const;
    int Height() const;

    // Limits all drawing to R as well as to the image; ResetClipRect lifts the limit.
    void SetClipRect(const TRect& R);
    void ResetClipRect();
    // The rectangle drawing is limited to: the image, narrowed by the clip rectangle if set.
    TRect ClipRect() const;

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int X, int Y) { FPenPos = {X, Y}; }
    void LineTo(int X, int Y);
    // MoveTo the first point, then LineTo each of the others.
    void Polyline(std::span<const TPoint> Points);

    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // Closed polygon: inside in the brush, outline in the pen.
    void Polygon(std::span<const TPoint> Points);
    // The rectangle in the brush only, no outline.
    void FillRect(const TRect& R);
    // Inverts every pixel of the rectangle.
    void InvertRect(const TRect& R);

    TColor Pixel(int X, int Y) const; // -1 outside the image
    void SetPixel(int X, int Y, TColor Color);
    // SetPixel for every pixel of Pattern placed at (X, Y), clipped once for the whole pattern.
    void SetPixels(int X, int Y, const TPixelPattern& Pattern, TColor Color);

    // Text goes through the installed text engine (TextEngine.h); without one the text calls
    // draw nothing and measure 0.
    // Text with its top-left corner at (X, Y) in Font; the background of the text cell is
    // filled with the brush when the brush is solid, left alone when it is clear.
    void TextOut(int X, int Y, std::string_view Text);
    // As TextOut, but nothing is drawn outside Clip; a solid brush fills all of Clip (not only
    // the text cell), as an opaque clipped text call does.
    void TextRect(const TRect& Clip, int X, int Y, std::string_view Text);
    int TextWidth(std::string_view Text) const;
    int TextHeight(std::string_view Text) const;

    // Copies Source with its top-left corner at (X, Y).
    void Draw(int X, int Y, const TBitmap& Source);

    TImage& Image() { return *FImage; }
    const TImage& Image() const { return *FImage; }

    // The box of what the drawing calls since the last call (or since the canvas was made) may
    // have changed, clipped to the image, then a new box begins; empty when nothing was drawn.
    // Each call counts its shape's whole box, a text its whole clip (glyphs may overhang their
    // cell), so the box can hold pixels left as they were. Writing to Image() directly is not
    // counted.
    TRect TakeDrawnBounds();

private:
    // The pixels to draw into and the clip, both empty when there is nothing to draw on.
    TSurface Surface();
    // Text clipped to Clip; a solid brush fills the text cell, or all of Clip when FillClip.
    void PaintText(const TRect& Clip, bool FillClip, int X, int Y, std::string_view Text);

    // Counts the box from (Left, Top) to (Right, Bottom), exclusive, clipped to Clip, as drawn.
    void Touch(const TRect& Clip, std::int64_t Left, std::int64_t Top, std::int64_t Right,
               std::int64_t Bottom);
    void Touch(const TRect& Clip, const TRect& R) { Touch(Clip, R.Left, R.Top, R.Right, R.Bottom); }
    // Touch of what the pen and the brush may set for a shape through Points, or in Box.
    void TouchPath(const TRect& Clip, std::span<const TPoint> Points);
    void TouchBox(const TRect& Clip, const TRect& Box);

    // Color as a pixel of the image.
    std::uint32_t PixelOf(TColor Color) const { return ::PixelOf(Color, FImage->Order()); }

    TImage* FImage;
    friend class TPatternStamp;

    TPoint FPenPos;
    TRect FDrawn;
    TRect FClipRect;
    bool FHasClipRect = false;
};

// SetPixels of one pattern in one colour at many origins in turn, with the pixels, the clip and
// the pattern's offsets in the pixel buffer looked up once. Use it only while nothing else
// draws on or changes the canvas or its image (moving the pen is fine). What it drew counts in
// the canvas's drawn bounds once it is destroyed.
class TPatternStamp {
public:
    TPatternStamp(TCanvas& Canvas, const TPixelPattern& Pattern, TColor Color);
    ~TPatternStamp();
    TPatternStamp(const TPatternStamp&) = delete;
    TPatternStamp& operator=(const TPatternStamp&) = delete;

    [[gnu::always_inline]] void At(int X, int Y)
    {
        if (X >= FXLo && X <= FXHi && Y >= FYLo && Y <= FYHi) {
            FMinX = std::min<std::int64_t>(FMinX, X);
            FMaxX = std::max<std::int64_t>(FMaxX, X);
            FMinY = std::min<std::int64_t>(FMinY, Y);
            FMaxY = std::max<std::int64_t>(FMaxY, Y);
            std::uint32_t* Origin = FBits + std::ptrdiff_t(Y) * FStride + X;
            const std::uint32_t C = FColor;
            // Four at a time: the loop's own steps would cost as much as the stores.
            std::size_t K = 0;
            for (; K + 4 <= FCount; K += 4) {
                Origin[FOffsets[K]] = C;
                Origin[FOffsets[K + 1]] = C;
                Origin[FOffsets[K + 2]] = C;
                Origin[FOffsets[K + 3]] = C;
            }
            for (; K < FCount; ++K)
                Origin[FOffsets[K]] = C;
        } else if (FBits) {
            Clipped(X, Y);
        }
    }

private:
    // A placement that reaches past the clip, pixel by pixel.
    void Clipped(int X, int Y);

    TCanvas& FCanvas;
    const TPixelPattern& FPattern;
    std::uint32_t* FBits = nullptr;
    std::ptrdiff_t FStride = 0;
    TRect FClip;
    std::uint32_t FColor = 0;
    // Origins in [FXLo, FXHi] x [FYLo, FYHi] put the whole pattern inside the clip; none do
    // while there are no pixels.
    std::int64_t FXLo = 1, FXHi = 0, FYLo = 1, FYHi = 0;
    // The origins placed so far, for the drawn bounds; 64 bits, so the pixels written cannot
    // alias them and they stay in registers.
    std::int64_t FMinX = INT64_MAX, FMaxX = INT64_MIN, FMinY = INT64_MAX, FMaxY = INT64_MIN;
    const std::ptrdiff_t* FOffsets = nullptr;
    std::size_t FCount = 0;
    std::array<std::ptrdiff_t, 64> FSmall;
    std::vector<std::ptrdiff_t> FLarge;
};
