// Mouse, focus and caret blinking of TNumIO2.

#include "common/Exceptions.h"
#include "common/PropertySetter.h"
#include "numio/QtInput.h"
#include "numio/ZYL_NumIO.h"
#include "platform/EventGuard.h"

#include <QMouseEvent>
#include <QTimerEvent>

#include <algorithm>

namespace {
constexpr int CaretBlinkMs = 500;
}

void TNumIO2::mousePressEvent(QMouseEvent* E)
{
    GuardedCall([&] {
        const int X = E->position().toPoint().x(), Y = E->position().toPoint().y();
        FFocusByKeyboard = false; // the mouse took over
        if (!FReadOnly)
            FCaretOn = true;
        if (InTextRow(Y)) {
            FCaretPos = XToCharIndex(X);
            FSelStart = FCaretPos;
            SetSelEnd(FCaretPos);
        }
        // The press only sets the value; OnChange follows at the release.
        if (InGauge(X, Y, 0)) {
            SetValue(GaugeValueAt(X));
            FGaugeDragging = true;
        }
        // One step per press, not clamped to the range (the warning colours show it).
        if (InButtons(X, Y))
            SpinStep(Y <= Layout().ButtonMiddle());
        if (OnMouseDown)
            OnMouseDown(this, MouseButtonOf(E->button()),
                        ShiftStateOf(E->modifiers(), E->buttons()), X, Y);
    });
}

void TNumIO2::SpinStep(bool Up)
{
    const double Cur = Value();
    SetValue(Up ? Cur + FButIncrem : Cur - FButIncrem);
    DoChange();
}

void TNumIO2::mouseMoveEvent(QMouseEvent* E)
{
    GuardedCall([&] {
        const int X = E->position().toPoint().x(), Y = E->position().toPoint().y();
        const TShiftState Shift = ShiftStateOf(E->modifiers(), E->buttons());
        if (E->buttons().testFlag(Qt::LeftButton)) {
            if (InTextRow(Y)) {
                const int I = XToCharIndex(X);
                if (FSelStart < I)
                    SetSelEnd(I);
                else
                    SetSelStart(I);
            }
            // One pixel of slack at either end, so a drag reaches both ends of the range.
            if (InGauge(X, Y, 1)) {
                const double V = GaugeValueAt(X);
                SetValue(V);
                FGaugeDragging = true;
                if (OnGaugeChange)
                    OnGaugeChange(this, Shift, V);
            }
        }
        if (OnMouseMove)
            OnMouseMove(this, Shift, X, Y);
    });
}

void TNumIO2::mouseReleaseEvent(QMouseEvent* E)
{
    GuardedCall([&] {
        if (E->button() == Qt::LeftButton && rect().contains(E->position().toPoint()))
            Click();
        if (FGaugeDragging) {
            FGaugeDragging = false;
            DoChange();
        }
    });
}

void TNumIO2::mouseDoubleClickEvent(QMouseEvent* E)
{
    GuardedCall([&] {
        if (OnDblClick)
            OnDblClick(this);
        // The second press of a double click acts as a press too.
        mousePressEvent(E);
    });
}

void TNumIO2::Click()
{
    setFocus(Qt::MouseFocusReason);
    if (!FReadOnly)
        RestartCaretBlink();
    if (OnClick)
        OnClick(this);
}

// A read-only control takes the focus without a caret: ReadOnly blocks the caret, and a
// blinking one would promise editing.
void TNumIO2::focusInEvent(QFocusEvent* E)
{
    GuardedCall([&] {
        FFocusByKeyboard =
            E->reason() == Qt::TabFocusReason || E->reason() == Qt::BacktabFocusReason;
        if (!FReadOnly)
            RestartCaretBlink();
        if (OnEnter)
            OnEnter(this);
        QWidget::focusInEvent(E);
    });
}

void TNumIO2::focusOutEvent(QFocusEvent* E)
{
    GuardedCall([&] {
        FFocusByKeyboard = false;
        if (OnExit)
            OnExit(this);
        Paint(); // the selection may hide now
        QWidget::focusOutEvent(E);
    });
}

// ---- caret ----

void TNumIO2::SetSelStart(int I)
{
    I = std::clamp(I, 0, static_cast<int>(Text().size()));
    FSelStart = FCaretPos = I;
    if (FSelEnd < I)
        FSelEnd = I;
    Paint();
}

void TNumIO2::SetSelEnd(int I)
{
    I = std::clamp(I, 0, static_cast<int>(Text().size()));
    FSelEnd = FCaretPos = I;
    if (I < FSelStart)
        FSelStart = I;
    Paint();
}

void TNumIO2::RestartCaretBlink()
{
    StopCaretTimer();
    FCaretOn = true;
    FTimerId = startTimer(CaretBlinkMs);
    if (FTimerId == 0)
        throw EZYLNumIO2Error(EZYLError::ComponentMessage(Name(), ": no timer available"));
    Paint();
}

void TNumIO2::StopCaretTimer()
{
    if (FTimerId != 0)
        killTimer(FTimerId);
    FTimerId = 0;
}

void TNumIO2::timerEvent(QTimerEvent* E)
{
    GuardedCall([&] {
        if (E->timerId() == FTimerId)
            CaretBlinkTick();
        else
            QWidget::timerEvent(E);
    });
}

// Blinks while focused; the first tick without the focus hides the caret and stops.
void TNumIO2::CaretBlinkTick()
{
    if (hasFocus()) {
        FCaretOn = !FCaretOn;
    } else {
        StopCaretTimer();
        FCaretOn = false;
    }
    Paint();
}

void TNumIO2::SetReadOnly(bool B)
{
    StoreIfChanged(FReadOnly, B, [this] {
        if (FReadOnly) {
            StopCaretTimer();
            FCaretOn = false;
        } else {
            RestartCaretBlink();
        }
        Paint();
    });
}
