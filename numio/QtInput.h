#pragma once
// Qt's input events in the control's terms: virtual key codes (VirtualKeys.h) and shift states.

#include "numio/NumIOTypes.h"

#include <Qt>

class QKeyEvent;

struct TVirtualKey {
    int Code = 0; // 0: a key the control has no use for
    // The key's character needs Shift on the layout the code stands for ('$' is Shift+4).
    bool ImpliesShift = false;
};

TVirtualKey VirtualKeyOf(const QKeyEvent& E);

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = {});
TMouseButton MouseButtonOf(Qt::MouseButton Button);
