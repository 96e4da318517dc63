#pragma once
// A context menu a control can name as its PopupMenu. A menu without items shows nothing.

#include "platform/Component.h"

#include <QMenu>

class TPopupMenu : public QMenu, public TComponent {
    Q_OBJECT

public:
    TPopupMenu(TComponent* AOwner, QWidget* Parent);

    // Shows the menu at the screen position; returns at once when it has no items.
    void Popup(QPoint ScreenPos);
};
