/*
 * Manages the pixel buffer of a picture and the size, stride and order that describe it.
 * Assignment and resizing build a complete new image first and then swap it in, so buffer and
 * fields change together. An image without pixels has zero width, height and stride.
 */
#include "platform/gui/Image.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

TImage::TImage(int Width, int Height, TPixelOrder Order, int Stride) : FOrder(Order)
{
    if (Width <= 0 || Height <= 0)
        return;
    // With Width 5, a Stride of 0 gives 5 and a Stride of 8 gives 8.
    Stride = std::max(Stride, Width);
    const auto Count = static_cast<std::size_t>(Stride) * static_cast<std::size_t>(Height);
    // An image too large for the memory stays empty, which every drawing call accepts.
    FPixels.reset(new (std::nothrow) std::uint32_t[Count]);
    if (!FPixels)
        return;
    FCount = Count;
    FWidth = Width;
    FHeight = Height;
    FStride = Stride;
}

TImage::TImage(const TImage& Other)
    : FPixels(Other.FPixels ? new std::uint32_t[Other.FCount] : nullptr), FCount(Other.FCount),
      FWidth(Other.FWidth), FHeight(Other.FHeight), FStride(Other.FStride), FOrder(Other.FOrder)
{
    // Copies the row padding too; an empty image copies nothing.
    std::copy_n(Other.Bits(), FCount, Bits());
}

TImage& TImage::operator=(const TImage& Other)
{
    if (this != &Other)
        *this = TImage(Other);
    return *this;
}

TImage::TImage(TImage&& Other) noexcept
{
    Swap(Other);
}

TImage& TImage::operator=(TImage&& Other) noexcept
{
    // Taken carries the old pixels away and frees them; moving an image onto itself keeps its
    // pixels.
    TImage Taken(std::move(Other));
    Swap(Taken);
    return *this;
}

void TImage::Swap(TImage& Other) noexcept
{
    std::swap(FPixels, Other.FPixels);
    std::swap(FCount, Other.FCount);
    std::swap(FWidth, Other.FWidth);
    std::swap(FHeight, Other.FHeight);
    std::swap(FStride, Other.FStride);
    std::swap(FOrder, Other.FOrder);
}

void TImage::Resize(int Width, int Height)
{
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    // After a failed allocation the size is 0 x 0, so asking again retries.
    if (Width == FWidth && Height == FHeight)
        return;
    *this = TImage(Width, Height, FOrder);
}

void TImage::Fill(std::uint32_t Pixel)
{
    FillPixels(Bits(), FCount, Pixel);
}

bool operator==(const TImage& A, const TImage& B)
{
    if (A.FWidth != B.FWidth || A.FHeight != B.FHeight || A.FOrder != B.FOrder)
        return false;
    // Compared row by row because the strides may differ.
    const auto Bytes = static_cast<std::size_t>(A.FWidth) * sizeof(std::uint32_t);
    for (int Y = 0; Y < A.FHeight; ++Y)
        if (std::memcmp(A.Row(Y), B.Row(Y), Bytes) != 0)
            return false;
    return true;
}
