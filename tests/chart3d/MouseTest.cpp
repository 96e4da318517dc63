#include "ChartFixture.h"

#include <cmath>

namespace {

int Round4000(double Mag)
{
    return static_cast<int>(std::nearbyint(4000 / Mag));
}

// Moves over a chart 450 x 300 pixels, as the widget hands them on.
class MouseTest : public ChartFixture {
protected:
    static constexpr int MW = 450, MH = 300;

    MouseTest() { Chart.SetClientSize(MW, MH); }
    void Hover(int X, int Y) { Chart.MouseMove(TMouseButtons::None, X, Y); }
    void Drag(int X, int Y, TMouseButtons Held = TMouseButtons::Left)
    {
        Chart.MouseMove(Held, X, Y);
    }
};

TEST_F(MouseTest, RotateDragTurnsFromTheReference)
{
    Hover(100, 50);
    Paints = 0;
    Drag(50, 50);
    EXPECT_EQ(Paints, 1);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 40);  // 50 * 360 / 450
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110 + 360); // a full turn plus the vertical drag of 0
    EXPECT_DOUBLE_EQ(Chart.ViewAngleY(), 150);
    EXPECT_EQ(Chart.RotMatrix(), RotMatrixTwoAngles(470, 250, adLeftHanded));
    Drag(100, 80); // still relative to the start of the drag
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110 + 360 + 36); // 30 * 360 / 300
    Hover(100, 80);                                       // a new reference
    Drag(55, 80);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36);
}

TEST_F(MouseTest, ThreeAxisRotationTurnsXAndY)
{
    Chart.SetMouseRot3Axes(true);
    Hover(100, 50);
    Drag(150, 75);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110 - 40);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleY(), 150 + 360 + 30);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210);
    EXPECT_EQ(Chart.RotMatrix(), RotMatrixThreeAngles(70, 540, 210, adLeftHanded));
}

TEST_F(MouseTest, ZoomDragStopsAtTheLimits)
{
    Chart.SetMouseAction(maZoom);
    Hover(200, 290);
    Drag(200, 290 - MH / 2); // 4.9 * 150 / 300 = 2.45
    EXPECT_EQ(Chart.MagDiv(), 1231);
    EXPECT_DOUBLE_EQ(Chart.GetMagnification(), 4000.0 / 1231);
    Drag(200, 0); // 0.8 + 4.74 stops at 5
    EXPECT_EQ(Chart.MagDiv(), 800);
    Hover(200, 0);
    Drag(200, MH); // 5 - 4.9 is just the lower limit
    EXPECT_EQ(Chart.MagDiv(), 40000);
    Drag(200, 100);
    EXPECT_EQ(Chart.MagDiv(), Round4000(5 - 4.9 / 3));
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210); // no rotation in this mode
}

TEST_F(MouseTest, PanMayMoveTheCentreOffTheControl)
{
    Chart.SetMouseAction(maPan);
    Chart.SetCentX(200);
    Chart.SetCentY(100);
    Hover(400, 10);
    Drag(0, 290);
    EXPECT_EQ(Chart.CentX(), -200);
    EXPECT_EQ(Chart.CentY(), 380);
    Drag(MW + 1, 10); // outside: ignored
    EXPECT_EQ(Chart.CentX(), -200);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210);
}

TEST_F(MouseTest, RotateAndZoomUseLeftAndRightButtons)
{
    Chart.SetMouseAction(maRotAndZoom);
    Hover(100, 100);
    Drag(100, 40, TMouseButtons::Right); // zoom by 4.9 * 60 / 300 = 0.98
    EXPECT_EQ(Chart.MagDiv(), 2247);     // 4000 / 1.78
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110);
    Paints = 0;
    Drag(55, 40, TMouseButtons::Left | TMouseButtons::Right); // both: rotate and zoom, two paints
    EXPECT_EQ(Paints, 2);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36);
}

TEST_F(MouseTest, OtherModesOnlyRecordTheReference)
{
    for (const TMouseActMode Mode : {maNone, maPanHoriz, maZoomDrag, maRotXOnly}) {
        Chart.SetMouseAction(Mode);
        Paints = 0;
        Hover(10, 10);
        Drag(300, 200);
        EXPECT_EQ(Paints, 0) << int(Mode);
    }
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210);
    EXPECT_EQ(Chart.MagDiv(), 5000);
    EXPECT_EQ(Chart.CentX(), CX);
    // A drag without a hover before it starts from the last unpressed move, (10, 10), not
    // from where the previous drag ended.
    Chart.SetMouseAction(maRotate);
    Drag(255, 200);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + (10 - 255) * 360.0 / MW);
}

TEST_F(MouseTest, DragBeforeAnyHoverStartsFromTheCreationReference)
{
    TRot3DChart Fresh;
    Fresh.SetClientSize(MW, MH);
    Fresh.SetMouseAction(maPan);
    Fresh.MouseMove(TMouseButtons::Left, 30, 20);
    EXPECT_EQ(Fresh.CentX(), 30); // reference centre and position both 0
    EXPECT_EQ(Fresh.CentY(), 20);
}

} // namespace
