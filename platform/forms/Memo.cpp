#include "platform/forms/Memo.h"

#include "platform/forms/PopupMenu.h"

#include <QContextMenuEvent>

TMemo::TMemo(TComponent* AOwner, QWidget* Parent) : QPlainTextEdit(Parent), TComponent(AOwner)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::Lines() const
{
    const QString Text = toPlainText();
    return Text.isEmpty() ? QStringList() : Text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& Value)
{
    setPlainText(Value.join(QLatin1Char('\n')));
}

void TMemo::SetTabStop(bool Value)
{
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMemo::contextMenuEvent(QContextMenuEvent* Event)
{
    if (!FPopupMenu) {
        QPlainTextEdit::contextMenuEvent(Event);
        return;
    }
    FPopupMenu->Popup(Event->globalPos());
    Event->accept();
}
