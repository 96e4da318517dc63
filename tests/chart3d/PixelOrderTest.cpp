// The chart draws in the browser's byte order exactly what it draws in the desktop's.

#include "StagePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Colours are read back as TColor, row by row, so the results can be compared whatever the byte
// order in memory.
std::vector<TColor> StagePixels(TPixelOrder Order, int Stage, bool Spun)
{
    // The default matters only while the chart is created; putting Xrgb32 back at once keeps it
    // from reaching other tests.
    SetDefaultPixelOrder(Order);
    TRot3DChart Chart;
    SetDefaultPixelOrder(TPixelOrder::Xrgb32);
    StagePicture::SetUpLikeWalkthrough(Chart, 550, 414);
    if (Spun)
        StagePicture::Spin(Chart);
    StagePicture::FillStage(Chart, StagePicture::MakeCloud(2024), Stage);
    Chart.RenderBitmap();
    // Without this check two charts in the same order would pass the comparison unnoticed.
    EXPECT_EQ(Chart.Bitmap().Image().Order(), Order);
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < Chart.Bitmap().Height(); ++Y)
        for (int X = 0; X < Chart.Bitmap().Width(); ++X)
            Pixels.push_back(Chart.Bitmap().Canvas().Pixel(X, Y));
    return Pixels;
}

TEST(ChartPixelOrder, BrowsersOrderGivesTheDesktopsPicture)
{
    for (const auto& [Stage, Spun] : {std::pair{0, false}, {4, false}, {4, true}}) {
        const std::vector<TColor> Browser = StagePixels(TPixelOrder::Rgba8, Stage, Spun);
        const std::vector<TColor> Desktop = StagePixels(TPixelOrder::Xrgb32, Stage, Spun);
        // The three-iterator mismatch reads Desktop as far as Browser goes, so the lengths must
        // agree first.
        ASSERT_EQ(Browser.size(), Desktop.size());
        const auto Differ = std::mismatch(Browser.begin(), Browser.end(), Desktop.begin());
        EXPECT_TRUE(Differ.first == Browser.end())
            << "stage " << Stage << (Spun ? " spun" : "") << ": first difference at pixel "
            << Differ.first - Browser.begin();
    }
}

} // namespace
