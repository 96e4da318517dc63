#pragma once
// Ellipses row by row: the one-pixel outline GDI traces and what it encloses.

#include "platform/gui/Raster.h"

#include <cstdint>

namespace Raster {

// Row J of the one-pixel outline of the ellipse in the box W x H and what it encloses, as
// offsets from the box's left edge: the outline is Whole less Inside.
struct TEllipseOutlineRow {
    TSpan Whole;
    TSpan Inside;
};
// The outline is the ellipse through the centres of the box's outermost pixels, traced as an
// 8-connected curve the way the midpoint algorithm traces it: where it is flatter than 45°
// each column takes the row that best satisfies the ellipse's equation, where it is steeper
// each row takes the column that does, a tie going to the pixel nearer the centre; the 45°
// pixel belongs to both, and a row's pixels run on from its flat part to its steep one.
TEllipseOutlineRow EllipseOutlineRow(std::int64_t W, std::int64_t H, std::int64_t J);

} // namespace Raster
