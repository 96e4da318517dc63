#pragma once
// A shown chart the size of the walkthrough's, viewed head-on (identity matrix), with world
// coordinates taken as model coordinates, and a count of its paints.

#include "chart3d/ZYL_Rot3D.h"

#include <QImage>

#include <gtest/gtest.h>

class Rot3DFixture : public ::testing::Test {
protected:
    static constexpr int W = 570, H = 450, CX = 285, CY = 225;
    // The cube of edge 800 at magnification 0.8 spans 800 * 1000 / 5000 = 160 pixels.
    static constexpr int Half = 80;

    Rot3DFixture()
    {
        Chart.SetName("Rot3D1");
        Chart.resize(W, H);
        Chart.SetCentX(CX);
        Chart.SetCentY(CY);
        Chart.OnDataRendered = [this](TObject*, TCanvas*&) { ++Paints; };
        // On screen, as on the program's form: every setter renders at once.
        Chart.show();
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

    TRot3D Chart;
    int Paints = 0;
};
