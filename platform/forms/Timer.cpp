/*
 * Keeps at most one Qt timer running: the setters go through UpdateTimer, which stops the old
 * timer before it starts another, and timerEvent passes its ticks to the handler.
 */
#include "platform/forms/Timer.h"

#include "platform/EventGuard.h"

#include <QTimerEvent>

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

void TTimer::SetEnabled(bool Value)
{
    if (Value != FEnabled) {
        FEnabled = Value;
        UpdateTimer();
    }
}

void TTimer::SetInterval(int Value)
{
    if (Value != FInterval) {
        FInterval = Value;
        UpdateTimer();
    }
}

// Unlike the other setters, this one restarts the interval even if the same handler is assigned
// again.
void TTimer::SetOnTimer(TNotifyEvent Value)
{
    FOnTimer = std::move(Value);
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (FTimerId != 0) {
        killTimer(FTimerId);
        FTimerId = 0;
    }
    if (FEnabled && FInterval > 0 && FOnTimer)
        FTimerId = startTimer(FInterval);
}

void TTimer::timerEvent(QTimerEvent* Event)
{
    // Copy: the handler may replace or clear the event (or disable the timer).
    if (Event->timerId() != FTimerId || !FOnTimer)
        return;
    const TNotifyEvent Handler = FOnTimer;
    GuardedCall([&] { Handler(this); });
}
