// Renders walkthrough-like pictures, checks what any of them must show, and leaves them as PNG
// files in the test's working directory (the build tree) for a look.

#include "StagePicture.h"
#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/QtImage.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Inside the two-pixel frame.
int CountColour(const QImage& Image, TColor Color)
{
    int N = 0;
    for (int Y = 2; Y < Image.height() - 2; ++Y)
        for (int X = 2; X < Image.width() - 2; ++X) {
            const QRgb P = Image.pixel(X, Y);
            N += RGBColor(qRed(P), qGreen(P), qBlue(P)) == Color;
        }
    return N;
}

// Stage, and whether the view is the one after the spin.
class PictureTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(PictureTest, StagePictureShowsCubePointsAndAxes)
{
    const auto [Stage, Spun] = GetParam();
    TRot3D Chart;
    StagePicture::SetUpLikeWalkthrough(Chart, 550, 414);
    if (Spun)
        StagePicture::Spin(Chart);
    StagePicture::FillStage(Chart, StagePicture::MakeCloud(2024), Stage);
    Chart.RenderBitmap(); // no window
    const QImage Image = AsQImage(Chart.Bitmap().Image());
    ASSERT_TRUE(Image.save(QStringLiteral("chart3d-stage%1%2.png")
                               .arg(Stage)
                               .arg(Spun ? QStringLiteral("-spun") : QString())));

    // The near faces in grays between the face colours 0xD0D0D0 and 0xEEEEEE; after the spin
    // one of them is seen edge-on and has no area.
    std::set<TColor> Faces;
    for (int Y = 0; Y < Image.height(); Y += 3)
        for (int X = 0; X < Image.width(); X += 3) {
            const QRgb P = Image.pixel(X, Y);
            if (qRed(P) == qGreen(P) && qGreen(P) == qBlue(P) && qRed(P) >= 0xD0 && qRed(P) <= 0xEE)
                Faces.insert(RGBColor(qRed(P), qGreen(P), qBlue(P)));
        }
    EXPECT_EQ(Faces.size(), Spun ? 2u : 3u);
    EXPECT_GT(CountColour(Image, clBlue), 200 * 4);
    EXPECT_GT(CountColour(Image, 0x404040), 300); // front edges
    EXPECT_GT(CountColour(Image, 0xB0B0B0), 100); // hidden edges
    EXPECT_EQ(CountColour(Image, clRed) > 0, Stage >= 2);
    EXPECT_EQ(CountColour(Image, clGreen) > 0, Stage >= 3);
    EXPECT_EQ(CountColour(Image, clBlack) > 30, Stage == 1); // the axis names, in black
}

INSTANTIATE_TEST_SUITE_P(Stages, PictureTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()));

} // namespace
