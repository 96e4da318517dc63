// The program's own controls stop the exceptions of their handlers in their Qt event
// overrides, so a failing handler is reported and the control goes on working.

#include "chart3d/ZYL_Rot3D.h"
#include "common/Exceptions.h"
#include "components/ZYL_urllab.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/Application.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Collects what the application reports as failed. The callback captures this, so the destructor
// clears it before the fixture goes away.
struct ReportFixture : testing::Test {
    std::vector<std::string> Reported;
    ReportFixture()
    {
        Application->OnException = [this](const std::string& M) { Reported.push_back(M); };
    }
    ~ReportFixture() override { Application->OnException = nullptr; }
    std::vector<std::string> Reports()
    {
        // Queued events are delivered first, so reports still waiting among them are counted. The
        // list is handed over and left empty for the next call.
        QCoreApplication::sendPostedEvents();
        return std::exchange(Reported, {});
    }
};

// Two clicks must give two reports: the first failure may neither disable the label nor swallow
// the second.
TEST_F(ReportFixture, UrlLabelWithAnInvalidAddressReportsTheClick)
{
    TUrlLab Lab;
    Lab.SetName("Link");
    Lab.resize(50, 16);
    Lab.SetURL("readme.txt");
    QTest::mouseClick(&Lab, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&Lab, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string Message = "Component \"Link\": URL of URLLab is invalid";
    EXPECT_EQ(Reports(), (std::vector<std::string>{Message, Message}));
}

// Click, key, click: the third event shows that the control still works after two failures. The
// handlers throw different exception types, and both must arrive with their message.
TEST_F(ReportFixture, NumberControlReportsItsHandlersAndKeepsWorking)
{
    TNumIO2 Number(nullptr, nullptr);
    Number.resize(120, 24);
    Number.show();
    int Clicks = 0;
    Number.OnClick = [&](TObject*) {
        // Counted before the throw, so Clicks tells how often the handler was entered, not how
        // often it succeeded.
        ++Clicks;
        throw EZYLNumIO2Error("click failed");
    };
    Number.OnKeyPress = [](TObject*, char) { throw std::runtime_error("key failed"); };
    QTest::mouseClick(&Number, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&Number, Qt::Key_1);
    QTest::mouseClick(&Number, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"click failed", "key failed", "click failed"}));
    EXPECT_EQ(Clicks, 2);
}

TEST_F(ReportFixture, ChartReportsFailedRendersOfResizesAndDrags)
{
    TRot3D Chart(nullptr, nullptr);
    Chart.resize(200, 150);
    Chart.show();
    Chart.SetMouseAction(maRotate);
    int Renders = 0;
    // Set after the chart is shown, so renders made while showing it are not counted.
    Chart.OnDataRendered = [&](TObject*, TCanvas*&) {
        ++Renders;
        throw EZYLRot3DError("render failed");
    };
    Chart.resize(220, 160);
    // Delivers a resize event that is still queued, so its render happens before the drag begins.
    QCoreApplication::sendPostedEvents(&Chart, QEvent::Resize);
    QTest::mouseMove(&Chart, QPoint(50, 50));
    QTest::mousePress(&Chart, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&Chart, QPoint(70, 60));
    QTest::mouseRelease(&Chart, Qt::LeftButton, {}, QPoint(70, 60));
    const std::vector<std::string> Got = Reports();
    // How many renders a drag causes is left open. What counts is that there are at least two,
    // that each report carries the handler's message, and that reports and renders agree in
    // number, so no failure is lost or reported twice.
    ASSERT_GE(Got.size(), 2u) << "one for the resize, one for the drag";
    EXPECT_EQ(Got, std::vector<std::string>(Got.size(), "render failed"));
    EXPECT_EQ(static_cast<int>(Got.size()), Renders);
}

} // namespace
