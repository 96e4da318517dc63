#pragma once
// Keys that turn and zoom the cube for those without a mouse, active while the main form is the
// active window (so not while the About box is open): the arrows turn the view by 5 degrees
// as a drag of that length does (left/right about the screen's vertical axis, up/down about
// its horizontal one), + and - step the zoom control, Home restores the view of Reset without
// leaving the stage, Ctrl+C copies the chart's picture.

class TFrmMondel;

void BindViewKeys(TFrmMondel& Form);
