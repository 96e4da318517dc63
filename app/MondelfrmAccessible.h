#pragma once
// What screen readers see of the main form's chart: a chart whose description says what the
// current stage of the walkthrough shows (StageDescription in Walkthrough.h).

// Lets Qt's accessibility see the chart control as a chart; safe to call more than once.
void InstallChartAccessibility();
