/*
 * Holds one shared pixel order, read when a bitmap is constructed without one, so changing it
 * leaves existing bitmaps alone.
 */
#include "platform/gui/Bitmap.h"

namespace {

TPixelOrder DefaultOrder = TPixelOrder::Xrgb32;

} // namespace

void SetDefaultPixelOrder(TPixelOrder Order)
{
    DefaultOrder = Order;
}

TPixelOrder DefaultPixelOrder()
{
    return DefaultOrder;
}

TBitmap::TBitmap(int Width, int Height, TPixelOrder Order)
    : FImage(Width, Height, Order), FCanvas(FImage)
{}
