#include "platform/gui/Image.h"

#include <algorithm>
#include <cstring>

TImage::TImage(int Width, int Height, TPixelOrder Order, int Stride) : FOrder(Order)
{
    if (Width <= 0 || Height <= 0)
        return;
    FWidth = Width;
    FHeight = Height;
    FStride = std::max(Stride, Width);
    FPixels.resize(static_cast<std::size_t>(FStride) * static_cast<std::size_t>(Height));
}

void TImage::Resize(int Width, int Height)
{
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == FWidth && Height == FHeight)
        return;
    *this = TImage(Width, Height, FOrder);
}

void TImage::Fill(std::uint32_t Pixel)
{
    FillPixels(FPixels.data(), FPixels.size(), Pixel);
}

bool operator==(const TImage& A, const TImage& B)
{
    if (A.FWidth != B.FWidth || A.FHeight != B.FHeight || A.FOrder != B.FOrder)
        return false;
    const auto Bytes = static_cast<std::size_t>(A.FWidth) * sizeof(std::uint32_t);
    for (int Y = 0; Y < A.FHeight; ++Y)
        if (std::memcmp(A.Row(Y), B.Row(Y), Bytes) != 0)
            return false;
    return true;
}
