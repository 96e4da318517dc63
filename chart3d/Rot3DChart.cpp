// Construction of the chart, its size and its look (colours, styles and names).

#include "chart3d/Rot3DChart.h"

#include "common/PropertySetter.h"
#include "components/ZYL_zylbase.h"

#include <algorithm>

namespace {

// Size of a new chart until SetClientSize is called; the bitmap starts two pixels smaller each
// way, at 398 x 298.
constexpr int DefaultWidth = 400;
constexpr int DefaultHeight = 300;

} // namespace

TRot3DChart::TRot3DChart(TComponent* AOwner)
    : TComponent(AOwner), FClientWidth(DefaultWidth), FClientHeight(DefaultHeight),
      FPalette(InitialPalette()), FBitmap(DefaultWidth - 2, DefaultHeight - 2)
{
    // The centre comes from the full client size, not from the smaller bitmap: 200 and 150 for the
    // defaults.
    FCentX = DefaultWidth / 2;
    FCentY = DefaultHeight / 2;
    // Blank until the first paint rather than whatever the memory held.
    FBitmap.Canvas().Brush.Color = FColorChart;
    FBitmap.Canvas().FillRect({0, 0, FBitmap.Width(), FBitmap.Height()});
    // The rotation matrix and the cube corners are set up here so that they exist before any
    // setter triggers a paint.
    UpdateRotMatrix();
    CalcCubeCorners();
}

TRot3DChart::~TRot3DChart() = default;

void TRot3DChart::SetClientSize(int Width, int Height)
{
    // Negative sizes become 0, so -5 x 200 is stored as 0 x 200. The repaint follows even when the
    // size stays the same.
    FClientWidth = std::max(Width, 0);
    FClientHeight = std::max(Height, 0);
    Paint();
}

void TRot3DChart::SetShowAxes(bool Value)
{
    // The callback captures this and runs inside the call, so the repaint has happened by the time
    // the setter returns. Setting several properties in a row can paint once for each.
    StoreIfChanged(FShowAxes, Value, [this] { Paint(); });
}

void TRot3DChart::SetAxNameX(const std::string& Value)
{
    StoreIfChanged(FAxNameX, Value, [this] { Paint(); });
}

void TRot3DChart::SetAxNameY(const std::string& Value)
{
    StoreIfChanged(FAxNameY, Value, [this] { Paint(); });
}

void TRot3DChart::SetAxNameZ(const std::string& Value)
{
    StoreIfChanged(FAxNameZ, Value, [this] { Paint(); });
}

// The font, the colours and the mark settings repaint even when written their own value.

void TRot3DChart::SetFont(const TFont& Value)
{
    StoreAndApply(FFont, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorChart(TColor Value)
{
    StoreAndApply(FColorChart, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorFrame(TColor Value)
{
    StoreAndApply(FColorFrame, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorCubeFrame(TColor Value)
{
    StoreAndApply(FColorCubeFrame, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorCubeHidLin(TColor Value)
{
    StoreAndApply(FColorCubeHidLin, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorCubeFaceLow(TColor Value)
{
    StoreAndApply(FColorCubeFaceLow, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorCubeFaceHigh(TColor Value)
{
    StoreAndApply(FColorCubeFaceHigh, Value, [this] { Paint(); });
}

void TRot3DChart::SetTextFontStyle(TFontStyles Value)
{
    StoreAndApply(FTextFontStyle, Value, [this] { Paint(); });
}

void TRot3DChart::SetTextMarkSize(std::uint8_t Value)
{
    StoreAndApply(FTextMarkSize, Value, [this] { Paint(); });
}

void TRot3DChart::SetColorScheme(TColorScheme Value)
{
    // The callback reads the field rather than the argument, so it relies on the new scheme being
    // stored first. Shadow and highlight are both replaced before Paint, which keeps a picture
    // from mixing the colours of two schemes. Writing the current scheme again leaves the pair as
    // it is.
    StoreIfChanged(FColorScheme, Value, [this] {
        const TSchemeColors Pair = SchemeColors(FColorScheme);
        FColorShadow = Pair.Shadow;
        FColorHighlight = Pair.Highlight;
        Paint();
    });
}

void TRot3DChart::SetFrameStyle(TFrameStyle Value)
{
    StoreIfChanged(FFrameStyle, Value, [this] { Paint(); });
}

void TRot3DChart::SetBoundBoxStyle(TBoundingBox Value)
{
    StoreIfChanged(FBoundBoxStyle, Value, [this] { Paint(); });
}

void TRot3DChart::Paint()
{
    // The setters above all redraw through this one call, so work needed on every repaint belongs
    // here.
    RenderBitmap();
}
