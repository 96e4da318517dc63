#pragma once
// The zoom control of the main form, its pixels, and a little input plumbing for the tests.

#include "numio/ZYL_NumIO.h"

#include <QImage>

#include <string>

namespace NumIOTest {

inline TColor PixelAt(const QImage& Image, int X, int Y)
{
    const QRgb P = Image.pixel(X, Y);
    return RGBColor(qRed(P), qGreen(P), qBlue(P));
}

// The colour a pixel painted in C has (system colours resolved).
inline TColor Drawn(TColor C)
{
    const std::uint32_t RGB = ColorToRGB(C);
    return RGBColor((RGB >> 16) & 0xFF, (RGB >> 8) & 0xFF, RGB & 0xFF);
}

// Pixels of colour C in row Y between X1 and X2 (exclusive).
inline int CountInRow(const QImage& Image, int Y, int X1, int X2, TColor C)
{
    int N = 0;
    for (int X = X1; X < X2; ++X)
        N += PixelAt(Image, X, Y) == Drawn(C);
    return N;
}

inline int CountInRect(const QImage& Image, const TRect& R, TColor C)
{
    int N = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        N += CountInRow(Image, Y, R.Left, R.Right, C);
    return N;
}

// The settings of the main form's zoom control, in stream order.
inline void SetUpZoom(TNumIO2& N)
{
    N.resize(155, 35);
    N.SetLeftText("LX_Zoom");
    N.SetLeftSpace(65);
    N.SetTextBoxWidth(65);
    N.SetInputFormat(itFloat);
    N.SetFixPointDecPlaces(2);
    N.SetSignificantDigits(6);
    N.SetText("0.80");
    N.SetValue(0.8);
    N.SetRangeLow(0.2);
    N.SetRangeHigh(2);
    N.SetButIncrem(0.1);
    N.SetButVisible(true);
    N.SetBut3D(true);
    N.SetButWidth(18);
    N.SetButHeight(23);
    N.SetButSpace(3);
    N.SetGaugeVisible(true);
    N.SetGaugeLeftMargin(1);
    N.SetGaugeWidth(152);
    N.SetGaugeHeight(8);
    N.SetReadOnly(true);
    N.SetColorScheme(csBWG);
    N.SetFrameStyle(fsLowered);
}

} // namespace NumIOTest
