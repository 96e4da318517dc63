#pragma once
// Where the parts of the web page's main form lie, in the picture's pixels: the desktop main
// form's rectangles in its client area, so both show the same picture.

#include "common/Geometry.h"

#include <array>
#include <cstdint>

namespace weblayout {

inline constexpr int Width = 592;
inline constexpr int Height = 567;

inline constexpr TRect Panel{0, 0, Width, 65};
inline constexpr TRect Memo{0, 65, Width, 137};
inline constexpr TRect Chart{0, 137, Width, Height};
inline constexpr TRect Zoom{423, 24, 578, 59};

} // namespace weblayout

// The buttons of the page, in the desktop's tab order; AboutOK is the About box's one button.
enum class TWebButton : std::uint8_t { Exit, Next, Reset, About, Compare, AboutOK };
inline constexpr int WebButtonCount = 6;

struct TWebButtonLook {
    TRect Bounds;
    const char* Caption; // a translation key with the "LX_" prefix
};

inline constexpr std::array<TWebButtonLook, 5> MainButtons = {{
    {{8, 4, 105, 31}, "LX_Exit"},
    {{105, 4, 202, 31}, "LX_Next"},
    {{8, 31, 105, 58}, "LX_Reset"},
    {{105, 31, 202, 58}, "LX_About"},
    {{202, 4, 299, 58}, "LX_Compare"},
}};

namespace weblayout {

// The About box stands over the middle of the form: a caption strip, then the desktop box's
// client area of 543 x 332, whose rectangles below are relative to it.
inline constexpr int AboutCaptionHeight = 22;
inline constexpr TRect AboutBox{24, 106, 24 + 543 + 2, 106 + AboutCaptionHeight + 332 + 2};
inline constexpr TPoint AboutClient{AboutBox.Left + 1, AboutBox.Top + 1 + AboutCaptionHeight};
inline constexpr TRect AboutPanel1{8, 10, 537, 137};
inline constexpr TRect AboutPanel2{8, 224, 537, 289};
inline constexpr TRect AboutOK{424, 296, 537, 329};

// A rectangle of the About box's client area in the picture.
constexpr TRect InAbout(const TRect& R)
{
    return {R.Left + AboutClient.X, R.Top + AboutClient.Y, R.Right + AboutClient.X,
            R.Bottom + AboutClient.Y};
}

} // namespace weblayout
