#include "platform/gui/Raster.h"

#include "platform/gui/RasterEllipse.h"

namespace Raster {

TNib MakeNib(int Width)
{
    TNib Nib;
    Nib.Lo = NibLo(Width);
    for (int K = 0; K < Width; ++K) {
        const TSpan Row = EllipseOutlineRow(Width, Width, K).Whole;
        Nib.Rows.push_back({Nib.Lo + Row.Left, Nib.Lo + Row.Right});
    }
    return Nib;
}

} // namespace Raster
