#pragma once
// Small helpers for tests that check the pixels of a bitmap.

#include "common/Geometry.h"
#include "platform/gui/Bitmap.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace PixelTest {

using TPixelSet = std::set<std::pair<int, int>>; // (x, y)

inline void Fill(TBitmap& B, TColor Color)
{
    TCanvas& C = B.Canvas();
    const TBrush Saved = C.Brush;
    C.Brush = {Color, bsSolid};
    C.FillRect({0, 0, B.Width(), B.Height()});
    C.Brush = Saved;
}

// The pixels whose colour is (or, with Equal false, is not) Color.
inline TPixelSet PixelsOf(const TBitmap& B, TColor Color, bool Equal = true)
{
    TPixelSet S;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if ((B.Canvas().Pixel(X, Y) == Color) == Equal)
                S.insert({X, Y});
    return S;
}

inline TPixelSet Shifted(const TPixelSet& S, int DX, int DY)
{
    TPixelSet R;
    for (auto [X, Y] : S)
        R.insert({X + DX, Y + DY});
    return R;
}

// The smallest rectangle holding every pixel of S (Right and Bottom exclusive).
inline TRect BoundsOf(const TPixelSet& S)
{
    if (S.empty())
        return {};
    TRect R{S.begin()->first, S.begin()->second, S.begin()->first + 1, S.begin()->second + 1};
    for (auto [X, Y] : S) {
        R.Left = std::min(R.Left, X);
        R.Top = std::min(R.Top, Y);
        R.Right = std::max(R.Right, X + 1);
        R.Bottom = std::max(R.Bottom, Y + 1);
    }
    return R;
}

} // namespace PixelTest
