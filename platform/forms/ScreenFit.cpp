#include "platform/forms/ScreenFit.h"

#include <algorithm>

TScreenFit FitIntoArea(QRect Area, QSize Frame, QSize Size, QSize MinSize)
{
    const QSize Room(std::max(1, Area.width() - Frame.width()),
                     std::max(1, Area.height() - Frame.height()));
    TScreenFit Fit;
    Fit.Size = Size.boundedTo(Room);
    Fit.MinSize = MinSize.boundedTo(Room);
    const QSize Outer = Fit.Size + Frame;
    // Never above or left of the area, so even on a tiny screen the title bar stays in view.
    const auto Centred = [](int Lo, int Span, int Len) { return Lo + std::max(0, Span - Len) / 2; };
    Fit.FramePos = {Centred(Area.x(), Area.width(), Outer.width()),
                    Centred(Area.y(), Area.height(), Outer.height())};
    return Fit;
}
