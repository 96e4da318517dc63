#pragma once
// TRot3D: the 3-D scatter chart as a control on a form. The chart (TRot3DChart) renders into its
// bitmap; the control copies it to the window in one step, renders a picture put off while it
// was hidden when it is shown, and hands its mouse moves to the chart.

#include "chart3d/Rot3DChart.h"
#include "platform/gui/CodePage.h"

#include <QString>
#include <QWidget>

class TRot3D : public QWidget, public TRot3DChart {
    Q_OBJECT
    Q_PROPERTY(int AllocSize READ AllocSize WRITE SetAllocSize)
    Q_PROPERTY(double OriginX READ OriginX WRITE SetOriginX)
    Q_PROPERTY(double OriginY READ OriginY WRITE SetOriginY)
    Q_PROPERTY(double OriginZ READ OriginZ WRITE SetOriginZ)
    Q_PROPERTY(bool AutoOrigin READ AutoOrigin WRITE SetAutoOrigin)
    Q_PROPERTY(bool AutoScale READ AutoScale WRITE SetAutoScale)
    Q_PROPERTY(bool IsoMetric READ IsoMetric WRITE SetIsoMetric)
    Q_PROPERTY(double ViewAngleX READ ViewAngleX WRITE SetViewAngleX)
    Q_PROPERTY(double ViewAngleY READ ViewAngleY WRITE SetViewAngleY)
    Q_PROPERTY(double ViewAngleZ READ ViewAngleZ WRITE SetViewAngleZ)
    Q_PROPERTY(double Magnification READ GetMagnification WRITE SetMagnification)
    Q_PROPERTY(int CentX READ CentX WRITE SetCentX)
    Q_PROPERTY(int CentY READ CentY WRITE SetCentY)
    Q_PROPERTY(TAxDir AxDir READ AxDir WRITE SetAxDir)
    Q_PROPERTY(bool MouseRot3Axes READ MouseRot3Axes WRITE SetMouseRot3Axes)
    Q_PROPERTY(int BoundBoxSize READ GetBoundBoxSize WRITE SetBoundBoxSize)
    Q_PROPERTY(int AxSize READ AxSize WRITE SetAxSize)
    Q_PROPERTY(bool ShowAxes READ ShowAxes WRITE SetShowAxes)
    Q_PROPERTY(QString AxNameX READ AxNameXQt WRITE SetAxNameXQt)
    Q_PROPERTY(QString AxNameY READ AxNameYQt WRITE SetAxNameYQt)
    Q_PROPERTY(QString AxNameZ READ AxNameZQt WRITE SetAxNameZQt)
    Q_PROPERTY(TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(TColor ColorChart READ ColorChart WRITE SetColorChart)
    Q_PROPERTY(TColor ColorFrame READ ColorFrame WRITE SetColorFrame)
    Q_PROPERTY(TColorScheme ColorScheme READ ColorScheme WRITE SetColorScheme)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)
    Q_PROPERTY(TBoundingBox BoundBoxStyle READ BoundBoxStyle WRITE SetBoundBoxStyle)
    Q_PROPERTY(TColor ColorCubeFrame READ ColorCubeFrame WRITE SetColorCubeFrame)
    Q_PROPERTY(TColor ColorCubeHidLin READ ColorCubeHidLin WRITE SetColorCubeHidLin)
    Q_PROPERTY(TColor ColorCubeFaceLow READ ColorCubeFaceLow WRITE SetColorCubeFaceLow)
    Q_PROPERTY(TColor ColorCubeFaceHigh READ ColorCubeFaceHigh WRITE SetColorCubeFaceHigh)
    Q_PROPERTY(TFontStyles TextFontStyle READ TextFontStyle WRITE SetTextFontStyle)
    Q_PROPERTY(std::uint8_t TextMarkSize READ TextMarkSize WRITE SetTextMarkSize)
    Q_PROPERTY(TMouseActMode MouseAction READ MouseAction WRITE SetMouseAction)

public:
    explicit TRot3D(TComponent* AOwner = nullptr, QWidget* Parent = nullptr);
    ~TRot3D() override;

    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void SetClientSize(int Width, int Height) override { resize(Width, Height); }

    using TRot3DChart::MouseMove;
    // The chart's MouseMove with Qt's buttons, of which the left and the right one count.
    void MouseMove(Qt::MouseButtons Buttons, int X, int Y);

    // RenderBitmap, then copies what it changed to the window at once. While the control is not
    // visible it only notes that the picture is out of date, and the picture is rendered when
    // the control is shown (or grabbed).
    void Paint() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    MONDEL_CP1252_PROPERTY(AxNameX);
    MONDEL_CP1252_PROPERTY(AxNameY);
    MONDEL_CP1252_PROPERTY(AxNameZ);

    // Renders what Paint left undone while the control was not visible.
    void RenderIfPending();
};
