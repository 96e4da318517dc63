#include "platform/forms/SpeedButton.h"

#include "platform/EventGuard.h"

TSpeedButton::TSpeedButton(TComponent* AOwner, QWidget* Parent)
    : QToolButton(Parent), TComponent(AOwner)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            GuardedCall([this] { OnClick(this); });
    });
}

void TSpeedButton::SetGlyph(const QPixmap& Glyph)
{
    setIcon(QIcon(Glyph));
    setIconSize(Glyph.size());
}
