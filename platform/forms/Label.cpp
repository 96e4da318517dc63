#include "platform/forms/Label.h"

TLabel::TLabel(TComponent* AOwner, QWidget* Parent) : QLabel(Parent), TComponent(AOwner)
{
    setTextFormat(Qt::PlainText);
    SetAlignment(taLeftJustify);
}

void TLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    const Qt::Alignment Horizontal = Value == taCenter         ? Qt::AlignHCenter
                                     : Value == taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    setAlignment(Horizontal | Qt::AlignTop);
}

void TLabel::SetFontColor(TColor Color)
{
    QPalette P = palette();
    P.setColor(QPalette::WindowText, ToQColor(Color));
    setPalette(P);
}
