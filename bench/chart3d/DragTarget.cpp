// The window a real drag is measured on: "chart" shows the stage picture's chart (rotating with
// the left button), "floor" a minimal widget that repaints a precomputed image of the same size
// on each move. Every move with the button held is timed from the X server's time stamp of the
// event to the end of its repaint (milliseconds, the server's resolution) and from its arrival
// to the end of its repaint (microseconds); releasing the button prints the moves handled, the
// time they span and both medians, then quits. Run by drag_bench.py under Xvfb.

#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/QtTextEngine.h"
#include "tests/chart3d/StagePicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int W = 570, H = 450;

// The X server's clock (milliseconds of the monotonic clock, wrapping at 32 bits).
std::uint32_t ServerMilliseconds()
{
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return static_cast<std::uint32_t>(T.tv_sec * 1000 + T.tv_nsec / 1000000);
}

template <typename T> T Median(std::vector<T> Values)
{
    if (Values.empty())
        return -1;
    std::nth_element(Values.begin(), Values.begin() + std::ptrdiff_t(Values.size() / 2),
                     Values.end());
    return Values[Values.size() / 2];
}

class TMoveLog {
public:
    // Called as a move arrives.
    void Arrived() { FClock.start(); }
    // Called once the move is handled and its repaint done.
    void Handled(const QMouseEvent& Event)
    {
        if (!(Event.buttons() & Qt::LeftButton))
            return;
        FHandling.push_back(FClock.nsecsElapsed() / 1000);
        const std::uint32_t Now = ServerMilliseconds();
        if (FDelays.empty())
            FFirst = Now;
        FLast = Now;
        FDelays.push_back(
            static_cast<std::int32_t>(Now - static_cast<std::uint32_t>(Event.timestamp())));
    }
    void Report()
    {
        std::printf("moves %zu span_ms %u median_delay_ms %d median_handling_us %lld\n",
                    FDelays.size(), FLast - FFirst, Median(FDelays), Median(FHandling));
        std::fflush(stdout);
        QApplication::quit();
    }

private:
    QElapsedTimer FClock;
    std::vector<std::int32_t> FDelays;
    std::vector<qint64> FHandling;
    std::uint32_t FFirst = 0, FLast = 0;
};

class TChartTarget : public TRot3D {
public:
    TChartTarget()
    {
        StagePicture::SetUpLikeWalkthrough(*this, W, H);
        StagePicture::FillStage(*this, StagePicture::MakeCloud(2024), 4);
        StagePicture::AddLegend(*this);
        SetShowAxes(true);
        SetMouseAction(maRotate);
    }

protected:
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        FLog.Arrived();
        TRot3D::mouseMoveEvent(Event);
        FLog.Handled(*Event);
    }
    void mouseReleaseEvent(QMouseEvent*) override { FLog.Report(); }

private:
    TMoveLog FLog;
};

class TFloorTarget : public QWidget {
public:
    explicit TFloorTarget(const QImage& Image) : FImage(Image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        resize(W, H);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.drawImage(0, 0, FImage);
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        FLog.Arrived();
        if (Event->buttons() & Qt::LeftButton)
            repaint();
        FLog.Handled(*Event);
    }
    void mouseReleaseEvent(QMouseEvent*) override { FLog.Report(); }

private:
    QImage FImage;
    TMoveLog FLog;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const TQtTextEngine Text;
    const bool Floor = argc > 1 && qstrcmp(argv[1], "floor") == 0;
    TChartTarget Chart;
    Chart.RenderBitmap();
    TFloorTarget FloorWidget(AsQImage(Chart.Bitmap().Image()).copy());
    QWidget& Shown = Floor ? static_cast<QWidget&>(FloorWidget) : Chart;
    Shown.setWindowTitle(QStringLiteral("DragTarget"));
    Shown.show();
    return App.exec();
}
