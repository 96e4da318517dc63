#pragma once
// A push button with a glyph. Kind bkOK makes it the form's default button with the modal
// result mrOk; a click first hands its ModalResult to the form, then fires OnClick. With the
// focus, Space or Return presses it.

#include "platform/Component.h"

#include <QPixmap>
#include <QPushButton>
#include <QString>

enum TBitBtnKind : std::uint8_t { bkCustom, bkOK };

class TBitBtn : public QPushButton, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    TBitBtn(TComponent* AOwner, QWidget* Parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
    void SetKind(TBitBtnKind Value);
    void SetGlyph(const QPixmap& Glyph);
    int ModalResult = 0;

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Click();
};
