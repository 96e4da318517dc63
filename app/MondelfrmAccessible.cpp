/*
 * Supplies the factory through which Qt accessibility sees a TRot3D control as a QAccessibleWidget
 * with the Chart role.
 */
#include "app/MondelfrmAccessible.h"

#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* MakeChartAccessible(TRot3D* Chart)
{
    return new QAccessibleWidget(Chart, QAccessible::Chart);
}

} // namespace

void InstallChartAccessibility()
{
    InstallAccessibleFactory<TRot3D, MakeChartAccessible>();
}
