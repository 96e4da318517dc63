// A render that clears and reports only where the chart drew gives the same picture as one
// from scratch, and the window shows that picture after any drag.

#include "StagePicture.h"
#include "chart3d/ZYL_Rot3D.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/Raster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int W = 570, H = 450;

// The cloud comes from a fixed seed, so two charts set up here hold the same items and their
// pictures can be compared pixel by pixel.
void SetUpStage(TRot3DChart& C)
{
    StagePicture::SetUpLikeWalkthrough(C, W, H);
    StagePicture::FillStage(C, StagePicture::MakeCloud(2024), 4);
    C.SetShowAxes(true);
}

// Every pixel that differs between A and B lies inside one of Rects.
bool DiffersOnlyInside(const TImage& A, const TImage& B, const TRot3DChart::TChangedRects& Rects)
{
    // The loops run over A's size, so B must be at least as large; the caller compares only
    // bitmaps of equal size.
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.Row(Y)[X] != B.Row(Y)[X] &&
                std::none_of(Rects.begin(), Rects.end(),
                             [&](const TRect& R) { return R.Contains({X, Y}); }))
                return false;
    return true;
}

// Makes the chart's next render start from scratch: it no longer knows what its bitmap holds.
void Forget(TRot3DChart& C)
{
    // The canvas is cleared only for its effect on what the chart remembers, so one pixel is
    // enough.
    TBitmap Sheet(1, 1);
    C.ClearBitmap(Sheet.Canvas());
}

// Steps build on one another: each starts from the angles, mouse mode, size and handlers that the
// earlier ones left, so moving or removing one changes what the later ones test.
struct TStep {
    const char* Name;
    std::function<void(TRot3DChart&)> Apply;
    bool Partial; // the step's render changes less than the whole bitmap
};

} // namespace

TEST(PartialRepaint, EveryRenderIsTheWholeRenderAndChangesOnlyWhatItReports)
{
    // X and Y are captured by value because the returned function runs after this call has ended.
    const auto Drag = [](int X, int Y) {
        return [X, Y](TRot3DChart& C) { C.MouseMove(TMouseButtons::Left, X, Y); };
    };
    const TStep Steps[] = {
        {"drag start", [](TRot3DChart& C) { C.MouseMove(TMouseButtons::None, 100, 200); }, true},
        {"rotate", Drag(140, 210), true},
        {"rotate further", Drag(260, 90), true},
        {"zoom in",
         [](TRot3DChart& C) {
             // The move without a button sets the reference of the drag. Going up 390 of 450
             // pixels adds 4.9 * 390 / 450, more than 4, to the magnification, which stops at 5.
             C.SetMouseAction(maZoom);
             C.MouseMove(TMouseButtons::None, 200, 400);
             C.MouseMove(TMouseButtons::Left, 200, 10);
         },
         false},
        {"pan half out",
         [](TRot3DChart& C) {
             // With (0, 0) as the reference the drag shifts the centre by (500, 400), and the next
             // step's drag to (0, 0) puts it back.
             C.SetMouseAction(maPan);
             C.MouseMove(TMouseButtons::None, 0, 0);
             C.MouseMove(TMouseButtons::Left, 500, 400);
         },
         false},
        {"pan back", Drag(0, 0), false},
        {"zoom out",
         [](TRot3DChart& C) {
             // Panning is still on here, so rotation must be chosen again. The reference (100,
             // 100) also serves the later rotate steps, which make no move without a button
             // themselves.
             C.SetMagnification(0.4);
             C.SetMouseAction(maRotate);
             C.MouseMove(TMouseButtons::None, 100, 100);
             C.MouseMove(TMouseButtons::Left, 120, 100);
         },
         false}, // from all the window, which the zoom filled
        {"new items", [](TRot3DChart& C) { StagePicture::FillStage(C, StagePicture::MakeCloud(7), 2); },
         false},
        {"no axes, no cube",
         [](TRot3DChart& C) { C.SetShowAxes(false), C.SetBoundBoxStyle(bbNone); },
         true},
        {"cube again", [](TRot3DChart& C) { C.SetBoundBoxStyle(bbFrame); }, true},
        {"background", [](TRot3DChart& C) { C.SetColorChart(clYellow); }, false},
        {"frame", [](TRot3DChart& C) { C.SetFrameStyle(fsSimple), C.SetColorFrame(clRed); }, false},
        {"rotate in the new look", Drag(90, 150), true},
        {"size", [](TRot3DChart& C) { C.SetClientSize(300, 200); }, false},
        {"owner drawing on top",
         [](TRot3DChart& C) {
             C.OnDataRendered = [](TObject*, TCanvas*& Canvas) {
                 Canvas->Brush.Style = bsSolid;
                 Canvas->FillRect({2, 2, 9, 9});
             };
         },
         true},
        {"owner drawing under",
         [](TRot3DChart& C) {
             C.OnBeforeRenderData = [](TObject*, TCanvas*& Canvas) {
                 Canvas->MoveTo(0, 190), Canvas->LineTo(299, 190);
             };
         },
         true},
        {"owner drawing gone",
         [](TRot3DChart& C) { C.OnDataRendered = nullptr, C.OnBeforeRenderData = nullptr; },
         true},
        {"another canvas handed on",
         [](TRot3DChart& C) {
             C.OnBeforeRenderData = [](TObject*, TCanvas*& Canvas) {
                 // Static, because the chart goes on drawing on this canvas after the handler has
                 // returned. Chart and Twin share it.
                 static TBitmap Elsewhere(50, 50);
                 Canvas = &Elsewhere.Canvas();
             };
         },
         false},
        {"and gone again", [](TRot3DChart& C) { C.OnBeforeRenderData = nullptr; }, false},
        {"rotate once more", Drag(60, 60), true},
    };
    // The twin renders every picture from scratch.
    TRot3DChart Chart, Twin;
    SetUpStage(Chart);
    SetUpStage(Twin);
    // The first render and its rectangles are taken out of the way here, so the first step reports
    // only its own changes.
    Chart.RenderBitmap();
    Chart.TakeChangedRects();
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.Name);
        const TImage Before = Chart.Bitmap().Image();
        Step.Apply(Chart);
        Step.Apply(Twin);
        // Only Twin forgets. Chart draws over what its bitmap already holds, so a leftover or a
        // missing piece shows up as a difference between the two.
        Chart.RenderBitmap();
        Forget(Twin);
        Twin.RenderBitmap();
        ASSERT_EQ(Chart.Bitmap().Image(), Twin.Bitmap().Image());
        const TRot3DChart::TChangedRects Changed = Chart.TakeChangedRects();
        if (Before.Width() == Chart.Bitmap().Width() && Before.Height() == Chart.Bitmap().Height()) {
            EXPECT_TRUE(DiffersOnlyInside(Before, Chart.Bitmap().Image(), Changed));
        }
        // A change of everything is reported as the full bitmap in the second place and two empty
        // rectangles. It is built anew for each step because the size may have changed.
        const TRot3DChart::TChangedRects Whole = {
            TRect{}, TRect{0, 0, Chart.Bitmap().Width(), Chart.Bitmap().Height()}, TRect{}};
        EXPECT_EQ(Step.Partial, Changed != Whole);
        EXPECT_EQ(Chart.TakeChangedRects(), TRot3DChart::TChangedRects{}); // taken
    }
}

// The same moves go to a real window and to a chart without one; what the screen shows must equal
// the second chart's render from scratch.
TEST(PartialRepaint, TheWindowShowsTheWholeRenderAfterADrag)
{
    TRot3D Chart;
    SetUpStage(Chart);
    // A legend in the corner, as the walkthrough draws one.
    Chart.OnDataRendered = [](TObject*, TCanvas*& Canvas) {
        Canvas->Brush.Style = bsSolid;
        Canvas->FillRect({10, 10, 80, 40});
    };
    Chart.SetMouseAction(maRotate);
    Chart.show();
    QElapsedTimer Clock;
    Clock.start();
    // Nothing can be grabbed before the window is exposed, and that needs events to be processed.
    // The wait gives up after five seconds.
    while (!(Chart.windowHandle() && Chart.windowHandle()->isExposed()) && Clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    TRot3DChart Twin;
    SetUpStage(Twin);
    Twin.OnDataRendered = Chart.OnDataRendered;
    // Qt's move event names no changed button, only those held; Twin gets the same move with the
    // button translated.
    const auto Move = [&](int X, int Y, Qt::MouseButtons Held) {
        QMouseEvent E(QEvent::MouseMove, QPointF(X, Y), Chart.mapToGlobal(QPointF(X, Y)),
                      Qt::NoButton, Held, Qt::NoModifier);
        QApplication::sendEvent(&Chart, &E);
        Twin.MouseMove(Held & Qt::LeftButton ? TMouseButtons::Left : TMouseButtons::None, X, Y);
    };
    // Far turns, so the picture sweeps over most of the window.
    Move(100, 225, Qt::NoButton);
    // X % 90 alternates between 20 and 65, so Y jumps between 245 and 290 while X runs from 110 to
    // 560: both angles change at each move.
    for (int X = 110; X <= 560; X += 45)
        Move(X, 225 + X % 90, Qt::LeftButton);
    // Repaints still waiting in the event queue must reach the window before it is grabbed.
    QApplication::processEvents();
    Forget(Twin);
    Twin.RenderBitmap();
    const QImage Shown = Chart.screen()->grabWindow(Chart.winId()).toImage();
    // QImage counts pictures of different formats as unequal, so the render takes on the format of
    // the grab first.
    const QImage Whole = AsQImage(Twin.Bitmap().Image()).convertToFormat(Shown.format());
    ASSERT_EQ(Shown.size(), Whole.size());
    EXPECT_TRUE(Shown == Whole);
}
