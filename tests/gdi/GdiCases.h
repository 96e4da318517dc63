#pragma once
// The table of drawing cases the canvas is compared on with GDI: each case is a short list of
// calls on a white bitmap of its own size, drawn once with real GDI calls (under Wine) and
// once with TCanvas. Qt-free, so the Windows side builds it too.

#include "common/Geometry.h"
#include "platform/gui/Canvas.h"

#include <string>
#include <vector>

namespace GdiCases {

enum class TOp {
    Pen,        // selects Call.Pen
    Brush,      // selects Call.Brush
    MoveTo,     // Points[0]
    LineTo,     // Points[0]
    Polyline,   // Points
    Rectangle,  // corners Points[0], Points[1]
    Ellipse,    // corners Points[0], Points[1]
    Polygon,    // Points
    FillRect,   // corners Points[0], Points[1], in the current brush
    InvertRect, // corners Points[0], Points[1]
    SetPixel,   // Points[0] in Call.Pen.Color
};

struct TCall {
    TOp Op = TOp::MoveTo;
    std::vector<TPoint> Points;
    TPen Pen;
    TBrush Brush;
};

struct TCase {
    std::string Name; // also a file name
    int Width = 0;
    int Height = 0;
    std::vector<TCall> Calls;
    // Set where Wine is known to draw otherwise than Windows: why, and which way the canvas goes.
    std::string WineDiffers;
};

// The colours of the table: on white, the pen and the brush stay apart from each other and from
// their inversions.
constexpr TColor Background = clWhite;
constexpr TColor PenColor = RGBColor(200, 0, 0);
constexpr TColor BrushColor = RGBColor(0, 0, 180);

std::vector<TCase> AllCases();

} // namespace GdiCases
