#pragma once
// Where a window goes on a screen: fully inside the screen's available area, whatever the
// scale factor makes of the screen's size.

#include <QPoint>
#include <QRect>
#include <QSize>

struct TScreenFit {
    QPoint FramePos; // top-left corner of the window frame
    QSize Size;      // client size
    QSize MinSize;   // client minimum size
};

// A window of client Size (at least MinSize) with a frame of Frame around it, centred in Area:
// an area smaller than the window shrinks Size and MinSize alike to fit, and the frame stays
// inside Area.
TScreenFit FitIntoArea(QRect Area, QSize Frame, QSize Size, QSize MinSize);
