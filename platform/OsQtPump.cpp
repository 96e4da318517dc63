#include "platform/OsQtPump.h"

#include "platform/EventGuard.h"
#include "platform/OsServices.h"

#include <QSocketNotifier>

void InstallOsMessagePump(QObject* Parent)
{
    static bool Installed = false;
    const int Fd = os::MessageNotifyFd();
    if (Installed || Fd < 0)
        return;
    Installed = true;
    auto* Notifier = new QSocketNotifier(Fd, QSocketNotifier::Read, Parent);
    QObject::connect(Notifier, &QSocketNotifier::activated,
                     [] { GuardedCall(os::ProcessPendingMessages); });
}
