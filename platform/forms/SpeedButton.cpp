/*
 * Routes mouse clicks and Return presses to one OnClick call: the key handler calls click(), whose
 * clicked signal runs OnClick inside GuardedCall.
 */
#include "platform/forms/SpeedButton.h"

#include "platform/EventGuard.h"
#include "platform/forms/Controls.h"

#include <QKeyEvent>
#include <QPainter>

TSpeedButton::TSpeedButton(TComponent* AOwner, QWidget* Parent)
    : QToolButton(Parent), TComponent(AOwner)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            GuardedCall([this] { OnClick(this); });
    });
}

void TSpeedButton::SetGlyph(const QPixmap& Glyph)
{
    setIcon(QIcon(Glyph));
    // Qt would otherwise shrink a glyph larger than the style's default icon size.
    setIconSize(Glyph.size());
}

void TSpeedButton::keyPressEvent(QKeyEvent* Event)
{
    if (IsReturnKey(*Event))
        click();
    else
        QToolButton::keyPressEvent(Event);
}

// The desktop's dotted focus rectangle, inside the raised border, in the text colour.
void TSpeedButton::paintEvent(QPaintEvent* Event)
{
    QToolButton::paintEvent(Event);
    if (!hasFocus())
        return;
    QPainter P(this);
    QPen Pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    P.setPen(Pen);
    // The outline reaches one pixel past the rectangle's width, so -4 matches the left margin of
    // 3: a 20-pixel-wide button gets columns 3 to 16.
    P.drawRect(rect().adjusted(3, 3, -4, -4));
}
