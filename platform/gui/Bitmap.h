#pragma once
// A resizable off-screen 32-bit bitmap that owns its image and its canvas.

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"

// The pixel order of bitmaps made without naming one: the desktop's, unless the front end
// chooses another before it makes any.
void SetDefaultPixelOrder(TPixelOrder Order);
TPixelOrder DefaultPixelOrder();

class TBitmap {
public:
    TBitmap(int Width = 0, int Height = 0, TPixelOrder Order = DefaultPixelOrder());
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FImage.Width(); }
    int Height() const { return FImage.Height(); }
    // Keeps the pen, brush and font of the canvas; the new pixels are undefined until drawn.
    void SetSize(int Width, int Height) { FImage.Resize(Width, Height); }

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }
    const TImage& Image() const { return FImage; }

private:
    TImage FImage;
    TCanvas FCanvas;
};
