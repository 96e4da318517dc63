#pragma once
// A chart the size of the walkthrough's, viewed head-on (identity matrix), with world
// coordinates taken as model coordinates, and a count of its paints. TChart is the chart
// without a window or the widget around it (then shown, as on the program's form, so that every
// setter renders at once).

#include "chart3d/Rot3DChart.h"

#include <gtest/gtest.h>

template <class TChart> class TChartFixture : public ::testing::Test {
protected:
    static constexpr int W = 570, H = 450, CX = 285, CY = 225;
    // The cube of edge 800 at magnification 0.8 spans 800 * 1000 / 5000 = 160 pixels.
    static constexpr int Half = 80;

    TChartFixture()
    {
        Chart.SetName("Rot3D1");
        Chart.SetClientSize(W, H);
        Chart.SetCentX(CX);
        Chart.SetCentY(CY);
        Chart.OnDataRendered = [this](TObject*, TCanvas*&) { ++Paints; };
        Show(Chart);
        Paints = 0;
    }

    // Identity matrix: screen x = CX + x / 5, screen y = CY + y / 5, depth = z.
    void HeadOn() { Chart.SetViewAngles(0, 0, 0); }
    void WorldIsModel()
    {
        Chart.SetAutoOrigin(false);
        Chart.SetAutoScale(false);
    }

    TColor Pixel(int X, int Y) const { return Chart.Bitmap().Canvas().Pixel(X, Y); }
    // Number of pixels of Color in the square of radius R around (X, Y).
    int CountAround(int X, int Y, int R, TColor Color) const
    {
        int N = 0;
        for (int Y1 = Y - R; Y1 <= Y + R; ++Y1)
            for (int X1 = X - R; X1 <= X + R; ++X1)
                N += Pixel(X1, Y1) == Color;
        return N;
    }

    TChart Chart;
    int Paints = 0;

private:
    static void Show(TRot3DChart&) {}
    template <class TWidget> static void Show(TWidget& Widget) { Widget.show(); }
};

using ChartFixture = TChartFixture<TRot3DChart>;
