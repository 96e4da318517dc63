#pragma once
// Texts of the chart drawn as fixed pixel patterns. The canvas draws glyphs without
// antialiasing at whole pixels, so one text in one font is the same set of pixels wherever it
// lands: drawn once through the canvas and kept, it is stamped in each later frame without
// shaping it or opening a painter again.

#include "platform/gui/Canvas.h"
#include "platform/gui/TextEngine.h"

#include <string>
#include <string_view>
#include <vector>

class TTextStamps {
public:
    // Draws Text in Canvas.Font with its centre on (X, Y), as TextOut at the cell's corner
    // would with a clear brush; the brush is ignored.
    void Centred(TCanvas& Canvas, int X, int Y, std::string_view Text);
    // Draws Text in Canvas.Font with its cell's top-left corner at (X, Y), as TextOut with a
    // clear brush would; returns the cell's height.
    int At(TCanvas& Canvas, int X, int Y, std::string_view Text);

private:
    struct TStamp {
        const TTextEngine* Engine; // a text drawn before the engine came has no pixels
        std::string Name;
        TFontStyles Style;
        int Height;
        std::string Text;
        int CellWidth;
        int CellHeight;
        TPixelPattern Pixels; // from the cell's top-left corner
    };
    const TStamp& StampOf(const TCanvas& Canvas, std::string_view Text);

    // The latest used first; a chart's frame needs the three axis names and a few mark
    // characters.
    std::vector<TStamp> FStamps;
};
