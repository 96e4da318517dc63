// The widget hands the window system's mouse moves to the chart, with the buttons they hold.

#include "Rot3DFixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class MouseEventTest : public Rot3DFixture {
protected:
    static constexpr int MW = 450, MH = 300;

    MouseEventTest()
    {
        Chart.resize(MW, MH);
        Paints = 0;
    }
    // Moves, presses and releases sent as the window system delivers them.
    static void Send(TRot3D& To, QEvent::Type Type, int X, int Y, Qt::MouseButton Button,
                     Qt::MouseButtons Held)
    {
        QMouseEvent E(Type, QPointF(X, Y), To.mapToGlobal(QPointF(X, Y)), Button, Held,
                      Qt::NoModifier);
        QApplication::sendEvent(&To, &E);
    }
};

TEST_F(MouseEventTest, MovesReachTheChartWithTheirButtons)
{
    Chart.SetMouseAction(maRotAndZoom);
    Send(Chart, QEvent::MouseMove, 100, 100, Qt::NoButton, Qt::NoButton);
    Send(Chart, QEvent::MouseButtonPress, 100, 100, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(Paints, 0); // a press is no move
    Send(Chart, QEvent::MouseMove, 100, 40, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(Chart.MagDiv(), 2247); // zoom by 4.9 * 60 / 300 = 0.98
    EXPECT_DOUBLE_EQ(Chart.ViewAngleX(), 110);
    Paints = 0;
    Send(Chart, QEvent::MouseMove, 55, 40, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(Paints, 2); // both: rotate and zoom
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36);
    Send(Chart, QEvent::MouseButtonRelease, 55, 40, Qt::RightButton, Qt::NoButton);
    Send(Chart, QEvent::MouseMove, 60, 40, Qt::NoButton, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(Chart.ViewAngleZ(), 210 + 36); // the middle button drags nothing

    // Before any move without a button the drag starts from the creation reference.
    TRot3D Fresh;
    Fresh.resize(MW, MH);
    Fresh.SetMouseAction(maPan);
    Send(Fresh, QEvent::MouseMove, 30, 20, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Fresh.CentX(), 30);
    EXPECT_EQ(Fresh.CentY(), 20);
}

} // namespace
