#pragma once
// Lets a Qt event loop deliver the messages of this process's message windows: on platforms
// whose messages need a descriptor watched (POSIX), a QSocketNotifier on os::MessageNotifyFd()
// calls os::ProcessPendingMessages(); elsewhere Qt's loop already dispatches them.

#include <QObject>

// Installs the watcher once, as a child of Parent (typically the application object).
void InstallOsMessagePump(QObject* Parent);
