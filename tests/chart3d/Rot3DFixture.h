#pragma once
// The chart fixture on the widget, shown.

#include "ChartFixture.h"
#include "chart3d/ZYL_Rot3D.h"

using Rot3DFixture = TChartFixture<TRot3D>;
