#pragma once
// Qt's accessibility asks installed factories for the interface of each object it meets. One
// factory per control class: it answers for TControl with the interface Make builds.

#include <QAccessible>
#include <QLatin1String>

// Installs the factory for TControl once, however often it is called.
template <class TControl, QAccessibleInterface* (*Make)(TControl*)> void InstallAccessibleFactory()
{
    static const bool Installed = [] {
        QAccessible::installFactory(
            [](const QString& ClassName, QObject* Object) -> QAccessibleInterface* {
                if (ClassName == QLatin1String(TControl::staticMetaObject.className()))
                    if (auto* Control = qobject_cast<TControl*>(Object))
                        return Make(Control);
                return nullptr;
            });
        return true;
    }();
    (void)Installed;
}
