// The chart control's Qt side: its window, its events and the copy of the picture.

#include "chart3d/ZYL_Rot3D.h"

#include "platform/EventGuard.h"
#include "platform/gui/QtImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TRot3D::TRot3D(TComponent* AOwner, QWidget* Parent) : QWidget(Parent), TRot3DChart(AOwner)
{
    resize(TRot3DChart::ClientWidth(), TRot3DChart::ClientHeight()); // the chart's first size
    // Moves without a button must arrive too: they record the reference of the next drag.
    setMouseTracking(true);
    // The bitmap covers the control: erasing the background first would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TRot3D::~TRot3D() = default;

void TRot3D::MouseMove(Qt::MouseButtons Buttons, int X, int Y)
{
    TMouseButtons Held = TMouseButtons::None;
    if (Buttons & Qt::LeftButton)
        Held = Held | TMouseButtons::Left;
    if (Buttons & Qt::RightButton)
        Held = Held | TMouseButtons::Right;
    MouseMove(Held, X, Y);
}

void TRot3D::Paint()
{
    // Nobody sees a hidden control: a form setting its properties one by one would render
    // the whole picture at each. It is rendered once when shown.
    if (!isVisible()) {
        SetRenderPending();
        return;
    }
    RenderBitmap();
    // Only what changed: the rest of the window shows the same pixels already.
    const TRect Changed = TakeChangedBounds();
    repaint(Changed.Left, Changed.Top, Changed.Width(), Changed.Height());
}

void TRot3D::RenderIfPending()
{
    if (RenderPending())
        GuardedCall([this] { RenderBitmap(); });
}

void TRot3D::showEvent(QShowEvent*)
{
    RenderIfPending();
}

void TRot3D::paintEvent(QPaintEvent* Event)
{
    RenderIfPending(); // a hidden control can be grabbed
    QPainter Painter(this);
    // Only before the first render can the bitmap be smaller: the rest is erased as Qt would.
    if (Bitmap().Width() < width() || Bitmap().Height() < height())
        Painter.fillRect(rect(), palette().window());
    const QRect Area = Event->rect();
    Painter.drawImage(Area.topLeft(), AsQImage(Bitmap().Image()), Area);
}

void TRot3D::resizeEvent(QResizeEvent*)
{
    // A hidden control gets its resize when shown, just before its show event.
    if (!isVisible()) {
        SetRenderPending();
        return;
    }
    GuardedCall([this] { RenderBitmap(); });
}

void TRot3D::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint Pos = Event->position().toPoint();
    GuardedCall([&] { MouseMove(Event->buttons(), Pos.x(), Pos.y()); });
}
