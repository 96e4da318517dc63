#pragma once
// Where the canvas's text comes from: an engine that measures and draws the glyphs of a font.
// The canvas decides the text cell and fills its background; the engine only sets the glyphs'
// pixels. One engine serves the whole process; without one, text draws nothing and measures 0.

#include "common/Geometry.h"

#include <cstdint>
#include <string_view>

class TFont;
class TImage;

class TTextEngine {
public:
    virtual ~TTextEngine() = default;
    // Texts are Windows-1252 bytes.
    virtual int Width(const TFont& Font, std::string_view Text) = 0;
    // The font's cell height, whatever the text.
    virtual int Height(const TFont& Font) = 0;
    virtual int Ascent(const TFont& Font) = 0;
    // The glyphs only (no background), unantialiased, the cell's top-left corner at (X, Y), in
    // Pixel (already in the image's order), nothing outside Clip (which lies inside the image).
    virtual void Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
                      std::string_view Text, std::uint32_t Pixel) = 0;
    // The resolution that font sizes in points are given at.
    virtual int PixelsPerInch() { return 96; }
};

void SetTextEngine(TTextEngine* Engine);
TTextEngine* TextEngine();
