#include "chart3d/ZYL_Rot3D.h"

#include "common/CheckedInt.h"
#include "components/ZYL_zylbase.h"
#include "platform/gui/CodePage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    // Blank until the first paint rather than whatever the memory held.
    FBitmap.Canvas().Brush.Color = FColorChart;
    FBitmap.Canvas().FillRect({0, 0, FBitmap.Width(), FBitmap.Height()});
    UpdateRotMatrix();
    CalcCubeCorners();
}

TRot3D::~TRot3D() = default;

void TRot3D::SetOriginX(double Value)
{
    if (Value == FScaling.OriginX)
        return;
    FScaling.OriginX = Value;
    Paint();
}

void TRot3D::SetOriginY(double Value)
{
    if (Value == FScaling.OriginY)
        return;
    FScaling.OriginY = Value;
    Paint();
}

void TRot3D::SetOriginZ(double Value)
{
    if (Value == FScaling.OriginZ)
        return;
    FScaling.OriginZ = Value;
    Paint();
}

void TRot3D::SetAutoOrigin(bool Value)
{
    if (Value == FScaling.AutoOrigin)
        return;
    FScaling.AutoOrigin = Value;
    BuildDisplayList();
}

void TRot3D::SetAutoScale(bool Value)
{
    if (Value == FScaling.AutoScale)
        return;
    FScaling.AutoScale = Value;
    BuildDisplayList();
}

void TRot3D::SetIsoMetric(bool Value)
{
    if (Value == FScaling.IsoMetric)
        return;
    FScaling.IsoMetric = Value;
    BuildDisplayList();
}

void TRot3D::SetScaleFactors(double ScaleX, double ScaleY, double ScaleZ)
{
    if (ScaleX == FScaling.ScaleX && ScaleY == FScaling.ScaleY && ScaleZ == FScaling.ScaleZ)
        return;
    FScaling.ScaleX = ScaleX;
    FScaling.ScaleY = ScaleY;
    FScaling.ScaleZ = ScaleZ;
    Paint();
}

void TRot3D::UpdateRotMatrix()
{
    if (FMouseRot3Axes)
        CalcRotMatrix3Axes();
    else
        CalcRotMatrix();
}

void TRot3D::CalcRotMatrix()
{
    FRotMat = RotMatrixTwoAngles(FViewAngleX, FViewAngleZ, FAxDir);
}

void TRot3D::CalcRotMatrix3Axes()
{
    FRotMat = RotMatrixThreeAngles(FViewAngleX, FViewAngleY, FViewAngleZ, FAxDir);
}

void TRot3D::CalcCubeCorners()
{
    FCorners = CubeCorners(FBoxHalf);
}

void TRot3D::ApplyViewAngles(double AngleX, double AngleY, double AngleZ)
{
    // Rejected even where the construction ignores the angle: it would poison a later switch
    // to the other one.
    if (!std::isfinite(AngleX) || !std::isfinite(AngleY) || !std::isfinite(AngleZ))
        throw EIntOverflow();
    FViewAngleX = AngleX;
    FViewAngleY = AngleY;
    FViewAngleZ = AngleZ;
    UpdateRotMatrix();
}

void TRot3D::SetViewAngleX(double Value)
{
    if (Value == FViewAngleX)
        return;
    ApplyViewAngles(Value, FViewAngleY, FViewAngleZ);
    FRefAngleX = Value;
    Paint();
}

void TRot3D::SetViewAngleY(double Value)
{
    if (Value == FViewAngleY)
        return;
    ApplyViewAngles(FViewAngleX, Value, FViewAngleZ);
    FRefAngleY = Value;
    Paint();
}

void TRot3D::SetViewAngleZ(double Value)
{
    if (Value == FViewAngleZ)
        return;
    ApplyViewAngles(FViewAngleX, FViewAngleY, Value);
    FRefAngleZ = Value;
    Paint();
}

void TRot3D::SetViewAngles(double AngleX, double AngleY, double AngleZ)
{
    if (AngleX == FViewAngleX && AngleY == FViewAngleY && AngleZ == FViewAngleZ)
        return;
    ApplyViewAngles(AngleX, AngleY, AngleZ);
    FRefAngleX = AngleX;
    FRefAngleY = AngleY;
    FRefAngleZ = AngleZ;
    Paint();
}

double TRot3D::GetMagnification() const
{
    return MagNumerator / FMagDiv;
}

void TRot3D::SetMagnification(double Value)
{
    if (!(Value >= MagLow))
        Value = MagLow;
    if (Value > MagHigh)
        Value = MagHigh;
    FMagDiv = CheckedRound(MagNumerator / Value);
    Paint();
}

void TRot3D::SetCentX(int Value)
{
    if (Value == FCentX)
        return;
    FCentX = std::clamp(Value, 0, width());
    Paint();
}

void TRot3D::SetCentY(int Value)
{
    if (Value == FCentY)
        return;
    FCentY = std::clamp(Value, 0, height());
    Paint();
}

void TRot3D::SetAxDir(TAxDir Value)
{
    if (Value == FAxDir)
        return;
    FAxDir = Value;
    UpdateRotMatrix();
    Paint();
}

void TRot3D::SetMouseRot3Axes(bool Value)
{
    if (Value == FMouseRot3Axes)
        return;
    FMouseRot3Axes = Value;
    UpdateRotMatrix();
    Paint();
}

void TRot3D::SetBoundBoxSize(int Value)
{
    if (Value == 2 * FBoxHalf)
        return;
    Value = std::max(Value, 0);
    FBoxHalf = Value > SizeLimit ? SizeLimit / 2 : Value / 2;
    CalcCubeCorners();
    Paint();
}

void TRot3D::SetAxSize(int Value)
{
    if (Value == FAxSize)
        return;
    FAxSize = std::clamp(Value, 0, SizeLimit);
    Paint();
}

void TRot3D::SetShowAxes(bool Value)
{
    if (Value == FShowAxes)
        return;
    FShowAxes = Value;
    Paint();
}

void TRot3D::SetAxName(std::string& Field, const std::string& Value)
{
    if (Value == Field)
        return;
    Field = Value;
    Paint();
}

void TRot3D::SetAxNameX(const std::string& Value)
{
    SetAxName(FAxNameX, Value);
}
void TRot3D::SetAxNameY(const std::string& Value)
{
    SetAxName(FAxNameY, Value);
}
void TRot3D::SetAxNameZ(const std::string& Value)
{
    SetAxName(FAxNameZ, Value);
}
QString TRot3D::AxNameXText() const
{
    return FromCp1252(FAxNameX);
}
QString TRot3D::AxNameYText() const
{
    return FromCp1252(FAxNameY);
}
QString TRot3D::AxNameZText() const
{
    return FromCp1252(FAxNameZ);
}
void TRot3D::SetAxNameXText(const QString& Value)
{
    SetAxNameX(ToCp1252(Value));
}
void TRot3D::SetAxNameYText(const QString& Value)
{
    SetAxNameY(ToCp1252(Value));
}
void TRot3D::SetAxNameZText(const QString& Value)
{
    SetAxNameZ(ToCp1252(Value));
}

void TRot3D::SetFont(const TFont& Value)
{
    FFont = Value;
    Paint();
}

void TRot3D::SetColorAndPaint(TColor& Field, TColor Value)
{
    Field = Value;
    Paint();
}

void TRot3D::SetColorChart(TColor Value)
{
    SetColorAndPaint(FColorChart, Value);
}
void TRot3D::SetColorFrame(TColor Value)
{
    SetColorAndPaint(FColorFrame, Value);
}
void TRot3D::SetColorCubeFrame(TColor Value)
{
    SetColorAndPaint(FColorCubeFrame, Value);
}
void TRot3D::SetColorCubeHidLin(TColor Value)
{
    SetColorAndPaint(FColorCubeHidLin, Value);
}
void TRot3D::SetColorCubeFaceLow(TColor Value)
{
    SetColorAndPaint(FColorCubeFaceLow, Value);
}
void TRot3D::SetColorCubeFaceHigh(TColor Value)
{
    SetColorAndPaint(FColorCubeFaceHigh, Value);
}

void TRot3D::SetColorScheme(TColorScheme Value)
{
    if (Value == FColorScheme)
        return;
    FColorScheme = Value;
    const TSchemeColors Pair = SchemeColors(Value);
    FColorShadow = Pair.Shadow;
    FColorHighlight = Pair.Highlight;
    Paint();
}

void TRot3D::SetFrameStyle(TFrameStyle Value)
{
    if (Value == FFrameStyle)
        return;
    FFrameStyle = Value;
    Paint();
}

void TRot3D::SetBoundBoxStyle(TBoundingBox Value)
{
    if (Value == FBoundBoxStyle)
        return;
    FBoundBoxStyle = Value;
    Paint();
}

void TRot3D::SetTextFontStyle(TFontStyles Value)
{
    FTextFontStyle = Value;
    Paint();
}

void TRot3D::SetTextMarkSize(std::uint8_t Value)
{
    FTextMarkSize = Value;
    Paint();
}

void TRot3D::Paint()
{
    RenderBitmap();
    repaint();
}

void TRot3D::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawImage(0, 0, FBitmap.Image());
}

void TRot3D::resizeEvent(QResizeEvent*)
{
    RenderBitmap();
}

void TRot3D::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint Pos = Event->position().toPoint();
    MouseMove(Event->buttons(), Pos.x(), Pos.y());
}
