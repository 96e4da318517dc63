/*
 * Translates Qt key, modifier and mouse button values into the control's own codes. The functions
 * keep no state and only look at their arguments. A key's code is meant to be passed on to
 * CharOfVirtualKey, so keys are grouped here by the character they should type there.
 */
#include "numio/QtInput.h"

#include "numio/VirtualKeys.h"

#include <QKeyEvent>

TVirtualKey VirtualKeyOf(const QKeyEvent& E)
{
    const int K = E.key();
    // The keypad flag separates keys that Qt reports with the same key value: '7' is 55 from the
    // main block and 103 from the keypad.
    const bool Keypad = E.modifiers().testFlag(Qt::KeypadModifier);
    if (K >= Qt::Key_0 && K <= Qt::Key_9)
        return {Keypad ? vk::Numpad0 + (K - Qt::Key_0) : '0' + (K - Qt::Key_0)};
    // All letters get a code, though only A to F type a character.
    if (K >= Qt::Key_A && K <= Qt::Key_Z)
        return {'A' + (K - Qt::Key_A)};
    switch (K) {
    case Qt::Key_Backspace:
        return {vk::Back};
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab; both become Tab, and the direction has to come from the
    // shift state.
    case Qt::Key_Backtab:
        return {vk::Tab};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {vk::Return};
    case Qt::Key_Shift:
        return {vk::Shift};
    case Qt::Key_Control:
        return {vk::Control};
    case Qt::Key_Escape:
        return {vk::Escape};
    case Qt::Key_End:
        return {vk::End};
    case Qt::Key_Home:
        return {vk::Home};
    case Qt::Key_Left:
        return {vk::Left};
    case Qt::Key_Up:
        return {vk::Up};
    case Qt::Key_Right:
        return {vk::Right};
    case Qt::Key_Down:
        return {vk::Down};
    case Qt::Key_Delete:
        return {vk::Delete};
    case Qt::Key_Plus:
    // Shifted and unshifted characters of one key share a code, so '=' types '+' just as '_' types
    // '-'.
    case Qt::Key_Equal:
        return {Keypad ? vk::Add : vk::OemPlus};
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return {Keypad ? vk::Subtract : vk::OemMinus};
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return {Keypad ? vk::Decimal : vk::OemComma};
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return {Keypad ? vk::Decimal : vk::OemPeriod};
    // Qt names the character of a shifted digit key; the prefixes map back to their digit.
    case Qt::Key_Dollar:
        // The digit alone would type '4', so the flag tells the caller to look the character up as
        // shifted: '4' with Shift gives '$'.
        return {'4', true};
    case Qt::Key_Percent:
        return {'5', true};
    case Qt::Key_Ampersand:
        return {'6', true};
    default:
        return {};
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    TShiftState S = 0;
    if (Modifiers.testFlag(Qt::ShiftModifier))
        S |= ssShift;
    if (Modifiers.testFlag(Qt::AltModifier))
        S |= ssAlt;
    if (Modifiers.testFlag(Qt::ControlModifier))
        S |= ssCtrl;
    if (Buttons.testFlag(Qt::LeftButton))
        S |= ssLeft;
    if (Buttons.testFlag(Qt::RightButton))
        S |= ssRight;
    if (Buttons.testFlag(Qt::MiddleButton))
        S |= ssMiddle;
    return S;
}

TMouseButton MouseButtonOf(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Any other button, and Qt::NoButton as in move events, counts as the left one.
    default:
        return mbLeft;
    }
}
