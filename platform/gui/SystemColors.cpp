#include "platform/gui/SystemColors.h"

#include "platform/gui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// $00RRGGBB by system colour index; indices without a colour give black, as on Windows.
constexpr std::array<std::uint32_t, 31> ClassicRGB = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 background
    0x99B4D1, // 2 active caption
    0xBFCDDB, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application work space
    0x0078D7, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 gray text
    0x000000, // 18 button text
    0x000000, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3-D dark shadow
    0xE3E3E3, // 22 3-D light
    0x000000, // 23 info text
    0xFFFFE1, // 24 info background
    0x000000, // 25 (none)
    0x0066CC, // 26 hot light
    0xB9D1EA, // 27 gradient active caption
    0xD7E4F2, // 28 gradient inactive caption
    0x3399FF, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

// Constant-initialised, so the drawing path reads it without a guard.
std::array<std::uint32_t, 31> SystemRGB = ClassicRGB;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(std::uint32_t RGB)
{
    const auto Linear = [](unsigned Channel) {
        const double C = Channel / 255.0;
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(RGB >> 16 & 0xFF) + 0.7152 * Linear(RGB >> 8 & 0xFF) +
           0.0722 * Linear(RGB & 0xFF);
}

} // namespace

void SetSystemColor(TColor Color, std::uint32_t RGB)
{
    const unsigned Index = static_cast<unsigned>(Color) & 0xFFu;
    if (IsSystemColor(Color) && Index < SystemRGB.size())
        SystemRGB[Index] = RGB & 0xFFFFFFu;
}

void ResetSystemColors()
{
    SystemRGB = ClassicRGB;
}

TColor ReadableOn(TColor Ink, TColor Background, TColor Fallback)
{
    const double A = Luminance(ColorToRGB(Ink)), B = Luminance(ColorToRGB(Background));
    const double Ratio = (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
    return Ratio >= 3 ? Ink : Fallback;
}

std::uint32_t ColorToRGB(TColor Color)
{
    if (IsSystemColor(Color)) {
        const unsigned Index = static_cast<unsigned>(Color) & 0xFFu;
        return Index < SystemRGB.size() ? SystemRGB[Index] : 0;
    }
    return std::uint32_t(RedOf(Color)) << 16 | std::uint32_t(GreenOf(Color)) << 8 |
           std::uint32_t(BlueOf(Color));
}
