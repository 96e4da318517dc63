#pragma once
// Where the parts of a TNumIO2 lie, in the control's pixels: computed in one place and read by
// painting and by the mouse alike, so what is drawn is what is hit.

#include "common/Geometry.h"

struct TNumIOLayout {
    // The text box spans BoxLeft..BoxRight (its frame ends two pixels further right) and the
    // rows above RowBottom; the gauge's band lies below.
    int BoxLeft = 0;
    int BoxRight = 0;
    int RowBottom = 0;
    // The pair of spin buttons, up above down.
    TRect Buttons;
    // The gauge's trough.
    TRect Gauge;

    // The divider between the buttons is drawn just above this row; the mouse takes the rows
    // below it for the down button.
    int ButtonMiddle() const { return Buttons.Top + Buttons.Height() / 2; }
};
