#include "Rot3DFixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace {

int Round4000(double Mag)
{
    return static_cast<int>(std::nearbyint(4000 / Mag));
}

// Drives the chart with real mouse events on a control 450 x 300 pixels.
class MouseTest : public Rot3DFixture {
protected:
    static constexpr int MW = 450, MH = 300;

    MouseTest()
    {
        Chart.resize(MW, MH);
        Chart.show();
    }
    // Moves, presses and releases sent as the window system delivers them.
    void Send(QEvent::Type Type, int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        QMouseEvent E(Type, QPointF(X, Y), Chart.mapToGlobal(QPointF(X, Y)), Button, Held,
                      Qt::NoModifier);
        QApplication::sendEvent(&Chart, &E);
    }
    void Hover(int X, int Y) { Send(QEvent::MouseMove, X, Y, Qt::NoButton, Qt::NoButton); }
    void Press(int X, int Y, Qt::MouseButton B = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, X, Y, B, B);
    }
    void Release(int X, int Y, Qt::MouseButton B = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, X, Y, B, Qt::NoButton);
    }
    void Drag(int X, int Y, Qt::MouseButtons Held = Qt::LeftButton)
    {
        Send(QEvent::MouseMove, X, Y, Qt::NoButton, Held);
    }
};

TEST_F(MouseTest, RotateDragTurnsFromTheReference)
{
    Hover(100, 50);
    Press(100, 50);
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
    Release(100, 80);
    Hover(100, 80); // a new reference
    Press(100, 80);
    Drag(55, 80);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36);
}

TEST_F(MouseTest, ThreeAxisRotationTurnsXAndY)
{
    Chart.SetMouseRot3Axes(true);
    Hover(100, 50);
    Press(100, 50);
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
    Press(200, 290);
    Drag(200, 290 - MH / 2); // 4.9 * 150 / 300 = 2.45
    EXPECT_EQ(Chart.MagDiv(), 1231);
    EXPECT_DOUBLE_EQ(Chart.GetMagnification(), 4000.0 / 1231);
    Drag(200, 0); // 0.8 + 4.74 stops at 5
    EXPECT_EQ(Chart.MagDiv(), 800);
    Release(200, 0);
    Hover(200, 0);
    Press(200, 0);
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
    Press(400, 10);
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
    Press(100, 100, Qt::RightButton);
    Drag(100, 40, Qt::RightButton);  // zoom by 4.9 * 60 / 300 = 0.98
    EXPECT_EQ(Chart.MagDiv(), 2247); // 4000 / 1.78
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110);
    Paints = 0;
    Drag(55, 40, Qt::LeftButton | Qt::RightButton); // both: rotate and zoom, two paints
    EXPECT_EQ(Paints, 2);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36);
}

TEST_F(MouseTest, OtherModesOnlyRecordTheReference)
{
    for (const TMouseActMode Mode : {maNone, maPanHoriz, maZoomDrag, maRotXOnly}) {
        Chart.SetMouseAction(Mode);
        Paints = 0;
        Hover(10, 10);
        Press(10, 10);
        Drag(300, 200);
        Release(300, 200);
        EXPECT_EQ(Paints, 0) << int(Mode);
    }
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210);
    EXPECT_EQ(Chart.MagDiv(), 5000);
    EXPECT_EQ(Chart.CentX(), CX);
    // A drag without a hover before it starts from the last unpressed move, (10, 10), not
    // from where the previous drag ended.
    Chart.SetMouseAction(maRotate);
    Press(300, 200);
    Drag(255, 200);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + (10 - 255) * 360.0 / MW);
}

TEST_F(MouseTest, DragBeforeAnyHoverStartsFromTheCreationReference)
{
    TRot3D Fresh;
    Fresh.resize(MW, MH);
    Fresh.SetMouseAction(maPan);
    QMouseEvent E(QEvent::MouseMove, QPointF(30, 20), Fresh.mapToGlobal(QPointF(30, 20)),
                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Fresh, &E);
    EXPECT_EQ(Fresh.CentX(), 30); // reference centre and position both 0
    EXPECT_EQ(Fresh.CentY(), 20);
}

} // namespace
