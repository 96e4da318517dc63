#pragma once
// A static text with the forms' alignment and word wrapping; the text is shown as it is
// (no mnemonics, no rich text).

#include "platform/Component.h"
#include "platform/forms/Controls.h"

#include <QLabel>
#include <QString>

class TLabel : public QLabel, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    TLabel(TComponent* AOwner, QWidget* Parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    void SetWordWrap(bool Value) { setWordWrap(Value); }
    void SetFontColor(TColor Color);

private:
    TAlignment FAlignment = taLeftJustify;
};
