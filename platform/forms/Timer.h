#pragma once
// A message-driven timer: fires OnTimer every Interval milliseconds while it is enabled, has an
// interval and a handler, on the thread of the user interface.

#include "platform/Component.h"

#include <QObject>

class TTimer : public QObject, public TComponent {
    Q_OBJECT

public:
    explicit TTimer(TComponent* AOwner);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int Interval() const { return FInterval; }
    void SetInterval(int Value);
    TNotifyEvent OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

protected:
    void timerEvent(QTimerEvent* Event) override;

private:
    void UpdateTimer();

    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
    int FTimerId = 0;
};
