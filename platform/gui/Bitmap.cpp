#include "platform/gui/Bitmap.h"

#include <algorithm>

namespace {

QImage MakeImage(int Width, int Height)
{
    if (Width <= 0 || Height <= 0)
        return {};
    return QImage(Width, Height, QImage::Format_RGB32);
}

} // namespace

TBitmap::TBitmap(int Width, int Height) : FImage(MakeImage(Width, Height)), FCanvas(FImage)
{
    FCanvas.FPixels.OwnedByBitmap = true;
}

void TBitmap::SetSize(int Width, int Height)
{
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == this->Width() && Height == this->Height())
        return; // a control resizes its bitmap on every paint; the same size costs nothing
    FImage = MakeImage(Width, Height);
    FCanvas.FPixels.Bits = nullptr;
}
