#pragma once
// What screen readers see of the main form's chart: a chart whose description says what the
// current stage of the walkthrough shows.

#include <QString>

#include <cstdint>

// Lets Qt's accessibility see the chart control as a chart; safe to call more than once.
void InstallChartAccessibility();

// A short description of the picture at Stage (0..5); at the last stage ShowPCs tells the
// principal axes from the Cartesian ones.
QString StageDescription(std::uint8_t Stage, bool ShowPCs);
