#pragma once
// The pictures on the page's buttons, 16 x 16 pixels: the desktop's glyphs (an open door with
// an arrow, a green arrow, a circular arrow, an "i" in a disc, a check mark) drawn with the
// canvas's own unantialiased shapes, since the desktop paints them through Qt.

class TCanvas;

enum class TWebGlyph { None, Exit, Next, Reset, About, OK };

// Draws Glyph with its top-left corner at (X, Y); the pen and brush are left changed.
void DrawWebGlyph(TCanvas& Canvas, TWebGlyph Glyph, int X, int Y);
