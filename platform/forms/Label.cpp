#include "platform/forms/Label.h"

#include "platform/gui/SystemColors.h"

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

// A fixed colour that the desktop's palette makes hard to read gives way to the text colour.
void TLabel::SetFontColor(TColor Color)
{
    QPalette P = palette();
    P.setColor(QPalette::WindowText, ToQColor(ReadableOn(Color, clBtnFace, clBtnText)));
    setPalette(P);
}
