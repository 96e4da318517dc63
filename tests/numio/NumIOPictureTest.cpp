// Writes numio-states.png (in the working directory) with the control in its states, scaled
// up, for a look by eye: normal, out of range, disabled, with a selection, and variants.

#include "NumIOFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace NumIOTest;

TEST(NumIOPicture, WritesAPictureOfItsStates)
{
    const std::vector<std::function<void(TNumIO2&)>> States = {
        [](TNumIO2&) {},                         // the zoom control as the form has it
        [](TNumIO2& N) { N.SetValue(2.5); },     // out of range
        [](TNumIO2& N) { N.setEnabled(false); }, // disabled
        [](TNumIO2& N) {                         // a selection, shown without the focus
            N.SetHideSelection(false);
            N.SetSelStart(1);
            N.SetSelEnd(3);
        },
        [](TNumIO2& N) { // no range: full bar; other frames and a right caption
            N.SetRangeLow(2);
            N.SetFrameStyle(fsRaised);
            N.SetGaugeFrameStyle(fsSimple);
            N.SetLeftText("Zoom");
            N.SetLeftTextAlignment(taLeftJustify);
            N.SetRightText("x");
        },
    };
    constexpr int Scale = 4, Gap = 6;
    QImage Sheet(155 * Scale, int(States.size()) * (35 + Gap) * Scale, QImage::Format_RGB32);
    Sheet.fill(Qt::darkCyan);
    QPainter P(&Sheet);
    for (std::size_t I = 0; I < States.size(); ++I) {
        TNumIO2 N;
        SetUpZoom(N);
        States[I](N);
        const QImage Frame = N.Render();
        P.drawImage(0, int(I) * (35 + Gap) * Scale,
                    Frame.scaled(Frame.width() * Scale, Frame.height() * Scale));
    }
    P.end();
    ASSERT_TRUE(Sheet.save(QStringLiteral("numio-states.png")));
}

} // namespace
