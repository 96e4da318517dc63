#pragma once
// Drawing helpers shared by the suite's controls: the frames of every frame style, the colour
// pairs of the colour schemes, a 7x7 glyph table and the 52 marks the chart draws centred on a
// point. Everything draws with the canvas's pen and brush and keeps no state.

#include "common/Color.h"
#include "common/FrameStyle.h"
#include "platform/gui/Canvas.h"

#include <array>
#include <cstdint>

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
