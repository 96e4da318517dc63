/*
 * Draws each button picture from a few plain shapes, given in a 16 x 16 cell and shifted by X and
 * Y. DrawWebGlyph picks one routine per glyph; within it later shapes cover earlier ones, so their
 * order matters. Shape prepares filled figures and Stroke draws open lines, and wide pens are set
 * back to 1 after use.
 */
#include "web/WebGlyphs.h"

#include "platform/gui/Canvas.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Sets the width and style as well as the colours, so a figure does not depend on what was drawn
// before it.
void Shape(TCanvas& C, TColor Pen, TColor Brush)
{
    C.Pen.Color = Pen;
    C.Pen.Width = 1;
    C.Brush.Color = Brush;
    C.Brush.Style = bsSolid;
}

void Stroke(TCanvas& C, TColor Pen, int Width, std::initializer_list<TPoint> Points, int X, int Y)
{
    C.Pen.Color = Pen;
    C.Pen.Width = Width;
    std::vector<TPoint> At;
    for (const TPoint P : Points)
        At.push_back({P.X + X, P.Y + Y});
    C.Polyline(At);
    C.Pen.Width = 1;
}

void Door(TCanvas& C, int X, int Y)
{
    Shape(C, RGBColor(90, 60, 30), RGBColor(205, 150, 90));
    C.Rectangle(X + 2, Y + 1, X + 10, Y + 15);
    Shape(C, RGBColor(120, 80, 40), RGBColor(120, 80, 40));
    C.Rectangle(X + 7, Y + 8, X + 9, Y + 10);
    const TColor Red = RGBColor(180, 20, 20);
    // The arrow comes after the door because its shaft starts on the door, at column 7, and must
    // lie over it.
    Stroke(C, Red, 2, {{7, 8}, {15, 8}}, X, Y);
    Stroke(C, Red, 2, {{11, 5}, {14, 8}, {11, 11}}, X, Y);
}

void Arrow(TCanvas& C, int X, int Y)
{
    Shape(C, RGBColor(20, 100, 20), RGBColor(70, 180, 70));
    // The shaft lies between rows 5 and 10, the head widens to rows 2 and 14, and the tip is at
    // (14, 8).
    const std::array<TPoint, 7> Points = {{{X + 1, Y + 5},
                                           {X + 8, Y + 5},
                                           {X + 8, Y + 2},
                                           {X + 14, Y + 8},
                                           {X + 8, Y + 14},
                                           {X + 8, Y + 10},
                                           {X + 1, Y + 10}}};
    C.Polygon(Points);
}

void TurnBack(TCanvas& C, int X, int Y)
{
    const TColor Blue = RGBColor(30, 70, 160);
    // An arc of 290 degrees from 110 degrees on, clockwise on the screen.
    C.Pen.Color = Blue;
    C.Pen.Width = 2;
    std::vector<TPoint> Arc;
    // Thirty points, 10 degrees apart. The sine is subtracted because rows grow downwards: the arc
    // starts at (6, 3), passes the left side and the bottom, and ends at (12, 4).
    for (int Degrees = 110; Degrees <= 400; Degrees += 10) {
        const double A = Degrees * std::numbers::pi / 180;
        Arc.push_back({X + static_cast<int>(std::lround(8 + 5.5 * std::cos(A))),
                       Y + static_cast<int>(std::lround(8 - 5.5 * std::sin(A)))});
    }
    C.Polyline(Arc);
    C.Pen.Width = 1;
    Shape(C, Blue, Blue);
    // The head sits over the arc's first point, (6, 3).
    const std::array<TPoint, 3> Head = {{{X + 1, Y + 1}, {X + 7, Y + 1}, {X + 4, Y + 6}}};
    C.Polygon(Head);
}

void Info(TCanvas& C, int X, int Y)
{
    Shape(C, RGBColor(20, 50, 140), RGBColor(60, 110, 210));
    C.Ellipse(X + 1, Y + 1, X + 15, Y + 15);
    // White on white makes the dot and the stem solid; both need the disc beneath them.
    Shape(C, clWhite, clWhite);
    C.Rectangle(X + 7, Y + 4, X + 9, Y + 6);
    C.Rectangle(X + 7, Y + 7, X + 9, Y + 13);
}

void Check(TCanvas& C, int X, int Y)
{
    Stroke(C, RGBColor(20, 130, 20), 3, {{3, 8}, {6, 12}, {13, 4}}, X, Y);
}

} // namespace

void DrawWebGlyph(TCanvas& Canvas, TWebGlyph Glyph, int X, int Y)
{
    switch (Glyph) {
    case TWebGlyph::None:
        return;
    case TWebGlyph::Exit:
        return Door(Canvas, X, Y);
    case TWebGlyph::Next:
        return Arrow(Canvas, X, Y);
    case TWebGlyph::Reset:
        return TurnBack(Canvas, X, Y);
    case TWebGlyph::About:
        return Info(Canvas, X, Y);
    case TWebGlyph::OK:
        return Check(Canvas, X, Y);
    }
}
