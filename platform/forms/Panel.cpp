#include "platform/forms/Panel.h"

#include <QPainter>
#include <QResizeEvent>

TPanel::TPanel(TComponent* AOwner, QWidget* Parent) : QWidget(Parent), TComponent(AOwner) {}

void TPanel::SetCaption(const QString& Value)
{
    FCaption = Value;
    update();
}

void TPanel::SetBevels(TBevelCut Inner, TBevelCut Outer)
{
    FBevelInner = Inner;
    FBevelOuter = Outer;
    update();
}

void TPanel::PlaceControl(QWidget* Control, TAlign Align, TAnchors Anchors)
{
    FLayout.Place(Control, size(), Align, Anchors);
    FLayout.Realign(size());
}

namespace {

// One bevel one pixel wide: top and left edge in the first colour, bottom and right in the
// second; shrinks R to the area inside it.
void DrawBevel(QPainter& P, QRect& R, TBevelCut Cut)
{
    if (Cut == bvNone)
        return;
    const QColor Light = ToQColor(clBtnHighlight);
    const QColor Dark = ToQColor(clBtnShadow);
    const QColor& TopLeft = Cut == bvRaised ? Light : Dark;
    const QColor& BottomRight = Cut == bvRaised ? Dark : Light;
    const int L = R.x(), T = R.y(), Rt = R.x() + R.width() - 1, B = R.y() + R.height() - 1;
    P.fillRect(L, T, R.width(), 1, TopLeft);
    P.fillRect(L, T, 1, R.height(), TopLeft);
    P.fillRect(L, B, R.width(), 1, BottomRight);
    P.fillRect(Rt, T, 1, R.height(), BottomRight);
    R.adjust(1, 1, -1, -1);
}

} // namespace

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    QRect R = rect();
    P.fillRect(R, ToQColor(clBtnFace));
    DrawBevel(P, R, FBevelOuter);
    DrawBevel(P, R, FBevelInner);
    if (!FCaption.isEmpty()) {
        P.setPen(palette().color(QPalette::WindowText));
        P.drawText(R, Qt::AlignCenter, FCaption);
    }
}

void TPanel::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FLayout.Realign(Event->size());
}
