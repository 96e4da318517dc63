#pragma once
// A flat button with a glyph left of its caption, which raises its border only under the mouse.
// Tab reaches it (a click leaves the focus where it was); with the focus it shows a dotted
// frame, and Space or Return presses it.

#include "platform/Component.h"

#include <QPixmap>
#include <QString>
#include <QToolButton>

class TSpeedButton : public QToolButton, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    TSpeedButton(TComponent* AOwner, QWidget* Parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
    void SetFlat(bool Value) { setAutoRaise(Value); }
    void SetGlyph(const QPixmap& Glyph);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
};
