#pragma once
// The zoom control of the web page: the desktop's numeric control as the main form sets it up
// (read-only box with two decimals, spin buttons stepping by 0.1, a gauge over 0.2..2), drawn
// by a painter of its own because the desktop control paints inside its widget. The value is
// held in the number model the desktop control uses, so both show the same text.

#include "numio/NumberText.h"
#include "platform/gui/Canvas.h"

#include <string>

class TWebZoom {
public:
    static constexpr double Low = 0.2;
    static constexpr double High = 2;
    static constexpr double Step = 0.1;

    enum class TPart { None, Up, Down, Gauge };

    TWebZoom();

    double Value() const { return FNumber.Value(); }
    const std::string& Text() const { return FNumber.Text(); }
    // Stores V, a value outside the range as its nearest end (NaN as the low one), as the main
    // form writes the limits back into its control.
    void SetValue(double V);
    // One spin button's step from the value shown.
    void Spin(bool Up) { SetValue(Value() + (Up ? Step : -Step)); }

    // What lies under (X, Y), in the control's own pixels; a drag along the gauge may stray
    // one pixel past either end.
    TPart PartAt(int X, int Y, int GaugeSlack = 0) const;
    // The value the gauge gives at X, within the range.
    double GaugeValueAt(int X) const;

    // Draws the control with its top-left corner at (Left, Top); Caption stands left of the box.
    void Paint(TCanvas& Canvas, int Left, int Top, const std::string& Caption) const;

private:
    TNumberText FNumber;
};
