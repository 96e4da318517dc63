#pragma once
// A multi-line text box. Lines is the text as a list of lines, the form translator's way in;
// a right click shows the PopupMenu when one is set, otherwise the usual editing menu.

#include "platform/Component.h"
#include "platform/forms/Controls.h"

#include <QPlainTextEdit>
#include <QStringList>

class TPopupMenu;

class TMemo : public QPlainTextEdit, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)

public:
    TMemo(TComponent* AOwner, QWidget* Parent);

    QStringList Lines() const;
    void SetLines(const QStringList& Value);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& Value) { setPlainText(Value); }
    void SetReadOnly(bool Value) { setReadOnly(Value); }
    // Without a tab stop the memo takes the focus only by a click.
    void SetTabStop(bool Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value) { FPopupMenu = Value; }

protected:
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    TPopupMenu* FPopupMenu = nullptr;
};
