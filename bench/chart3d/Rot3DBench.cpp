// Painting and building of the 3-D chart against floors measured in the same run:
// - a walkthrough picture (Paint_Stage4) against filling its bitmap and copying it once
//   (Floor_FillAndCopy); at most 3x;
// - Paint with N marks of code 10 against projecting each point with the integer matrix and
//   writing its 8 pixels (Floor_ProjectMarks); at most 3x per mark;
// - BuildDisplayList's scaling of 1,000,000 items of 20 colours, per item.
// The chart is shown (on the offscreen platform unless QT_QPA_PLATFORM names another), so
// Paint includes its copy to the window.

#include "bench/support/FloorReporter.h"
#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/QtTextEngine.h"
#include "tests/chart3d/StagePicture.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int W = 570, H = 450;

void PerItem(benchmark::State& State, std::int64_t Items)
{
    State.counters["per_item"] = benchmark::Counter(
        double(Items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Floor_FillAndCopy(benchmark::State& State)
{
    TBitmap Bitmap(W, H);
    QImage Window(W, H, QImage::Format_RGB32);
    for (auto _ : State) {
        Bitmap.Canvas().Brush.Color = 16777197;
        Bitmap.Canvas().FillRect({0, 0, W, H});
        QPainter P(&Window);
        P.drawImage(0, 0, AsQImage(Bitmap.Image()));
        benchmark::DoNotOptimize(Window.constBits());
    }
}
BENCHMARK(Floor_FillAndCopy)->Unit(benchmark::kMicrosecond);

void Paint_Stage4(benchmark::State& State)
{
    TRot3D Chart;
    StagePicture::SetUpLikeWalkthrough(Chart, W, H);
    StagePicture::FillStage(Chart, StagePicture::MakeCloud(2024), 4);
    Chart.SetShowAxes(true); // the Cartesian axes and their names as well
    Chart.show();
    for (auto _ : State)
        Chart.Paint();
}
BENCHMARK(Paint_Stage4)->Unit(benchmark::kMicrosecond);

// Model points spread over the cube (edge 1000 at magnification 0.8, about 200 pixels).
std::vector<TModelPoint> CloudPoints(int N)
{
    std::mt19937 Gen(11);
    std::uniform_int_distribution<int> U(-500, 500);
    std::vector<TModelPoint> P(static_cast<std::size_t>(N));
    for (TModelPoint& M : P)
        M = {U(Gen), U(Gen), U(Gen)};
    return P;
}

void Floor_ProjectMarks(benchmark::State& State)
{
    const int N = static_cast<int>(State.range(0));
    const std::vector<TModelPoint> Points = CloudPoints(N);
    const TRotMatrix M = RotMatrixTwoAngles(110, 60, adLeftHanded);
    // Read at run time, as the chart's divisor is: no division by a known constant.
    volatile int Divisor = 5000;
    const int D = Divisor, CX = W / 2, CY = H / 2;
    QImage Image(W, H, QImage::Format_RGB32);
    auto* Bits = reinterpret_cast<std::uint32_t*>(Image.bits());
    const int Stride = Image.bytesPerLine() / 4;
    for (auto _ : State) {
        for (const TModelPoint& P : Points) {
            const int X = CX + (M[0][0] * P.X + M[0][1] * P.Y + M[0][2] * P.Z) / D;
            const int Y = CY + (M[1][0] * P.X + M[1][1] * P.Y + M[1][2] * P.Z) / D;
            if (X < 1 || Y < 1 || X >= W - 1 || Y >= H - 1)
                continue;
            std::uint32_t* Row = Bits + (Y - 1) * Stride + X - 1;
            Row[0] = Row[1] = Row[2] = 0xFF0000FF;
            Row[Stride] = Row[Stride + 2] = 0xFF0000FF;
            Row[2 * Stride] = Row[2 * Stride + 1] = Row[2 * Stride + 2] = 0xFF0000FF;
        }
        benchmark::DoNotOptimize(Bits);
        benchmark::ClobberMemory();
    }
    PerItem(State, N);
}
BENCHMARK(Floor_ProjectMarks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Paint_Marks(benchmark::State& State)
{
    const int N = static_cast<int>(State.range(0));
    TRot3D Chart;
    Chart.resize(W, H);
    Chart.SetCentX(W / 2);
    Chart.SetCentY(H / 2);
    Chart.SetViewAngles(110, 170, 60);
    Chart.SetAutoOrigin(false);
    Chart.SetAutoScale(false);
    Chart.SetAllocSize(1000000);
    Chart.SetDataColor(clBlue);
    for (const TModelPoint& P : CloudPoints(N))
        Chart.MarkAt(P.X, P.Y, P.Z, 10);
    Chart.BuildDisplayList();
    Chart.show();
    for (auto _ : State)
        Chart.Paint();
    PerItem(State, N);
}
BENCHMARK(Paint_Marks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Build_TwentyColours(benchmark::State& State)
{
    constexpr int N = 1000000;
    std::mt19937 Gen(5);
    std::uniform_real_distribution<double> U(-3, 3);
    std::vector<TRot3DItem> Items(N);
    for (int I = 0; I < N; ++I)
        Items[I] = {U(Gen), U(Gen), U(Gen), RGBColor(7, 7, (I / 50) % 20), ikMark, 10};
    for (auto _ : State) {
        TRot3DScaling Scaling;
        Scaling.IsoMetric = true;
        TRot3DPalette Palette = InitialPalette();
        TRot3DDisplayList List;
        ScaleIntoDisplayList(Items, Scaling, Palette, List);
        benchmark::DoNotOptimize(List.FDispX.data());
    }
    PerItem(State, N);
}
BENCHMARK(Build_TwentyColours)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication App(argc, argv);
    const TQtTextEngine Text;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
