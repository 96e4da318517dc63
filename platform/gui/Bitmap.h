#pragma once
// A resizable off-screen 32-bit bitmap that owns its canvas.

#include "platform/gui/Canvas.h"

#include <QImage>

class TBitmap {
public:
    TBitmap(int Width = 0, int Height = 0);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // Keeps the pen, brush and font of the canvas; the new pixels are undefined until drawn.
    void SetSize(int Width, int Height);

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }
    // See TCanvas::Image: copy the image when you get it.
    const QImage& Image() const { return FCanvas.Image(); }

private:
    QImage FImage;
    TCanvas FCanvas;
};
