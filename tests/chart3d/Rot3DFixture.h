#pragma once
// The chart fixture on the widget, shown.

#include "ChartFixture.h"
#include "chart3d/ZYL_Rot3D.h"

inline void SetChartSize(TRot3D& Chart, int Width, int Height)
{
    Chart.resize(Width, Height);
}

using Rot3DFixture = TChartFixture<TRot3D>;
