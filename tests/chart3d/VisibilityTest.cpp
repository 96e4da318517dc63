// A control that is not visible renders nothing on its setters and catches up when shown; a
// visible one renders at each, before the setter returns.

#include "chart3d/ZYL_Rot3D.h"
#include "common/Exceptions.h"
#include "platform/EventGuard.h"
#include "platform/gui/QtImage.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TColor PixelOf(const QImage& Image, int X, int Y)
{
    const QRgb P = Image.pixel(X, Y);
    return RGBColor(qRed(P), qGreen(P), qBlue(P));
}

TColor PixelOf(const TBitmap& Bitmap, int X, int Y)
{
    return Bitmap.Canvas().Pixel(X, Y);
}

class VisibilityTest : public ::testing::Test {
protected:
    VisibilityTest()
    {
        Chart.resize(200, 150);
        Chart.SetFrameStyle(fsNone);
        Chart.OnDataRendered = [this](TObject*, TCanvas*&) { ++Paints; };
    }
    TColor Corner() const { return PixelOf(Chart.Bitmap(), 3, 3); }

    TRot3D Chart;
    int Paints = 0;
};

TEST_F(VisibilityTest, HiddenControlRendersOnceWhenShownThenAtEachSetter)
{
    Chart.SetColorChart(clYellow);
    Chart.SetBoundBoxStyle(bbFrame);
    Chart.SetViewAngles(10, 20, 30);
    EXPECT_EQ(Paints, 0);
    Chart.RenderBitmap(); // still possible without a window
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(Corner(), clYellow);
    Chart.SetColorChart(clAqua);
    EXPECT_EQ(Corner(), clYellow);

    Chart.show();
    EXPECT_EQ(Paints, 2);
    EXPECT_EQ(Corner(), clAqua);
    Chart.SetColorChart(clLime); // visible: at once
    EXPECT_EQ(Paints, 3);
    EXPECT_EQ(Corner(), clLime);
    EXPECT_EQ(Chart.grab().toImage().convertToFormat(QImage::Format_RGB32),
              AsQImage(Chart.Bitmap().Image()));

    Chart.hide();
    Chart.SetColorChart(clFuchsia);
    Chart.resize(220, 160);
    EXPECT_EQ(Paints, 3);
    Chart.show();
    EXPECT_EQ(Paints, 4);
    EXPECT_EQ(Corner(), clFuchsia);
    EXPECT_EQ(Chart.Bitmap().Width(), 220);
    Chart.hide();
    Chart.show(); // nothing changed meanwhile
    EXPECT_EQ(Paints, 4);
}

TEST_F(VisibilityTest, ChildOfAHiddenWindowRendersWhenTheWindowIsShown)
{
    QWidget Window;
    Chart.setParent(&Window);
    Chart.SetColorChart(clYellow);
    EXPECT_EQ(Paints, 0);
    Window.show();
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(Corner(), clYellow);
    Chart.setParent(nullptr);
}

TEST_F(VisibilityTest, GrabbingAHiddenControlShowsItsCurrentPicture)
{
    Chart.SetColorChart(clYellow);
    const QImage Shot = Chart.grab().toImage();
    EXPECT_EQ(PixelOf(Shot, 3, 3), clYellow);
    EXPECT_EQ(Paints, 1);
}

TEST_F(VisibilityTest, ClearWhileHiddenStaysBlankWhenShown)
{
    Chart.show(); // takes the resize made while hidden, which renders
    Chart.hide();
    Paints = 0;
    Chart.SetDataColor(clRed);
    Chart.MarkAt(0, 0, 0, 9);
    Chart.BuildDisplayList();
    Chart.Clear();
    Chart.show();
    EXPECT_EQ(Paints, 0);
    EXPECT_EQ(PixelOf(Chart.Bitmap(), 100, 75), clWhite);
}

// Nobody called for the hidden render, so its overflow cannot reach a caller: it goes to the
// program's exception handler, and the picture is the bare background.
TEST_F(VisibilityTest, OverflowOfTheDeferredRenderIsReportedWhenShown)
{
    std::vector<std::string> Reported;
    SetExceptionHandler([&](const std::string& Message) { Reported.push_back(Message); });
    Chart.SetAutoScale(false);
    Chart.SetAutoOrigin(false);
    Chart.SetViewAngles(0, 0, 0);
    Chart.MarkAt(3'000'000, 0, 0, 10); // 1000 * 3e6 does not fit 32 bits
    EXPECT_NO_THROW(Chart.BuildDisplayList());
    Chart.show();
    SetExceptionHandler(nullptr);
    EXPECT_EQ(Reported.size(), 1u);
    EXPECT_EQ(PixelOf(Chart.Bitmap(), 100, 75), clWhite);
    EXPECT_THROW(Chart.Paint(), EIntOverflow); // visible: to the caller again
}

} // namespace
