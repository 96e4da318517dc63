#include "platform/forms/Memo.h"

#include "platform/forms/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <optional>

namespace {

// While QPlainTextEdit is built it lays out a placeholder document in the application's
// default font, which loads that font's engine at start-up although no window of the program
// draws with it. For that moment the default is the parent's font, which the memo needs anyway.
std::optional<QFont> DefaultFontDuringBuild;

QWidget* LendParentFont(QWidget* Parent)
{
    if (Parent && qApp) {
        DefaultFontDuringBuild = QApplication::font();
        QApplication::setFont(Parent->font());
    }
    return Parent;
}

void ReturnDefaultFont()
{
    if (DefaultFontDuringBuild) {
        QApplication::setFont(*DefaultFontDuringBuild);
        DefaultFontDuringBuild.reset();
    }
}

} // namespace

TMemo::TMemo(TComponent* AOwner, QWidget* Parent)
    : QPlainTextEdit(LendParentFont(Parent)), TComponent(AOwner)
{
    ReturnDefaultFont();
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
