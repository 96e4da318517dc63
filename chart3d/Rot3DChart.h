#pragma once
// TRot3DChart: a 3-D scatter chart inside a rotatable, optionally shaded bounding cube, without
// a window. Client code records drawing commands in world coordinates (MarkAt, MoveTo, DrawTo),
// then calls BuildDisplayList once, which scales them into integer model coordinates and
// repaints. The picture is drawn into the chart's own off-screen bitmap (RenderBitmap); whoever
// shows the chart (the TRot3D widget, a web page) overrides Paint to bring it to the screen.
// Mouse moves rotate, zoom or pan the view.

#include "chart3d/Rot3DDisplayList.h"
#include "chart3d/Rot3DGeometry.h"
#include "chart3d/Rot3DText.h"
#include "chart3d/Rot3DTypes.h"
#include "common/Color.h"
#include "common/FrameStyle.h"
#include "platform/Component.h"
#include "platform/gui/Bitmap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TRot3DChart : public TComponent {
public:
    explicit TRot3DChart(TComponent* AOwner = nullptr);
    ~TRot3DChart() override;

    // The chart's area in pixels, 400 x 300 after creation; a negative size counts as 0. The
    // widget around the chart takes its own size for it.
    virtual int ClientWidth() const { return FClientWidth; }
    virtual int ClientHeight() const { return FClientHeight; }
    // Stores the size and repaints; the widget resizes itself instead.
    virtual void SetClientSize(int Width, int Height);

    // --- Item store: the commands are kept until Clear; appending neither builds nor paints.
    // Empties the store and the bitmap; the display list stays, so a repaint still shows the
    // previous picture.
    void Clear();
    void MarkAt(double X, double Y, double Z, std::uint8_t Mark);
    void DrawTo(double X, double Y, double Z);
    void MoveTo(double X, double Y, double Z);
    // Scales the store into the display list and repaints. On an empty store the list becomes
    // empty and nothing else changes. On failure (EIntOverflow, EZYLRot3DError) the previous
    // list, origin, scale factors and palette are kept.
    void BuildDisplayList();

    int AllocSize() const { return FAllocSize; }
    void SetAllocSize(int Value);
    TColor DataColor() const { return FDataColor; }
    void SetDataColor(TColor Value) { FDataColor = Value; }
    int NumItems() const { return FNumItems; }
    int ItemCapacity() const { return FItemCapacity; }
    std::span<const TRot3DItem> Items() const { return {FItems.data(), std::size_t(FNumItems)}; }

    // --- Scaling into model coordinates.
    void SetScaleFactors(double ScaleX, double ScaleY, double ScaleZ);
    double ScaleX() const { return FScaling.ScaleX; }
    double ScaleY() const { return FScaling.ScaleY; }
    double ScaleZ() const { return FScaling.ScaleZ; }
    double OriginX() const { return FScaling.OriginX; }
    double OriginY() const { return FScaling.OriginY; }
    double OriginZ() const { return FScaling.OriginZ; }
    void SetOriginX(double Value);
    void SetOriginY(double Value);
    void SetOriginZ(double Value);
    bool AutoOrigin() const { return FScaling.AutoOrigin; }
    bool AutoScale() const { return FScaling.AutoScale; }
    bool IsoMetric() const { return FScaling.IsoMetric; }
    void SetAutoOrigin(bool Value);
    void SetAutoScale(bool Value);
    void SetIsoMetric(bool Value);

    const TRot3DDisplayList& DisplayList() const { return FDisp; }
    const TRot3DPalette& Palette() const { return FPalette; }

    // --- View geometry. A view angle that is not finite raises EIntOverflow and changes
    // nothing.
    double ViewAngleX() const { return FViewAngleX; }
    double ViewAngleY() const { return FViewAngleY; }
    double ViewAngleZ() const { return FViewAngleZ; }
    void SetViewAngleX(double Value);
    void SetViewAngleY(double Value);
    void SetViewAngleZ(double Value);
    void SetViewAngles(double AngleX, double AngleY, double AngleZ);
    // Clamped to 0.1..5.0 (NaN counts as 0.1); reads back 4000 / FMagDiv.
    double GetMagnification() const;
    void SetMagnification(double Value);
    std::int32_t MagDiv() const { return FMagDiv; }
    int CentX() const { return FCentX; }
    int CentY() const { return FCentY; }
    void SetCentX(int Value);
    void SetCentY(int Value);
    TAxDir AxDir() const { return FAxDir; }
    void SetAxDir(TAxDir Value);
    bool MouseRot3Axes() const { return FMouseRot3Axes; }
    void SetMouseRot3Axes(bool Value);
    int GetBoundBoxSize() const { return 2 * FBoxHalf; }
    void SetBoundBoxSize(int Value);
    int AxSize() const { return FAxSize; }
    void SetAxSize(int Value);
    const TRotMatrix& RotMatrix() const { return FRotMat; }
    const TCubeCorners& Corners() const { return FCorners; }
    TProjection Projection() const { return {FRotMat, FMagDiv, FCentX, FCentY}; }

    // --- Look.
    bool ShowAxes() const { return FShowAxes; }
    void SetShowAxes(bool Value);
    const std::string& AxNameX() const { return FAxNameX; }
    const std::string& AxNameY() const { return FAxNameY; }
    const std::string& AxNameZ() const { return FAxNameZ; }
    void SetAxNameX(const std::string& Value);
    void SetAxNameY(const std::string& Value);
    void SetAxNameZ(const std::string& Value);
    // Font of the axis names; its face also serves the character marks.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);
    TColor ColorChart() const { return FColorChart; }
    void SetColorChart(TColor Value);
    TColor ColorFrame() const { return FColorFrame; }
    void SetColorFrame(TColor Value);
    TColorScheme ColorScheme() const { return FColorScheme; }
    void SetColorScheme(TColorScheme Value);
    // The suite's shadow and highlight pair of the scheme; the chart's own frame uses fixed
    // colours.
    TColor ColorShadow() const { return FColorShadow; }
    TColor ColorHighlight() const { return FColorHighlight; }
    TFrameStyle FrameStyle() const { return FFrameStyle; }
    void SetFrameStyle(TFrameStyle Value);
    TBoundingBox BoundBoxStyle() const { return FBoundBoxStyle; }
    void SetBoundBoxStyle(TBoundingBox Value);
    TColor ColorCubeFrame() const { return FColorCubeFrame; }
    void SetColorCubeFrame(TColor Value);
    TColor ColorCubeHidLin() const { return FColorCubeHidLin; }
    void SetColorCubeHidLin(TColor Value);
    TColor ColorCubeFaceLow() const { return FColorCubeFaceLow; }
    void SetColorCubeFaceLow(TColor Value);
    TColor ColorCubeFaceHigh() const { return FColorCubeFaceHigh; }
    void SetColorCubeFaceHigh(TColor Value);
    TFontStyles TextFontStyle() const { return FTextFontStyle; }
    void SetTextFontStyle(TFontStyles Value);
    std::uint8_t TextMarkSize() const { return FTextMarkSize; }
    void SetTextMarkSize(std::uint8_t Value);

    // Owner drawing: under everything the chart draws, and on top of it. What a hook draws
    // through the canvas it is handed counts as drawn, as the chart's own drawing does; a hook
    // that hands on another canvas makes the picture start from scratch.
    TRenderEvent OnBeforeRenderData;
    TRenderEvent OnDataRendered;

    // --- Mouse.
    TMouseActMode MouseAction() const { return FMouseAction; }
    void SetMouseAction(TMouseActMode Value) { FMouseAction = Value; }
    // Without a button: records the reference state. With one: rotates, zooms or pans from it
    // and repaints at once.
    void MouseMove(TMouseButtons Buttons, int X, int Y);

    // --- Painting.
    // Clears the bitmap, renders the chart and the frame into it; needs no window. When the
    // background and the frame are as the last render left them, only where the last render
    // drew is cleared: the picture is the same.
    void RenderBitmap();
    // The parts of the bitmap the renders since the last call changed (all of it after one
    // that started from scratch), then none: the widget copies only those to its window. One
    // box each for the owner's drawing under the chart, the chart and the owner's on top, so a
    // legend in a corner does not widen the box the next render clears.
    using TChangedRects = std::array<TRect, 3>;
    TChangedRects TakeChangedRects();
    // TakeChangedRects as one rectangle around them (empty when nothing changed): a copy of one
    // rectangle costs far less than copies of several.
    TRect TakeChangedBounds();
    // Brings the picture up to date where it is seen; here, RenderBitmap. The widget also copies
    // the bitmap to its window at once, or, while it is not visible, only notes that the picture
    // is out of date (RenderPending).
    virtual void Paint();
    // The picture as last rendered: call RenderBitmap first for a chart whose render is pending.
    const TBitmap& Bitmap() const { return FBitmap; }
    // Fills the bitmap, resized to the chart's area, with ColorChart; the next render starts
    // from scratch.
    void ClearBitmap(TCanvas& Canvas);
    // Cube, axes, display list and names, in this order, with the owner's hooks around them.
    void RenderChart(TCanvas* Canvas);

protected:
    void UpdateRotMatrix();
    virtual void CalcRotMatrix();
    virtual void CalcRotMatrix3Axes();
    void CalcCubeCorners();

    // The bitmap is older than the properties: a Paint was put off, or the size changed unseen.
    bool RenderPending() const { return FRenderPending; }
    void SetRenderPending() { FRenderPending = true; }

private:
    void AppendItem(double X, double Y, double Z, std::uint8_t Kind, std::uint8_t Param);
    // Stores the angles and rebuilds the matrix; a non-finite angle raises EIntOverflow first.
    void ApplyViewAngles(double AngleX, double AngleY, double AngleZ);

    // RenderChart, noting in Parts where each of its three parts drew on the bitmap's canvas;
    // false when an owner hook handed on another canvas, whose drawing is not known.
    bool RenderChart(TCanvas* Canvas, TChangedRects& Parts);
    void RenderCube(TCanvas& Canvas, const TProjection& P, int Near);
    void RenderAxes(TCanvas& Canvas, const TProjection& P);
    void RenderEdges(TCanvas& Canvas, const TProjection& P, int From);
    void RenderDisplayList(TCanvas& Canvas, const TProjection& P);
    void RenderAxisNames(TCanvas& Canvas, const TProjection& P);
    int NearCorner() const;

    // What the bitmap holds besides the chart's drawing: the background and the frame.
    struct TBackdrop {
        int Width = 0;
        int Height = 0;
        std::uint32_t Ground = 0;
        std::uint32_t FrameColor = 0;
        TFrameStyle Style = fsNone;
        friend bool operator==(const TBackdrop&, const TBackdrop&) = default;
    };
    TBackdrop Backdrop() const;
    // The pen and the brush of a clear, in ColorChart.
    void PrepareClear(TCanvas& Canvas) const;

    void MouseRotate(int X, int Y);
    void MouseZoom(int Y);
    void MousePan(int X, int Y);

    int FClientWidth;
    int FClientHeight;

    // Item store.
    std::vector<TRot3DItem> FItems;
    int FNumItems = 0;
    int FItemCapacity = 0;
    int FAllocSize = 1000;
    TColor FDataColor = clBlack;
    int FLineWidth = 1;

    // Display list and scaling.
    TRot3DDisplayList FDisp;
    TRot3DPalette FPalette;
    TRot3DScaling FScaling;

    // View geometry.
    double FViewAngleX = 110;
    double FViewAngleY = 150;
    double FViewAngleZ = 210;
    double FRefAngleX = 0;
    double FRefAngleY = 0;
    double FRefAngleZ = 0;
    TRotMatrix FRotMat{};
    std::int32_t FMagDiv = 5000;
    int FCentX = 0;
    int FCentY = 0;
    TAxDir FAxDir = adLeftHanded;
    bool FMouseRot3Axes = false;
    std::int32_t FBoxHalf = 400;
    TCubeCorners FCorners{};
    int FAxSize = 700;

    // Look.
    TBitmap FBitmap;
    bool FRenderPending = false;
    // The backdrop as the last render left it; none while the bitmap may hold anything else.
    std::optional<TBackdrop> FBackdrop;
    TChangedRects FDrawn;   // where the last render drew its parts
    TChangedRects FChanged; // what changed since the last TakeChangedRects
    TColor FColorChart = clWhite;
    TColor FColorFrame = clBlack;
    TColorScheme FColorScheme = csSystem;
    TColor FColorShadow = clBtnShadow; // the pair of csSystem
    TColor FColorHighlight = clBtnHighlight;
    TFrameStyle FFrameStyle = fsLowered;
    TBoundingBox FBoundBoxStyle = bbFaces;
    TColor FColorCubeFrame = 0x404040;
    TColor FColorCubeHidLin = 0xB0B0B0;
    TColor FColorCubeFaceLow = 0xC0C0C0;
    TColor FColorCubeFaceHigh = 0xEEEEEE;
    bool FShowAxes = true;
    std::string FAxNameX = "X";
    std::string FAxNameY = "Y";
    std::string FAxNameZ = "Z";
    TFont FFont;
    TFontStyles FTextFontStyle = 0;
    std::uint8_t FTextMarkSize = 8;
    TTextStamps FTextStamps; // the names and character marks as drawn last

    // Mouse reference state, refreshed by every move without a button.
    TMouseActMode FMouseAction = maRotate;
    int FMouseRefX = 0;
    int FMouseRefY = 0;
    int FRefCentX = 0;
    int FRefCentY = 0;
    double FRefMag = 0;
};
