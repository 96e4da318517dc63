#pragma once
// Drawing helpers shared by the suite's controls: the frames of every frame style, the colour
// pairs of the colour schemes, a 7x7 glyph table and the 52 marks the chart draws centred on a
// point. Everything draws with the canvas's pen and brush and keeps no state.

#include "common/Color.h"
#include "common/FrameStyle.h"
#include "platform/gui/Canvas.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>

// The shadow and highlight colours of a colour scheme.
struct TSchemeColors {
    TColor Shadow;
    TColor Highlight;
};
TSchemeColors SchemeColors(TColorScheme Scheme);

// The frame of Style along the rectangle; only bits 0..6 of Style count, and values above
// fsEngraved draw nothing.
void DrawFrame(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
               TColor ColorHighlight, TColor ColorLight, TColor ColorShadow, TColor ColorDark,
               TColor ColorSimple);

// Pen outline through (X1,Y1), (X1,Y2), (X2,Y2), (X2,Y1) and back to (X1,Y1): all four
// corners are drawn, each pixel once.
void DrawRectOutline(TCanvas& Canvas, int X1, int Y1, int X2, int Y2);

// The two-pixel bevel of the raised, lowered, embossed and engraved styles: C1 outer left and
// top, C2 outer right and bottom, C3 inner left and top, C4 inner right and bottom.
void Draw3DFrame(TCanvas& Canvas, int Left, int Top, int Right, int Bottom, TColor C1, TColor C2,
                 TColor C3, TColor C4);

// Glyph n (1-based) is 7 row bytes from top to bottom; bit k of a row is the pixel at
// horizontal offset 3 - k from the centre. Slots no mark uses are empty.
constexpr int GlyphCount = 25;
extern const std::array<std::uint8_t, 7 * GlyphCount> Glyphs;

// Sets the pixels of glyph Glyph (1..GlyphCount, others draw nothing) centred on (X, Y).
void DrawGlyph(TCanvas& Canvas, int Glyph, TColor Color, int X, int Y);

// The highest mark code DrawMark draws; higher codes are characters the caller draws as text.
constexpr int LastMark = 51;

// Draws symbol Mark centred on (X, Y) in the pen colour. The brush colour is the caller's
// again afterwards; open shapes leave the brush style solid. Coordinates within 16 of the int
// range raise EIntOverflow (callers clamp far below that).
void DrawMark(TCanvas& Canvas, std::uint8_t Mark, int X, int Y);

// DrawMark of one symbol at many points in turn, with the same pixels, pen position and
// overflow, and the work that does not depend on the point done once. Use it only while nothing
// else draws on the canvas or changes its pen, brush or image.
class TMarkStamp {
public:
    TMarkStamp(TCanvas& Canvas, std::uint8_t Mark);
    // Leaves the pen where the last mark left it; only that one counts, so it is set here.
    ~TMarkStamp()
    {
        if (FLast)
            FCanvas.MoveTo(FLast->X + FPenOffset.X, FLast->Y + FPenOffset.Y);
    }
    TMarkStamp(const TMarkStamp&) = delete;
    TMarkStamp& operator=(const TMarkStamp&) = delete;

    // Inline in the caller's loop: the call would cost as much as the pixels.
    [[gnu::always_inline]] void At(int X, int Y)
    {
        if (!FStamp || OutOfRange(X, Y)) {
            DrawMark(FCanvas, FMark, X, Y); // strokes, or the overflow
            return;
        }
        FStamp->At(X, Y);
        if (FMovesPen)
            FLast = TPoint{X, Y};
    }

    // Marks reach at most 8 pixels from their centre; this keeps every offset far from the
    // ends of the int range.
    static constexpr int Reach = 16;
    static bool OutOfRange(int X, int Y)
    {
        return X < INT_MIN + Reach || X > INT_MAX - Reach || Y < INT_MIN + Reach ||
               Y > INT_MAX - Reach;
    }

private:
    TCanvas& FCanvas;
    std::uint8_t FMark;
    // Set when the mark's sprite gives its pixels (one-pixel solid pen, copy mode, solid brush).
    std::optional<TPatternStamp> FStamp;
    bool FMovesPen = false;
    TPoint FPenOffset;
    std::optional<TPoint> FLast; // of the sprites that move the pen
};
