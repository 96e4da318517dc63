#include "platform/gui/RasterEllipse.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The outline's pixels (true) and the inside's (false) of the ellipse in a W x H box.
std::set<std::pair<std::pair<int, int>, bool>> Shape(int W, int H, bool Transposed)
{
    std::set<std::pair<std::pair<int, int>, bool>> S;
    for (int J = 0; J < H; ++J) {
        const Raster::TEllipseOutlineRow R = Raster::EllipseOutlineRow(W, H, J);
        for (int I = R.Whole.Left; I < R.Whole.Right; ++I) {
            const bool Outline = I < R.Inside.Left || I >= R.Inside.Right;
            S.insert({Transposed ? std::pair{J, I} : std::pair{I, J}, Outline});
        }
    }
    return S;
}

} // namespace

// Every row of the box has outline pixels, each row's touch the next row's, and the ellipse
// turned on its side is the ellipse of the turned box.
TEST(RasterEllipse, OutlineIsClosedAndTheSameWhicheverWayRound)
{
    for (int W = 1; W <= 48; ++W)
        for (int H = 1; H <= 48; ++H) {
            SCOPED_TRACE(testing::Message() << W << "x" << H);
            Raster::TSpan Above{};
            for (int J = 0; J < H; ++J) {
                const Raster::TSpan Row = Raster::EllipseOutlineRow(W, H, J).Whole;
                ASSERT_FALSE(Row.Empty()) << "row " << J;
                if (J > 0) {
                    ASSERT_TRUE(Row.Left <= Above.Right && Above.Left <= Row.Right) << "row " << J;
                }
                Above = Row;
            }
            ASSERT_EQ(Shape(W, H, false), Shape(H, W, true));
        }
}
