#pragma once
// The numeric control without a window: its look, its number, caret and selection, the
// geometry that painting and the mouse share, and the painting of every pixel into a bitmap.
// TNumIO2 is the desktop widget on top; a front end without Qt draws the same control from
// this core alone. Size, enabled state and focus come from the hooks a widget overrides.

#include "common/Alignment.h"
#include "common/Color.h"
#include "common/FrameStyle.h"
#include "numio/NumIOLayout.h"
#include "numio/NumberText.h"
#include "platform/gui/Bitmap.h"

#include <string>
#include <string_view>

class TNumIO2Core {
public:
    TNumIO2Core();
    virtual ~TNumIO2Core() = default;

    // --- Where the control stands (a widget answers from its window).
    virtual int ClientWidth() const { return FClientWidth; }
    virtual int ClientHeight() const { return FClientHeight; }
    virtual bool ControlEnabled() const { return true; }
    virtual bool ControlFocused() const { return false; }
    void SetClientSize(int Width, int Height);

    // --- Number.
    const std::string& Text() const { return FNumber.Text(); }
    double Value() const { return FNumber.Value(); }
    TInFormat InputFormat() const { return FNumber.InputFormat(); }
    int FixPointDecPlaces() const { return FNumber.FixPointDecPlaces(); }
    int SignificantDigits() const { return FNumber.SignificantDigits(); }
    TDecPSep DecPlaceSep() const { return FNumber.DecPlaceSep(); }
    double RangeLow() const { return FNumber.RangeLow(); }
    double RangeHigh() const { return FNumber.RangeHigh(); }
    bool IsValidText(std::string_view S) const { return FNumber.IsValidText(S); }
    bool IsOutOfRange() const { return FNumber.IsOutOfRange(Value()); }

    // --- Look.
    int LeftSpace() const { return FLeftSpace; }
    int TextBoxWidth() const { return FTextBoxWidth; }
    const std::string& LeftText() const { return FLeftText; }
    const std::string& RightText() const { return FRightText; }
    TAlignment LeftTextAlignment() const { return FLeftTextAlignment; }
    TAlignment RightTextAlignment() const { return FRightTextAlignment; }
    TAlignment Alignment() const { return FAlignment; }
    TFrameStyle FrameStyle() const { return FFrameStyle; }
    TColorScheme ColorScheme() const { return FColorScheme; }
    TColor ColorBoxBG() const { return FColorBoxBG; }
    TColor ColorBoxText() const { return FColorBoxText; }
    TColor ColorOutBG() const { return FColorOutBG; }
    TColor ColorOutText() const { return FColorOutText; }
    TColor ColorWarnBG() const { return FColorWarnBG; }
    TColor ColorWarnText() const { return FColorWarnText; }
    bool ButVisible() const { return FButVisible; }
    bool But3D() const { return FBut3D; }
    int ButWidth() const { return FButWidth; }
    int ButHeight() const { return FButHeight; }
    int ButSpace() const { return FButSpace; }
    TColor ButColor() const { return FButColor; }
    bool GaugeVisible() const { return FGaugeVisible; }
    int GaugeWidth() const { return FGaugeWidth; }
    int GaugeHeight() const { return FGaugeHeight; }
    int GaugeLeftMargin() const { return FGaugeLeftMargin; }
    int GaugeTopMargin() const { return FGaugeTopMargin; }
    TColor GaugeColor() const { return FGaugeColor; }
    TColor GaugeColorBg() const { return FGaugeColorBg; }
    TColor GaugeColorFrame() const { return FGaugeColorFrame; }
    TFrameStyle GaugeFrameStyle() const { return FGaugeFrameStyle; }
    bool AutoSize() const { return FAutoSize; }
    bool HideSelection() const { return FHideSelection; }
    bool ReadOnly() const { return FReadOnly; }
    const TFont& Font() const { return FFont; }
    TColor ColorShadow() const { return FColorShadow; }
    TColor ColorHighlight() const { return FColorHighlight; }

    // --- Geometry, shared by painting and the mouse.
    TNumIOLayout Layout() const;
    // Height of the band under the box that the gauge takes (0 without a gauge).
    int GaugeBand() const;
    // x of the boundary before character I of Text.
    int CharIndexToX(int I) const;
    // The character boundary nearest to X, by the average character width; 0..Length.
    int XToCharIndex(int X) const;
    bool InTextRow(int Y) const;
    // The whole band under the text row counts, Slack pixels past either end of the trough.
    bool InGauge(int X, int Y, int Slack) const;
    bool InButtons(int X, int Y) const;
    // The value the gauge gives at X, within the range.
    double GaugeValueAt(int X) const;

    // --- Caret and selection.
    int CaretPos() const { return FCaretPos; }
    int SelStart() const { return FSelStart; }
    int SelEnd() const { return FSelEnd; }
    bool CaretOn() const { return FCaretOn; }

    // Draws the whole control into Bmp, which takes the control's size.
    void RenderInto(TBitmap& Bmp) const;

protected:
    int TextWidth(std::string_view S) const;
    int TextOriginX(int TW) const;

    TNumberText FNumber;

    int FLeftSpace = 35;
    int FTextBoxWidth = 80;
    std::string FLeftText;
    std::string FRightText;
    TAlignment FLeftTextAlignment = taRightJustify;
    TAlignment FRightTextAlignment = taLeftJustify;
    TAlignment FAlignment = taCenter;
    TFrameStyle FFrameStyle = fsLowered;
    TColorScheme FColorScheme = csBWG;
    TColor FColorBoxBG = clWhite;
    TColor FColorBoxText = clBlack;
    TColor FColorOutBG = clBtnFace;
    TColor FColorOutText = clBlack;
    TColor FColorWarnBG = 0x6088FFF0;
    TColor FColorWarnText = clRed;
    bool FButVisible = false;
    bool FBut3D = true;
    int FButWidth = 18;
    int FButHeight = 28;
    int FButSpace = 3;
    TColor FButColor = clSilver;
    bool FGaugeVisible = false;
    int FGaugeWidth = 82;
    int FGaugeHeight = 8;
    int FGaugeLeftMargin = 35;
    int FGaugeTopMargin = 3;
    TColor FGaugeColor = clNavy;
    TColor FGaugeColorBg = clSilver;
    TColor FGaugeColorFrame = clGray;
    TFrameStyle FGaugeFrameStyle = fsLowered;
    bool FAutoSize = false;
    bool FHideSelection = true;
    bool FReadOnly = false;
    TFont FFont;
    TColor FColorDark = clBlack;
    TColor FColorShadow = clGray;
    TColor FColorHighlight = clWhite;

    int FCaretPos = 0;
    int FSelStart = 0;
    int FSelEnd = 0;
    bool FCaretOn = true;
    // The focus came by Tab: a read-only control, which has no caret, then shows a frame.
    bool FFocusByKeyboard = false;

    // Measures text in Font between paints; kept in step with FFont by whoever sets it.
    mutable TBitmap FMeasure{1, 1};

private:
    // Painting steps (NumIOPaint.cpp).
    void DrawCaption(TCanvas& C, int X, int Y, const std::string& S) const;
    void DrawButtons(TCanvas& C, const TRect& Buttons) const;
    void DrawGauge(TCanvas& C, const TRect& Gauge) const;
    void DrawShadedPaths(TCanvas& C, TFrameStyle Style, int L, int T, int R, int B) const;
    void DrawBox(TCanvas& C, const TNumIOLayout& L) const;
    void DrawTextAndCaret(TCanvas& C, const TNumIOLayout& L, int TH) const;
    void DrawSelection(TCanvas& C, const TNumIOLayout& L) const;
    void DrawFocusFrame(TCanvas& C, const TNumIOLayout& L) const;

    int FClientWidth = 0;
    int FClientHeight = 0;
};
