/*
 * Draws frames and small bitmap glyphs on a canvas that the caller passes in. DrawFrame picks the
 * colours for a style and leaves the strokes to DrawRectOutline or to Draw3DFrame, which the bevel
 * styles share with different colour orders. DrawGlyph reads rows from the constant table and sets
 * pixels directly. Nothing is remembered between calls, but drawing a frame changes the canvas's
 * pen colour and does not put it back.
 */
#include "components/ZYL_zylbase.h"

#include "common/Exceptions.h"

#include <climits>

// Glyph n starts at index 7 * (n - 1), so glyph 2 takes bytes 7 to 13. The filled slots have the
// same numbers as the mark codes that use them, and the empty ones keep 18 and 25 in place.
const std::array<std::uint8_t, 7 * GlyphCount> Glyphs = {
    0x00, 0x00, 0x08, 0x1C, 0x08, 0x00, 0x00, // 1 plus, arms 1
    0x00, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00, // 2 plus, arms 2
    0x08, 0x08, 0x08, 0x7F, 0x08, 0x08, 0x08, // 3 plus, arms 3
    0x00, 0x00, 0x14, 0x08, 0x14, 0x00, 0x00, // 4 diagonal cross, arms 1
    0x00, 0x22, 0x14, 0x08, 0x14, 0x22, 0x00, // 5 diagonal cross, arms 2
    0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41, // 6 diagonal cross, arms 3
    0,    0,    0,    0,    0,    0,    0,    // 7
    0,    0,    0,    0,    0,    0,    0,    // 8
    0,    0,    0,    0,    0,    0,    0,    // 9
    0,    0,    0,    0,    0,    0,    0,    // 10
    0,    0,    0,    0,    0,    0,    0,    // 11
    0,    0,    0,    0,    0,    0,    0,    // 12
    0,    0,    0,    0,    0,    0,    0,    // 13
    0,    0,    0,    0,    0,    0,    0,    // 14
    0,    0,    0,    0,    0,    0,    0,    // 15
    0,    0,    0,    0,    0,    0,    0,    // 16
    0,    0,    0,    0,    0,    0,    0,    // 17
    0x55, 0x2A, 0x55, 0x2A, 0x55, 0x2A, 0x55, // 18 checkerboard
    0,    0,    0,    0,    0,    0,    0,    // 19
    0,    0,    0,    0,    0,    0,    0,    // 20
    0,    0,    0,    0,    0,    0,    0,    // 21
    0,    0,    0,    0,    0,    0,    0,    // 22
    0,    0,    0,    0,    0,    0,    0,    // 23
    0,    0,    0,    0,    0,    0,    0,    // 24
    0x63, 0x77, 0x3E, 0x1C, 0x3E, 0x77, 0x63, // 25 bold diagonal cross
};

TSchemeColors SchemeColors(TColorScheme Scheme)
{
    if (Scheme == csSystem)
        return {clBtnShadow, clBtnHighlight};
    return {clGray, clWhite};
}

void DrawRectOutline(TCanvas& Canvas, int X1, int Y1, int X2, int Y2)
{
    // The fifth point closes the path; without it the side along Y1 would be missing.
    const TPoint Path[] = {{X1, Y1}, {X1, Y2}, {X2, Y2}, {X2, Y1}, {X1, Y1}};
    Canvas.Polyline(Path);
}

void Draw3DFrame(TCanvas& Canvas, int Left, int Top, int Right, int Bottom, TColor C1, TColor C2,
                 TColor C3, TColor C4)
{
    TCanvas& C = Canvas;
    C.Pen.Color = C1;
    C.MoveTo(Left, Bottom);
    C.LineTo(Left, Top);
    // LineTo leaves out its end point, so aiming at Right + 1 is what paints the top right corner,
    // in C1.
    C.LineTo(Right + 1, Top);
    C.MoveTo(Right, Top + 1);
    C.Pen.Color = C2;
    C.LineTo(Right, Bottom);
    // Going on to Left - 1 repaints the bottom left corner, which C1 had already drawn, in C2, so
    // the order of the strokes decides that corner's colour.
    C.LineTo(Left - 1, Bottom);
    C.Pen.Color = C3;
    C.MoveTo(Left + 1, Bottom - 1);
    C.LineTo(Left + 1, Top + 1);
    C.LineTo(Right, Top + 1);
    C.MoveTo(Right - 1, Top + 2);
    C.Pen.Color = C4;
    C.LineTo(Right - 1, Bottom - 1);
    C.LineTo(Left, Bottom - 1);
}

void DrawFrame(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
               TColor ColorHighlight, TColor ColorLight, TColor ColorShadow, TColor ColorDark,
               TColor ColorSimple)
{
    // Tested before the style, so even a style that draws nothing raises this near the ends of the
    // int range.
    if (Left <= INT_MIN + 1 || Top <= INT_MIN + 1 || Right >= INT_MAX - 1 || Bottom >= INT_MAX - 1)
        throw EIntOverflow(); // the bevel reaches one pixel beyond the rectangle
    switch (Style & 0x7F) {
    case fsSimple:
        Canvas.Pen.Color = ColorSimple;
        DrawRectOutline(Canvas, Left, Top, Right, Bottom);
        break;
    case fsRaised:
        Draw3DFrame(Canvas, Left, Top, Right, Bottom, ColorHighlight, ColorDark, ColorLight,
                    ColorShadow);
        break;
    case fsLowered:
        Draw3DFrame(Canvas, Left, Top, Right, Bottom, ColorShadow, ColorHighlight, ColorDark,
                    ColorLight);
        break;
    case fsEmbossed:
        Draw3DFrame(Canvas, Left, Top, Right, Bottom, ColorHighlight, ColorShadow, ColorShadow,
                    ColorHighlight);
        break;
    case fsEngraved:
        Draw3DFrame(Canvas, Left, Top, Right, Bottom, ColorShadow, ColorHighlight, ColorHighlight,
                    ColorShadow);
        break;
    default: // fsNone and anything above the last style
        break;
    }
}

void DrawGlyph(TCanvas& Canvas, int Glyph, TColor Color, int X, int Y)
{
    if (Glyph < 1 || Glyph > GlyphCount)
        return;
    for (int R = 1; R <= 7; ++R) {
        // R runs over rows -3 to 3 around Y. A row of 0x1C has bits 2, 3 and 4 set, which gives
        // the pixels X + 1, X and X - 1.
        const std::uint8_t Bits = Glyphs[static_cast<std::size_t>(7 * (Glyph - 1) + R - 1)];
        for (int K = 0; Bits != 0 && K <= 6; ++K)
            if (Bits & (1u << K))
                Canvas.SetPixel(X + 3 - K, Y + R - 4, Color);
    }
}
