#pragma once
// The chart fixture with colours of its own for the cube's parts and the names, viewed head-on.

#include "ChartFixture.h"

template <class TChart> class TRenderFixture : public TChartFixture<TChart> {
protected:
    TRenderFixture()
    {
        auto& Chart = this->Chart;
        Chart.SetColorCubeFaceLow(FaceLow);
        Chart.SetColorCubeFaceHigh(FaceHigh);
        Chart.SetColorCubeFrame(Frame);
        Chart.SetColorCubeHidLin(HidLin);
        TFont F = Chart.Font();
        F.Color = NameColor;
        Chart.SetFont(F);
        this->HeadOn();
        this->WorldIsModel();
    }
    // Only the items: no cube, axes or frame.
    void ItemsOnly()
    {
        this->Chart.SetBoundBoxStyle(bbNone);
        this->Chart.SetShowAxes(false);
        this->Chart.SetFrameStyle(fsNone);
    }

    static constexpr TColor FaceLow = RGBColor(100, 0, 200), FaceHigh = RGBColor(200, 40, 1);
    static constexpr TColor Frame = RGBColor(10, 20, 30), HidLin = RGBColor(150, 160, 170);
    static constexpr TColor NameColor = RGBColor(0, 90, 0), Background = clWhite;
    // Inside the head-on face, away from axes and edges.
    static constexpr int FaceX = TChartFixture<TChart>::CX - 40;
    static constexpr int FaceY = TChartFixture<TChart>::CY - 40;
};
