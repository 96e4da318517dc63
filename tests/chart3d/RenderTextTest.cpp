// What the chart draws with the platform's text, and the window's copy of the picture.

#include "RenderFixture.h"
#include "Rot3DFixture.h"
#include "platform/gui/QtImage.h"

#include <QPixmap>

namespace {

using RenderTextTest = TRenderFixture<TRot3D>;

TEST_F(RenderTextTest, AxisNamesLieBeyondTheAxisEnds)
{
    // 700 + 50 model units: 150 pixels from the centre.
    EXPECT_GT(CountAround(CX + 150, CY, 10, NameColor), 0); // "X"
    EXPECT_GT(CountAround(CX, CY + 150, 10, NameColor), 0); // "Y"
    EXPECT_EQ(CountAround(CX + 110, CY + 20, 15, NameColor), 0);
    Chart.SetShowAxes(false);
    EXPECT_EQ(CountAround(CX + 150, CY, 10, NameColor), 0);
    EXPECT_EQ(Pixel(CX + 40, CY), FaceHigh);
}
TEST_F(RenderTextTest, CharacterMarksAreCentredCharactersInTheFontFace)
{
    ItemsOnly();
    Chart.SetTextMarkSize(20);
    Chart.SetTextFontStyle(fsBold);
    Chart.SetDataColor(clBlue);
    Chart.MarkAt(-300, 0, 0, 201);
    Chart.MarkAt(300, 0, 0, 65);
    Chart.BuildDisplayList();

    // The same characters drawn by hand, centred on the projected points.
    TBitmap Ref(W, H);
    TCanvas& R = Ref.Canvas();
    R.Brush.Color = Background;
    R.FillRect({0, 0, W, H});
    R.Brush.Style = bsClear;
    R.Font.Name = Chart.Font().Name;
    R.Font.Style = fsBold;
    R.Font.SetSize(20);
    R.Font.Color = clBlue;
    for (const auto& [X, Text] : {std::pair{CX - 60, "1"}, {CX + 60, "A"}})
        R.TextOut(X - R.TextWidth(Text) / 2, CY - R.TextHeight(Text) / 2, Text);
    EXPECT_TRUE(Chart.Bitmap().Image() == Ref.Image());
    EXPECT_GT(CountAround(CX - 60, CY, 8, clBlue), 5);
}
TEST_F(RenderTextTest, WindowShowsTheBitmap)
{
    Chart.MarkAt(100, 100, 0, 9);
    Chart.BuildDisplayList();
    Chart.show();
    const QImage Shown = Chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Shown, AsQImage(Chart.Bitmap().Image()));
}

} // namespace
