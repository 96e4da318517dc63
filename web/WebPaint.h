#pragma once
// Painters of the page's plain controls: the panel, the flat speed buttons and the memo. The
// desktop's are drawn by Qt's styles, so the page has small painters of its own in the same
// places and classic colours.

#include "common/Geometry.h"
#include "web/WebGlyphs.h"

#include <string>
#include <string_view>

class TCanvas;

// A raised panel: white at the top and left, the shadow at the right and bottom.
void PaintPanel(TCanvas& Canvas, const TRect& Bounds);
void PaintBevel(TCanvas& Canvas, const TRect& Bounds, bool Raised);
// A flat button: its glyph at the left and the caption beside it, or the caption centred
// without one; a disabled button's caption is engraved; under the mouse (Hot) it stands raised.
void PaintFlatButton(TCanvas& Canvas, const TRect& Bounds, TWebGlyph Glyph,
                     const std::string& Caption, bool Enabled, bool Hot);
// A button with a raised bevel, glyph and caption centred as a pair (the About box's OK).
void PaintBitButton(TCanvas& Canvas, const TRect& Bounds, TWebGlyph Glyph,
                    const std::string& Caption);
// A read-only memo: a framed white box with Text wrapped inside from line FirstLine on, and a
// scroll bar at its right when the text has more lines than the box shows. Returns how far
// FirstLine may go (0 when everything fits).
int PaintMemo(TCanvas& Canvas, const TRect& Bounds, std::string_view Text, int FirstLine);
