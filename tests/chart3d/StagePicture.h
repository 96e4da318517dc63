#pragma once
// Pictures like the walkthrough's: the chart set up with the main form's design-time values
// and filled with a crescent cloud of 200 points and its principal axes. Shared by the picture
// test and the benchmarks.

#include "chart3d/Rot3DChart.h"

#include <array>
#include <cmath>
#include <memory>
#include <random>

namespace StagePicture {

using TVec = std::array<double, 3>;

inline void SetUpLikeWalkthrough(TRot3DChart& C, int Width, int Height)
{
    C.SetClientSize(Width, Height);
    TFont F;
    F.Name = "Arial";
    F.Color = clBlack;
    F.SetHeight(-23);
    C.SetFont(F);
    C.SetCentX(Width / 2);
    C.SetCentY(Height / 2);
    C.SetColorChart(16777197);
    C.SetColorScheme(csBWG);
    C.SetColorCubeFaceLow(13684944);
    C.SetIsoMetric(true);
    C.SetAutoOrigin(false);
    C.SetFrameStyle(fsRaised);
    C.SetBoundBoxSize(1000);
    C.SetTextMarkSize(14);
    C.SetOriginX(5);
    C.SetOriginY(5);
    C.SetOriginZ(1);
    C.SetViewAngles(110, 170, 60);
    C.SetAutoScale(false);
    C.SetScaleFactors(2.5, 2.5, 2.5);
}

// The view after the spin timer's first tick: one face is seen exactly edge-on.
inline void Spin(TRot3DChart& C)
{
    C.SetViewAngles(470, 530, 90);
}

struct TCloud {
    std::array<TVec, 200> Points;
    std::array<TVec, 3> Axes; // unit principal axes, by decreasing variance
};

inline TVec Times(const std::array<TVec, 3>& M, const TVec& V)
{
    TVec R{};
    for (int I = 0; I < 3; ++I)
        R[I] = M[I][0] * V[0] + M[I][1] * V[1] + M[I][2] * V[2];
    return R;
}

inline TVec Unit(TVec V)
{
    const double N = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
    return {V[0] / N, V[1] / N, V[2] / N};
}

inline double Dot(const TVec& A, const TVec& B)
{
    return A[0] * B[0] + A[1] * B[1] + A[2] * B[2];
}

// The crescent of the walkthrough; the axes by power iteration on the covariance, which is
// plenty for a picture.
inline TCloud MakeCloud(unsigned Seed)
{
    TCloud C;
    std::mt19937 Gen(Seed);
    std::uniform_real_distribution<double> U(0, 1);
    TVec Mean{};
    for (TVec& P : C.Points) {
        const double R1 = U(Gen), R2 = U(Gen), R3 = U(Gen);
        const double X = R1 * 300 - 150;
        const double Y = R2 * 50 + 1.5 * X - 25;
        const double Z = R3 * 30 + std::pow(0.75 * X + 1.5 * Y, 2) / 1400 - 30;
        P = {X, Y, Z};
        for (int I = 0; I < 3; ++I)
            Mean[I] += P[I] / 200;
    }
    std::array<TVec, 3> Cov{};
    for (const TVec& P : C.Points)
        for (int I = 0; I < 3; ++I)
            for (int J = 0; J < 3; ++J)
                Cov[I][J] += (P[I] - Mean[I]) * (P[J] - Mean[J]) / 199;
    for (int K = 0; K < 2; ++K) {
        TVec V = Unit({1, 0.5 + K, 0.25});
        for (int It = 0; It < 500; ++It) {
            V = Times(Cov, V);
            for (int Prev = 0; Prev < K; ++Prev) {
                const double D = Dot(V, C.Axes[Prev]);
                for (int I = 0; I < 3; ++I)
                    V[I] -= D * C.Axes[Prev][I];
            }
            V = Unit(V);
        }
        C.Axes[K] = V;
    }
    const TVec& A = C.Axes[0];
    const TVec& B = C.Axes[1];
    C.Axes[2] = {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
    return C;
}

// Stage 0: points; 1: Cartesian axes; 2..4: one to three principal axes.
inline void FillStage(TRot3DChart& C, const TCloud& Cloud, int Stage)
{
    C.Clear();
    C.SetShowAxes(Stage != 0);
    C.SetDataColor(clBlue);
    for (const TVec& P : Cloud.Points)
        C.MarkAt(P[0], P[1], P[2], 10);
    constexpr TColor AxisColor[3] = {clRed, clGreen, clBlue};
    for (int K = 0; K + 2 <= Stage && K < 3; ++K) {
        const TVec& E = Cloud.Axes[K];
        if (K == 0)
            C.SetShowAxes(false);
        C.SetDataColor(AxisColor[K]);
        const double From = K == 0 ? -320 : 0;
        C.MoveTo(From * E[0], From * E[1], From * E[2]);
        C.DrawTo(320 * E[0], 320 * E[1], 320 * E[2]);
        C.MarkAt(360 * E[0], 360 * E[1], 360 * E[2], static_cast<std::uint8_t>(201 + K));
    }
    C.BuildDisplayList();
}

// A legend of the variance shares in the top-left corner, drawn over the chart as the
// walkthrough draws its own.
inline void AddLegend(TRot3DChart& C)
{
    auto Stamps = std::make_shared<TTextStamps>();
    C.OnDataRendered = [Stamps](TObject*, TCanvas*& Canvas) {
        const TFont ChartFont = Canvas->Font;
        Canvas->Font.Name = "Arial";
        Canvas->Font.SetHeight(-15);
        Canvas->Font.Style = fsBold;
        constexpr TColor Colors[3] = {clRed, clGreen, clBlue};
        const char* Lines[3] = {"1: 92.1 %", "2: 7.6 %", "3: 0.2 %"};
        int Y = 10;
        for (int K = 0; K < 3; ++K) {
            Canvas->Font.Color = Colors[K];
            Y += Stamps->At(*Canvas, 12, Y, Lines[K]);
        }
        Canvas->Font = ChartFont;
    };
}

} // namespace StagePicture
