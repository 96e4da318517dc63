// Construction, the look of TRot3D (its colours, styles and names) and its Qt events.

#include "chart3d/ZYL_Rot3D.h"

#include "common/PropertySetter.h"
#include "components/ZYL_zylbase.h"
#include "platform/EventGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int DefaultWidth = 400;
constexpr int DefaultHeight = 300;

} // namespace

TRot3D::TRot3D(TComponent* AOwner, QWidget* Parent)
    : QWidget(Parent), TComponent(AOwner), FPalette(InitialPalette()),
      FBitmap(DefaultWidth - 2, DefaultHeight - 2)
{
    resize(DefaultWidth, DefaultHeight);
    FCentX = DefaultWidth / 2;
    FCentY = DefaultHeight / 2;
    // Moves without a button must arrive too: they record the reference of the next drag.
    setMouseTracking(true);
    // The bitmap covers the control: erasing the background first would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Blank until the first paint rather than whatever the memory held.
    FBitmap.Canvas().Brush.Color = FColorChart;
    FBitmap.Canvas().FillRect({0, 0, FBitmap.Width(), FBitmap.Height()});
    UpdateRotMatrix();
    CalcCubeCorners();
}

TRot3D::~TRot3D() = default;

void TRot3D::SetShowAxes(bool Value)
{
    StoreIfChanged(FShowAxes, Value, [this] { Paint(); });
}

void TRot3D::SetAxNameX(const std::string& Value)
{
    StoreIfChanged(FAxNameX, Value, [this] { Paint(); });
}

void TRot3D::SetAxNameY(const std::string& Value)
{
    StoreIfChanged(FAxNameY, Value, [this] { Paint(); });
}

void TRot3D::SetAxNameZ(const std::string& Value)
{
    StoreIfChanged(FAxNameZ, Value, [this] { Paint(); });
}

// The font, the colours and the mark settings repaint even when written their own value.

void TRot3D::SetFont(const TFont& Value)
{
    StoreAndApply(FFont, Value, [this] { Paint(); });
}

void TRot3D::SetColorChart(TColor Value)
{
    StoreAndApply(FColorChart, Value, [this] { Paint(); });
}

void TRot3D::SetColorFrame(TColor Value)
{
    StoreAndApply(FColorFrame, Value, [this] { Paint(); });
}

void TRot3D::SetColorCubeFrame(TColor Value)
{
    StoreAndApply(FColorCubeFrame, Value, [this] { Paint(); });
}

void TRot3D::SetColorCubeHidLin(TColor Value)
{
    StoreAndApply(FColorCubeHidLin, Value, [this] { Paint(); });
}

void TRot3D::SetColorCubeFaceLow(TColor Value)
{
    StoreAndApply(FColorCubeFaceLow, Value, [this] { Paint(); });
}

void TRot3D::SetColorCubeFaceHigh(TColor Value)
{
    StoreAndApply(FColorCubeFaceHigh, Value, [this] { Paint(); });
}

void TRot3D::SetTextFontStyle(TFontStyles Value)
{
    StoreAndApply(FTextFontStyle, Value, [this] { Paint(); });
}

void TRot3D::SetTextMarkSize(std::uint8_t Value)
{
    StoreAndApply(FTextMarkSize, Value, [this] { Paint(); });
}

void TRot3D::SetColorScheme(TColorScheme Value)
{
    StoreIfChanged(FColorScheme, Value, [this] {
        const TSchemeColors Pair = SchemeColors(FColorScheme);
        FColorShadow = Pair.Shadow;
        FColorHighlight = Pair.Highlight;
        Paint();
    });
}

void TRot3D::SetFrameStyle(TFrameStyle Value)
{
    StoreIfChanged(FFrameStyle, Value, [this] { Paint(); });
}

void TRot3D::SetBoundBoxStyle(TBoundingBox Value)
{
    StoreIfChanged(FBoundBoxStyle, Value, [this] { Paint(); });
}

void TRot3D::Paint()
{
    // Nobody sees a hidden control: a form setting its properties one by one would render
    // the whole picture at each. It is rendered once when shown.
    if (!isVisible()) {
        FRenderPending = true;
        return;
    }
    RenderBitmap();
    repaint();
}

void TRot3D::RenderIfPending()
{
    if (FRenderPending)
        GuardedCall([this] { RenderBitmap(); });
}

void TRot3D::showEvent(QShowEvent*)
{
    RenderIfPending();
}

void TRot3D::paintEvent(QPaintEvent*)
{
    RenderIfPending(); // a hidden control can be grabbed
    QPainter Painter(this);
    // Only before the first render can the bitmap be smaller: the rest is erased as Qt would.
    if (FBitmap.Width() < width() || FBitmap.Height() < height())
        Painter.fillRect(rect(), palette().window());
    Painter.drawImage(0, 0, FBitmap.Image());
}

void TRot3D::resizeEvent(QResizeEvent*)
{
    // A hidden control gets its resize when shown, just before its show event.
    if (!isVisible()) {
        FRenderPending = true;
        return;
    }
    GuardedCall([this] { RenderBitmap(); });
}

void TRot3D::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint Pos = Event->position().toPoint();
    GuardedCall([&] { MouseMove(Event->buttons(), Pos.x(), Pos.y()); });
}
