#include "platform/forms/BitBtn.h"

#include "platform/EventGuard.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QKeyEvent>

TBitBtn::TBitBtn(TComponent* AOwner, QWidget* Parent) : QPushButton(Parent), TComponent(AOwner)
{
    connect(this, &QPushButton::clicked, this, [this] { GuardedCall([this] { Click(); }); });
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    if (Value == bkOK) {
        ModalResult = mrOk;
        setDefault(true);
    }
}

void TBitBtn::SetGlyph(const QPixmap& Glyph)
{
    setIcon(QIcon(Glyph));
    setIconSize(Glyph.size());
}

void TBitBtn::Click()
{
    if (auto* Form = dynamic_cast<TForm*>(window()); Form && ModalResult != mrNone)
        Form->SetModalResult(ModalResult);
    if (OnClick)
        OnClick(this);
}

void TBitBtn::keyPressEvent(QKeyEvent* Event)
{
    if (IsReturnKey(*Event))
        click();
    else
        QPushButton::keyPressEvent(Event);
}
