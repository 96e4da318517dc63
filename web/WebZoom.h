#pragma once
// The zoom control of the web page: the desktop's numeric control, drawn and hit by its own
// window-free core, set up as the main form sets up its zoom control (read-only box with two
// decimals, spin buttons stepping by 0.1, a gauge over 0.2..2).

#include "numio/NumIOCore.h"
#include "platform/gui/Canvas.h"

#include <string>
#include <string_view>

class TWebZoom : public TNumIO2Core {
public:
    static constexpr double Low = 0.2;
    static constexpr double High = 2;
    static constexpr double Step = 0.1;

    enum class TPart { None, Up, Down, Gauge };

    TWebZoom();

    // Stores V, a value outside the range as its nearest end (NaN as the low one), as the main
    // form writes the limits back into its control.
    void SetValue(double V);
    // One spin button's step from the value shown.
    void Spin(bool Up) { SetValue(Value() + (Up ? Step : -Step)); }

    // What lies under (X, Y), in the control's own pixels; a drag along the gauge may stray
    // GaugeSlack pixels past either end.
    TPart PartAt(int X, int Y, int GaugeSlack = 0) const;

    // Draws the control with its top-left corner at (Left, Top); Caption stands left of the box.
    void Paint(TCanvas& Canvas, int Left, int Top, std::string_view Caption);

private:
    TBitmap FPicture;
};
