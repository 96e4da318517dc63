/*
 * Wraps an image's pixel buffer in a QImage by passing its pointer, size, row length and format;
 * an empty image gives a null QImage.
 */
#include "platform/gui/QtImage.h"

namespace {

QImage::Format FormatOf(TPixelOrder Order)
{
    return Order == TPixelOrder::Rgba8 ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
}

qsizetype BytesPerLine(const TImage& Image)
{
    // QImage wants bytes: a stride of 10 pixels is 40.
    return static_cast<qsizetype>(Image.Stride() * sizeof(std::uint32_t));
}

} // namespace

QImage AsQImage(TImage& Image)
{
    if (Image.IsEmpty())
        return {};
    return QImage(reinterpret_cast<uchar*>(Image.Bits()), Image.Width(), Image.Height(),
                  BytesPerLine(Image), FormatOf(Image.Order()));
}

QImage AsQImage(const TImage& Image)
{
    if (Image.IsEmpty())
        return {};
    return QImage(reinterpret_cast<const uchar*>(Image.Bits()), Image.Width(), Image.Height(),
                  BytesPerLine(Image), FormatOf(Image.Order()));
}
