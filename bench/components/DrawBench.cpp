// The drawing base against floors measured in the same run:
// - 100,000 marks of code 10 (the 3x3 ring) at random positions on a 570x450 bitmap, against
//   writing the same 8 pixels per mark straight into the buffer: at most 3 times the floor;
// - filling the whole bitmap and drawing it onto another, against a memset plus a memcpy of
//   the same bytes: at most 1.5 times the floor;
// - filling the three faces of a cube, against writing their pixels row by row: at most 1.5
//   times the floor.

#include "bench/support/FloorReporter.h"
#include "components/ZYL_zylbase.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/RasterPolygon.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = 570, H = 450, Marks = 100000;

// Random mark centres one pixel inside the bitmap, so the floor needs no clipping.
const std::vector<TPoint>& Positions()
{
    static const std::vector<TPoint> P = [] {
        std::mt19937 Rng(42);
        std::uniform_int_distribution<int> X(1, W - 2), Y(1, H - 2);
        std::vector<TPoint> V(Marks);
        for (TPoint& Pt : V)
            Pt = {X(Rng), Y(Rng)};
        return V;
    }();
    return P;
}

void BM_Floor_Mark10(benchmark::State& State)
{
    QImage Image(W, H, QImage::Format_RGB32);
    auto* Bits = reinterpret_cast<std::uint32_t*>(Image.bits());
    const qsizetype Stride = Image.bytesPerLine() / 4;
    const std::uint32_t Ink = 0xFF000080;
    for (auto _ : State) {
        for (const TPoint& P : Positions()) {
            std::uint32_t* Row = Bits + (P.Y - 1) * Stride + P.X - 1;
            Row[0] = Row[1] = Row[2] = Ink;
            Row[Stride] = Row[Stride + 2] = Ink;
            Row[2 * Stride] = Row[2 * Stride + 1] = Row[2 * Stride + 2] = Ink;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_Mark10)->Unit(benchmark::kMillisecond);

void BM_DrawMark10(benchmark::State& State)
{
    TBitmap B(W, H);
    TCanvas& C = B.Canvas();
    C.Pen.Color = clNavy;
    for (auto _ : State) {
        for (const TPoint& P : Positions())
            DrawMark(C, 10, P.X, P.Y);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMark10)->Unit(benchmark::kMillisecond);

void BM_Floor_FillAndCopy(benchmark::State& State)
{
    const std::size_t Bytes = std::size_t(W) * H * 4;
    std::vector<std::uint8_t> From(Bytes), To(Bytes);
    for (auto _ : State) {
        std::memset(From.data(), 0xF0, Bytes);
        benchmark::ClobberMemory();
        std::memcpy(To.data(), From.data(), Bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_FillAndCopy)->Unit(benchmark::kMicrosecond);

// As a control clears its bitmap and copies it to the window: a rectangle with pen and brush
// in the background colour, then Draw.
void BM_FillAndDraw(benchmark::State& State)
{
    TBitmap From(W, H), To(W, H);
    TCanvas& C = From.Canvas();
    C.Pen.Color = C.Brush.Color = RGBColor(0xFF, 0xFF, 0xED);
    for (auto _ : State) {
        C.Rectangle(0, 0, W, H);
        benchmark::ClobberMemory();
        To.Canvas().Draw(0, 0, From);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillAndDraw)->Unit(benchmark::kMicrosecond);

// The three faces a cube shows from a corner, as the chart fills them: four-sided, meeting in
// the middle of a hexagon 360 pixels across.
const std::vector<std::vector<TPoint>>& CubeFaces()
{
    static const std::vector<std::vector<TPoint>> Faces = [] {
        const TPoint C{W / 2, H / 2};
        const TPoint P[6] = {{C.X + 156, C.Y - 90}, {C.X, C.Y - 180}, {C.X - 156, C.Y - 90},
                             {C.X - 156, C.Y + 90}, {C.X, C.Y + 180}, {C.X + 156, C.Y + 90}};
        return std::vector<std::vector<TPoint>>{
            {C, P[0], P[1], P[2]}, {C, P[2], P[3], P[4]}, {C, P[4], P[5], P[0]}};
    }();
    return Faces;
}

// Writing the faces' pixels, row by row, with the fastest fill there is.
void BM_Floor_CubeFaces(benchmark::State& State)
{
    struct TRun {
        int Y, Left, Right;
    };
    std::vector<TRun> Runs;
    for (const std::vector<TPoint>& Face : CubeFaces())
        Raster::FillPolygon(Face, {0, 0, W, H}, [&](int Y, int L, int R) {
            Runs.push_back({Y, L, R});
        });
    QImage Image(W, H, QImage::Format_RGB32);
    auto* Bits = reinterpret_cast<wchar_t*>(Image.bits());
    const qsizetype Stride = Image.bytesPerLine() / 4;
    for (auto _ : State) {
        for (const TRun& R : Runs)
            std::wmemset(Bits + R.Y * Stride + R.Left, wchar_t(0xFFE8E8E8),
                         std::size_t(R.Right - R.Left));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_CubeFaces)->Unit(benchmark::kMicrosecond);

void BM_CubeFaces(benchmark::State& State)
{
    TBitmap B(W, H);
    TCanvas& C = B.Canvas();
    C.Pen.Style = psClear;
    C.Brush.Color = RGBColor(0xE8, 0xE8, 0xE8);
    for (auto _ : State) {
        for (const std::vector<TPoint>& Face : CubeFaces())
            C.Polygon(Face);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CubeFaces)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int Argc, char** Argv)
{
    TFloorReporter Reporter;
    Reporter.AddComparison("BM_DrawMark10", "BM_Floor_Mark10", 3.0);
    Reporter.AddComparison("BM_FillAndDraw", "BM_Floor_FillAndCopy", 1.5);
    Reporter.AddComparison("BM_CubeFaces", "BM_Floor_CubeFaces", 1.5);
    return RunBenchmarks(Argc, Argv, Reporter);
}
