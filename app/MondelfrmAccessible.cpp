#include "app/MondelfrmAccessible.h"

#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/AccessibleFactory.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <array>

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

QString StageDescription(std::uint8_t Stage, bool ShowPCs)
{
    static const std::array<QString, 6> Texts = {
        QStringLiteral("Stage 1 of 6: a cloud of 200 points in a cube, without axes."),
        QStringLiteral("Stage 2 of 6: the points with the Cartesian axes X, Y and Z."),
        QStringLiteral("Stage 3 of 6: the points with the first principal axis, in red."),
        QStringLiteral("Stage 4 of 6: the points with the first two principal axes, red and "
                       "green."),
        QStringLiteral("Stage 5 of 6: the points with all three principal axes, red, green "
                       "and blue."),
        QStringLiteral("Stage 6 of 6, compare: the points with the three principal axes."),
    };
    if (Stage == 5 && !ShowPCs)
        return QStringLiteral("Stage 6 of 6, compare: the points with the Cartesian axes X, Y "
                              "and Z.");
    return Texts[std::min<std::size_t>(Stage, Texts.size() - 1)];
}
