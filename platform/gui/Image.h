#pragma once
// A 32-bit picture in memory, in one of two pixel orders: the desktop's (Xrgb32, the 32-bit
// value 0xFFRRGGBB) or the browser's (Rgba8, the bytes R, G, B, A, which is the value
// 0xAABBGGRR on a little-endian machine), so either side draws in its own order and shows the
// pixels without a conversion pass. Copies are deep.

#include "common/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <memory>

enum class TPixelOrder : std::uint8_t { Xrgb32, Rgba8 };

class TImage {
public:
    TImage() = default;
    // Width x Height pixels (none when either is not positive or they do not fit in memory),
    // rows Stride pixels apart (at least Width; 0 for exactly Width). The pixels are undefined
    // until drawn.
    TImage(int Width, int Height, TPixelOrder Order = TPixelOrder::Xrgb32, int Stride = 0);
    TImage(const TImage& Other);
    TImage& operator=(const TImage& Other);
    // The image moved from is left empty.
    TImage(TImage&& Other) noexcept;
    TImage& operator=(TImage&& Other) noexcept;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    std::ptrdiff_t Stride() const { return FStride; } // in pixels
    TPixelOrder Order() const { return FOrder; }
    bool IsEmpty() const { return !FPixels; }

    std::uint32_t* Bits() { return FPixels.get(); }
    const std::uint32_t* Bits() const { return FPixels.get(); }
    std::uint32_t* Row(int Y) { return Bits() + Y * FStride; }
    const std::uint32_t* Row(int Y) const { return Bits() + Y * FStride; }

    // New pixels, undefined until drawn; the order stays. The same size keeps the pixels.
    void Resize(int Width, int Height);
    // Every pixel to Pixel, given in the image's order.
    void Fill(std::uint32_t Pixel);

    // Same size, order and pixels (the padding at the end of the rows aside).
    friend bool operator==(const TImage& A, const TImage& B);

private:
    void Swap(TImage& Other) noexcept;

    // Left uninitialised, as drawing sets them: a picture the size of a window is a megabyte.
    std::unique_ptr<std::uint32_t[]> FPixels;
    std::size_t FCount = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::ptrdiff_t FStride = 0;
    TPixelOrder FOrder = TPixelOrder::Xrgb32;
};

// The RGB value a TColor stands for, system colours resolved: $00RRGGBB.
std::uint32_t ColorToRGB(TColor Color);

// The opaque pixel of Color in Order.
inline std::uint32_t PixelOf(TColor Color, TPixelOrder Order)
{
    // ColorToRGB gives blue in the low byte, as the desktop's order has it; a fixed colour
    // ($00BBGGRR) has red there, as the browser's order has it.
    const bool System = IsSystemColor(Color);
    const auto C = System ? ColorToRGB(Color) : static_cast<std::uint32_t>(Color);
    if (System == (Order == TPixelOrder::Xrgb32))
        return 0xFF000000u | (C & 0xFFFFFFu);
    return 0xFF000000u | (C & 0xFFu) << 16 | (C & 0xFF00u) | (C >> 16 & 0xFFu);
}

// The colour of a pixel in Order, as a fixed TColor.
inline TColor ColorOfPixel(std::uint32_t Pixel, TPixelOrder Order)
{
    if (Order == TPixelOrder::Rgba8)
        return static_cast<TColor>(Pixel & 0xFFFFFFu);
    return RGBColor(Pixel >> 16 & 0xFF, Pixel >> 8 & 0xFF, Pixel & 0xFF);
}

// Count pixels from From on set to Pixel.
inline void FillPixels(std::uint32_t* From, std::size_t Count, std::uint32_t Pixel)
{
    // The C library's wide fill is vectorised for the processor it runs on, a plain loop only
    // for the one the program was built for; short runs are not worth the call.
    constexpr std::size_t LibraryFillFrom = 16;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t))
        if (Count >= LibraryFillFrom) {
            std::wmemset(reinterpret_cast<wchar_t*>(From), static_cast<wchar_t>(Pixel), Count);
            return;
        }
    std::fill(From, From + Count, Pixel);
}
