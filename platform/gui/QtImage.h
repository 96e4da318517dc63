#pragma once
// A TImage seen as a QImage, without copying: the QImage uses the image's own pixels, so it is
// valid only while the image lives and keeps its size. Keep a copy (QImage::copy) to hold on
// to the picture.

#include "platform/gui/Image.h"

#include <QImage>

// Drawing on the QImage draws on Image.
QImage AsQImage(TImage& Image);
// Read-only: writing to the QImage first detaches it from Image.
QImage AsQImage(const TImage& Image);
