/*
 * Presents the label to Qt's accessibility as a link. Text and state are read from the label at
 * each request, so nothing here has to be updated when the caption or URL changes. The press
 * action runs the same Click as the mouse does.
 */
#include "components/UrlLabAccessible.h"

#include "components/ZYL_urllab.h"
#include "platform/EventGuard.h"
#include "platform/gui/AccessibleFactory.h"
#include "platform/gui/CodePage.h"

#include <QAccessibleWidget>

namespace {

class TUrlLabAccessible : public QAccessibleWidget {
public:
    explicit TUrlLabAccessible(TUrlLab* Label)
        : QAccessibleWidget(Label, QAccessible::Link), FLabel(Label)
    {}

    QString text(QAccessible::Text Kind) const override
    {
        // A name set explicitly on the widget wins: the test then fails and the base class
        // answers.
        if (Kind == QAccessible::Name && FLabel->accessibleName().isEmpty())
            return FromCp1252(FLabel->Caption());
        if (Kind == QAccessible::Value)
            return FromCp1252(FLabel->URL());
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State S = QAccessibleWidget::state();
        S.linked = true;
        return S;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override
    {
        // Click throws when the URL cannot be started, so it runs inside GuardedCall, as in the
        // widget's own mouse handler.
        if (Name == pressAction())
            GuardedCall([this] { FLabel->Click(); });
    }

private:
    TUrlLab* FLabel;
};

QAccessibleInterface* MakeUrlLabAccessible(TUrlLab* Label)
{
    return new TUrlLabAccessible(Label);
}

} // namespace

void InstallUrlLabAccessibility()
{
    InstallAccessibleFactory<TUrlLab, MakeUrlLabAccessible>();
}
