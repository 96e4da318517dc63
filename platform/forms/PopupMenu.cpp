/*
 * Opens the menu without waiting for a choice, provided it holds actions.
 */
#include "platform/forms/PopupMenu.h"

TPopupMenu::TPopupMenu(TComponent* AOwner, QWidget* Parent) : QMenu(Parent), TComponent(AOwner) {}

void TPopupMenu::Popup(QPoint ScreenPos)
{
    if (!actions().isEmpty())
        popup(ScreenPos);
}
