// What the user waits for while the chart is on screen, each beside a floor from the same run,
// with the event loop running and every picture copied to its window:
// - the walkthrough's stage picture (cube, axes, 200 points, three principal axes) in a window
//   of the main form's chart size, against filling a bitmap and repainting a widget that shows
//   it: at most 2.5x;
// - one mouse-move rotation step (a move with the button held, handled and repainted) with 200
//   to 1,000,000 points, against a minimal widget that repaints a precomputed image of the same
//   size on each move: at most 1.5x with 200 points under X;
// - with 1,000,000 points, the same step against projecting the chart's points with its matrix
//   and writing each mark's 8 pixels: at most 3x.
// The offscreen platform is used unless QT_QPA_PLATFORM names another; frame_bench_x11.py runs
// this program under its own Xvfb and window manager.

#include "bench/support/FloorReporter.h"
#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/QtTextEngine.h"
#include "tests/chart3d/StagePicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <random>
#include <span>
#include <string>

namespace {

constexpr int W = 570, H = 450;
constexpr TColor ChartColor = 16777197;

// The least a widget does to show a picture: no background erase, one image drawn. The image
// is the caller's, which may draw into it between repaints.
class TImageWidget : public QWidget {
public:
    explicit TImageWidget(const QImage& Image) : FImage(Image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(FImage.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.drawImage(0, 0, FImage);
    }
    void mouseMoveEvent(QMouseEvent*) override { repaint(); }

private:
    const QImage& FImage;
};

// Shows W on screen and waits until the platform has exposed it, so repaints reach the window.
void ShowExposed(QWidget& Widget)
{
    Widget.show();
    QElapsedTimer Clock;
    Clock.start();
    while (!(Widget.windowHandle() && Widget.windowHandle()->isExposed()) && Clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}

// The stage picture's chart, or the same chart with Points random marks instead of the cloud.
void FillChart(TRot3D& Chart, int Points)
{
    StagePicture::SetUpLikeWalkthrough(Chart, W, H);
    Chart.SetMouseAction(maRotate);
    if (Points == 200) {
        StagePicture::FillStage(Chart, StagePicture::MakeCloud(2024), 4);
        StagePicture::AddLegend(Chart);
        Chart.SetShowAxes(true);
        return;
    }
    Chart.SetAllocSize(Points);
    Chart.Clear();
    Chart.SetDataColor(clBlue);
    std::mt19937 Gen(7);
    std::uniform_real_distribution<double> U(-150, 150);
    for (int I = 0; I < Points; ++I)
        Chart.MarkAt(U(Gen), U(Gen), U(Gen), 10);
    Chart.BuildDisplayList();
}

void SendMove(QWidget& Widget, int X, Qt::MouseButtons Buttons)
{
    const QPointF Pos(X, H / 2);
    QMouseEvent Move(QEvent::MouseMove, Pos, Widget.mapToGlobal(Pos), Qt::NoButton, Buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Move);
}

// Moves with the left button held over a range of positions, so every step shows a new view;
// the events waiting afterwards (the platform's own) are handled as the loop would.
void DragSteps(benchmark::State& State, QWidget& Widget)
{
    SendMove(Widget, 100, Qt::NoButton); // the reference of the drag
    int X = 100;
    for (auto _ : State) {
        X = X == 300 ? 100 : X + 1;
        SendMove(Widget, X, Qt::LeftButton);
        QApplication::processEvents();
    }
}

void Floor_FillAndCopy(benchmark::State& State)
{
    TBitmap Bitmap(W, H);
    const QImage Shown = AsQImage(Bitmap.Image()); // the bitmap's own pixels, as they are drawn
    TImageWidget Window(Shown);
    ShowExposed(Window);
    for (auto _ : State) {
        Bitmap.Canvas().Brush.Color = ChartColor;
        Bitmap.Canvas().FillRect({0, 0, W, H});
        Window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(Floor_FillAndCopy)->Unit(benchmark::kMicrosecond);

void Stage_Paint(benchmark::State& State)
{
    TRot3D Chart;
    FillChart(Chart, 200);
    ShowExposed(Chart);
    TBitmap Sheet(1, 1);
    for (auto _ : State) {
        // From scratch and copied whole, as a new stage's picture is: the walkthrough clears
        // the chart first, so it no longer knows what its bitmap holds. Clearing a one-pixel
        // sheet instead costs nothing.
        Chart.ClearBitmap(Sheet.Canvas());
        Chart.Paint();
        QApplication::processEvents();
    }
}
BENCHMARK(Stage_Paint)->Unit(benchmark::kMicrosecond);

void Floor_MoveRepaint(benchmark::State& State)
{
    TRot3D Chart;
    FillChart(Chart, 200);
    Chart.RenderBitmap();
    const QImage Picture = AsQImage(Chart.Bitmap().Image()).copy();
    TImageWidget Window(Picture);
    ShowExposed(Window);
    DragSteps(State, Window);
}
BENCHMARK(Floor_MoveRepaint)->Unit(benchmark::kMicrosecond);

void MoveStep(benchmark::State& State)
{
    TRot3D Chart;
    FillChart(Chart, static_cast<int>(State.range(0)));
    ShowExposed(Chart);
    DragSteps(State, Chart);
}
BENCHMARK(MoveStep)->Arg(200)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The chart's own display list projected with its matrix and stamped as the 3x3 ring, with no
// clipping (the points stay well inside the bitmap) and nothing else drawn.
void ProjectAndStamp(const TRot3DDisplayList& D, const TProjection& P, QImage& Image)
{
    auto* Bits = reinterpret_cast<std::uint32_t*>(Image.bits());
    const qsizetype Stride = Image.bytesPerLine() / 4;
    const std::span<const std::int32_t> X(D.FDispX.data(), std::size_t(D.FDispLen));
    const std::int32_t *Y = D.FDispY.data(), *Z = D.FDispZ.data();
    for (std::size_t I = 0; I < X.size(); ++I) {
        const TPoint Pt = P.Project(X[I], Y[I], Z[I]);
        std::uint32_t* Row = Bits + (Pt.Y - 1) * Stride + Pt.X - 1;
        Row[0] = Row[1] = Row[2] = 0xFF0000FF;
        Row[Stride] = Row[Stride + 2] = 0xFF0000FF;
        Row[2 * Stride] = Row[2 * Stride + 1] = Row[2 * Stride + 2] = 0xFF0000FF;
    }
}

void Floor_ProjectAndStamp(benchmark::State& State)
{
    TRot3D Chart;
    FillChart(Chart, static_cast<int>(State.range(0)));
    QImage Image(W, H, QImage::Format_RGB32);
    for (auto _ : State) {
        ProjectAndStamp(Chart.DisplayList(), Chart.Projection(), Image);
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Floor_ProjectAndStamp)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const TQtTextEngine Text;
    TFloorReporter Reporter;
    Reporter.AddComparison("Stage_Paint", "Floor_FillAndCopy", 2.5);
    // The step's limit holds under a real X server, where the copy to the screen weighs as it
    // does for the user; offscreen the copy is a plain memory copy and the ratio is shown only.
    const bool OnX = QGuiApplication::platformName() == QLatin1String("xcb");
    Reporter.AddComparison("MoveStep/200", "Floor_MoveRepaint", OnX ? 1.5 : 0);
    for (const char* Points : {"10000", "100000", "1000000"})
        Reporter.AddComparison(std::string("MoveStep/") + Points, "Floor_MoveRepaint", 0);
    Reporter.AddComparison("MoveStep/1000000", "Floor_ProjectAndStamp/1000000", 3.0);
    int Result = 0;
    QTimer::singleShot(0, &App, [&] {
        Result = RunBenchmarks(argc, argv, Reporter);
        App.quit();
    });
    App.exec();
    return Result;
}
