/*
 * Adapts TNumIO2 to Qt's accessibility interfaces. Installation hands over a factory function that
 * builds an adapter for a given control. The adapter caches nothing and asks the control for its
 * value and range at each query; only setCurrentValue writes back.
 */
#include "numio/NumIOAccessible.h"

#include "numio/ZYL_NumIO.h"
#include "platform/gui/AccessibleFactory.h"
#include "platform/gui/CodePage.h"

#include <QAccessibleWidget>

namespace {

class TNumIOAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TNumIOAccessible(TNumIO2* Control)
        : QAccessibleWidget(Control, QAccessible::SpinBox), FControl(Control)
    {}

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // The value interface is a second base class, so the pointer must be cast to it before
        // becoming void*; a plain this could give Qt the address of the wrong subobject.
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name && FControl->accessibleName().isEmpty())
            return FromCp1252(FControl->LeftText());
        if (Kind == QAccessible::Value)
            return FromCp1252(FControl->Text());
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State S = QAccessibleWidget::state();
        // Keeps the flags the base class worked out and replaces only this one.
        S.readOnly = FControl->ReadOnly();
        return S;
    }

    QVariant currentValue() const override { return FControl->Value(); }
    // Assistive tools change the value only where the keyboard may.
    void setCurrentValue(const QVariant& Value) override
    {
        if (!FControl->ReadOnly())
            FControl->SetValue(Value.toDouble());
    }
    QVariant maximumValue() const override { return FControl->RangeHigh(); }
    QVariant minimumValue() const override { return FControl->RangeLow(); }
    QVariant minimumStepSize() const override { return FControl->ButIncrem(); }

private:
    // Borrowed: the adapter never deletes the control.
    TNumIO2* FControl;
};

QAccessibleInterface* MakeNumIOAccessible(TNumIO2* Control)
{
    // Qt's accessibility cache takes ownership of the interface a factory returns.
    return new TNumIOAccessible(Control);
}

} // namespace

void InstallNumIOAccessibility()
{
    InstallAccessibleFactory<TNumIO2, MakeNumIOAccessible>();
}
