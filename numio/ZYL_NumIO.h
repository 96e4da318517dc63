#pragma once
// TNumIO2: a numeric entry box with an optional left and right caption, a pair of spin
// buttons and a horizontal gauge. It is its own editor: it keeps caret and selection, reads
// keys by virtual key code, validates every edit against the grammar of its InputFormat, and
// draws every pixel itself into an off-screen bitmap (Render, callable without a window)
// that paintEvent copies in one step. The text is the only stored form of the number.

#include "common/Alignment.h"
#include "common/Color.h"
#include "common/FrameStyle.h"
#include "numio/NumIOLayout.h"
#include "numio/NumIOTypes.h"
#include "numio/NumberText.h"
#include "platform/Component.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/CodePage.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

class TNumIO2 : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Text READ TextQt WRITE SetTextQt)
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(TInFormat InputFormat READ InputFormat WRITE SetInputFormat)
    Q_PROPERTY(int FixPointDecPlaces READ FixPointDecPlaces WRITE SetFixPointDecPlaces)
    Q_PROPERTY(int SignificantDigits READ SignificantDigits WRITE SetSignificantDigits)
    Q_PROPERTY(TDecPSep DecPlaceSep READ DecPlaceSep WRITE SetDecPlaceSep)
    Q_PROPERTY(double RangeLow READ RangeLow WRITE SetRangeLow)
    Q_PROPERTY(double RangeHigh READ RangeHigh WRITE SetRangeHigh)
    Q_PROPERTY(double ButIncrem READ ButIncrem WRITE SetButIncrem)
    Q_PROPERTY(bool Beep READ Beep WRITE SetBeep)
    Q_PROPERTY(int LeftSpace READ LeftSpace WRITE SetLeftSpace)
    Q_PROPERTY(int TextBoxWidth READ TextBoxWidth WRITE SetTextBoxWidth)
    Q_PROPERTY(QString LeftText READ LeftTextQt WRITE SetLeftTextQt)
    Q_PROPERTY(QString RightText READ RightTextQt WRITE SetRightTextQt)
    Q_PROPERTY(TAlignment LeftTextAlignment READ LeftTextAlignment WRITE SetLeftTextAlignment)
    Q_PROPERTY(TAlignment RightTextAlignment READ RightTextAlignment WRITE SetRightTextAlignment)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)
    Q_PROPERTY(TColorScheme ColorScheme READ ColorScheme WRITE SetColorScheme)
    Q_PROPERTY(TColor ColorBoxBG READ ColorBoxBG WRITE SetColorBoxBG)
    Q_PROPERTY(TColor ColorBoxText READ ColorBoxText WRITE SetColorBoxText)
    Q_PROPERTY(TColor ColorOutBG READ ColorOutBG WRITE SetColorOutBG)
    Q_PROPERTY(TColor ColorOutText READ ColorOutText WRITE SetColorOutText)
    Q_PROPERTY(TColor ColorWarnBG READ ColorWarnBG WRITE SetColorWarnBG)
    Q_PROPERTY(TColor ColorWarnText READ ColorWarnText WRITE SetColorWarnText)
    Q_PROPERTY(bool ButVisible READ ButVisible WRITE SetButVisible)
    Q_PROPERTY(bool But3D READ But3D WRITE SetBut3D)
    Q_PROPERTY(int ButWidth READ ButWidth WRITE SetButWidth)
    Q_PROPERTY(int ButHeight READ ButHeight WRITE SetButHeight)
    Q_PROPERTY(int ButSpace READ ButSpace WRITE SetButSpace)
    Q_PROPERTY(TColor ButColor READ ButColor WRITE SetButColor)
    Q_PROPERTY(bool GaugeVisible READ GaugeVisible WRITE SetGaugeVisible)
    Q_PROPERTY(int GaugeWidth READ GaugeWidth WRITE SetGaugeWidth)
    Q_PROPERTY(int GaugeHeight READ GaugeHeight WRITE SetGaugeHeight)
    Q_PROPERTY(int GaugeLeftMargin READ GaugeLeftMargin WRITE SetGaugeLeftMargin)
    Q_PROPERTY(int GaugeTopMargin READ GaugeTopMargin WRITE SetGaugeTopMargin)
    Q_PROPERTY(TColor GaugeColor READ GaugeColor WRITE SetGaugeColor)
    Q_PROPERTY(TColor GaugeColorBg READ GaugeColorBg WRITE SetGaugeColorBg)
    Q_PROPERTY(TColor GaugeColorFrame READ GaugeColorFrame WRITE SetGaugeColorFrame)
    Q_PROPERTY(TFrameStyle GaugeFrameStyle READ GaugeFrameStyle WRITE SetGaugeFrameStyle)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    explicit TNumIO2(TComponent* AOwner = nullptr, QWidget* Parent = nullptr);
    ~TNumIO2() override;

    // --- Number (the model keeps the rules; these add caret handling and repainting).
    const std::string& Text() const { return FNumber.Text(); }
    // Ignored unless empty or valid; an accepted text puts caret and selection at 0.
    void SetText(std::string_view S);
    double Value() const { return FNumber.Value(); }
    void SetValue(double V);
    TInFormat InputFormat() const { return FNumber.InputFormat(); }
    void SetInputFormat(TInFormat Format);
    int FixPointDecPlaces() const { return FNumber.FixPointDecPlaces(); }
    void SetFixPointDecPlaces(int N);
    int SignificantDigits() const { return FNumber.SignificantDigits(); }
    void SetSignificantDigits(int N);
    TDecPSep DecPlaceSep() const { return FNumber.DecPlaceSep(); }
    void SetDecPlaceSep(TDecPSep Sep);
    double RangeLow() const { return FNumber.RangeLow(); }
    void SetRangeLow(double V);
    double RangeHigh() const { return FNumber.RangeHigh(); }
    void SetRangeHigh(double V);
    double ButIncrem() const { return FButIncrem; }
    void SetButIncrem(double V) { FButIncrem = V; }
    // What one press of a spin button does: Value up or down by ButIncrem, not
    // clamped to the range, then DoChange.
    void SpinStep(bool Up);
    bool Beep() const { return FBeep; }
    void SetBeep(bool B) { FBeep = B; }
    bool IsValidText(std::string_view S) const { return FNumber.IsValidText(S); }
    bool IsOutOfRange() const { return FNumber.IsOutOfRange(Value()); }

    // --- Layout and look.
    // Below 18 becomes 18; ButHeight follows a smaller height.
    void SetHeight(int H);
    int LeftSpace() const { return FLeftSpace; }
    void SetLeftSpace(int V);
    int TextBoxWidth() const { return FTextBoxWidth; }
    void SetTextBoxWidth(int V);
    const std::string& LeftText() const { return FLeftText; }
    void SetLeftText(std::string_view S);
    const std::string& RightText() const { return FRightText; }
    void SetRightText(std::string_view S);
    TAlignment LeftTextAlignment() const { return FLeftTextAlignment; }
    void SetLeftTextAlignment(TAlignment A);
    TAlignment RightTextAlignment() const { return FRightTextAlignment; }
    void SetRightTextAlignment(TAlignment A);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment A);
    TFrameStyle FrameStyle() const { return FFrameStyle; }
    void SetFrameStyle(TFrameStyle S);
    TColorScheme ColorScheme() const { return FColorScheme; }
    void SetColorScheme(TColorScheme S);
    TColor ColorBoxBG() const { return FColorBoxBG; }
    void SetColorBoxBG(TColor C);
    TColor ColorBoxText() const { return FColorBoxText; }
    void SetColorBoxText(TColor C);
    TColor ColorOutBG() const { return FColorOutBG; }
    void SetColorOutBG(TColor C);
    TColor ColorOutText() const { return FColorOutText; }
    void SetColorOutText(TColor C);
    TColor ColorWarnBG() const { return FColorWarnBG; }
    void SetColorWarnBG(TColor C);
    TColor ColorWarnText() const { return FColorWarnText; }
    void SetColorWarnText(TColor C);
    bool ButVisible() const { return FButVisible; }
    void SetButVisible(bool B);
    bool But3D() const { return FBut3D; }
    void SetBut3D(bool B);
    int ButWidth() const { return FButWidth; }
    void SetButWidth(int V);
    int ButHeight() const { return FButHeight; }
    void SetButHeight(int V);
    int ButSpace() const { return FButSpace; }
    void SetButSpace(int V);
    TColor ButColor() const { return FButColor; }
    void SetButColor(TColor C);
    bool GaugeVisible() const { return FGaugeVisible; }
    void SetGaugeVisible(bool B);
    int GaugeWidth() const { return FGaugeWidth; }
    void SetGaugeWidth(int V);
    int GaugeHeight() const { return FGaugeHeight; }
    void SetGaugeHeight(int V);
    int GaugeLeftMargin() const { return FGaugeLeftMargin; }
    void SetGaugeLeftMargin(int V);
    int GaugeTopMargin() const { return FGaugeTopMargin; }
    void SetGaugeTopMargin(int V);
    TColor GaugeColor() const { return FGaugeColor; }
    void SetGaugeColor(TColor C);
    TColor GaugeColorBg() const { return FGaugeColorBg; }
    void SetGaugeColorBg(TColor C);
    TColor GaugeColorFrame() const { return FGaugeColorFrame; }
    void SetGaugeColorFrame(TColor C);
    TFrameStyle GaugeFrameStyle() const { return FGaugeFrameStyle; }
    void SetGaugeFrameStyle(TFrameStyle S);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool B);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool B);
    bool ReadOnly() const { return FReadOnly; }
    // True stops the caret; False starts it blinking.
    void SetReadOnly(bool B);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& F);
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

    // --- Caret and selection.
    int CaretPos() const { return FCaretPos; }
    int SelStart() const { return FSelStart; }
    int SelEnd() const { return FSelEnd; }
    bool CaretOn() const { return FCaretOn; }
    void SetSelStart(int I);
    void SetSelEnd(int I);
    // Shows the caret and restarts its 500 ms blink; EZYLNumIO2Error when no timer is left.
    void RestartCaretBlink();

    // --- Painting.
    // Draws the whole control into a new bitmap of its size (applying AutoSize first).
    QImage Render();
    // Repaints the window at once from a fresh rendering; nothing while hidden.
    void Paint();

    // Copies the design-time values, text, caret and selection of Source; not its timer.
    void Assign(const TNumIO2& Source);
    void AssignTo(TNumIO2& Dest) const { Dest.Assign(*this); }
    void DoChange();

    TNotifyEvent OnChange;
    TOnGaugeChangeEvent OnGaugeChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void changeEvent(QEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void keyReleaseEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void timerEvent(QTimerEvent* E) override;

private:
    MONDEL_CP1252_PROPERTY(Text);
    MONDEL_CP1252_PROPERTY(LeftText);
    MONDEL_CP1252_PROPERTY(RightText);

    // Layout (NumIOLayout.cpp).
    int TextWidth(std::string_view S) const;
    int TextOriginX(int TW) const;
    bool InTextRow(int Y) const;
    bool InGauge(int X, int Y, int Slack) const;
    bool InButtons(int X, int Y) const;
    double GaugeValueAt(int X) const;
    void ApplyAutoSize();

    // Painting steps (NumIOPaint.cpp).
    void DrawCaption(TCanvas& C, int X, int Y, const std::string& S) const;
    void DrawButtons(TCanvas& C, const TRect& Buttons) const;
    void DrawGauge(TCanvas& C, const TRect& Gauge) const;
    void DrawShadedPaths(TCanvas& C, TFrameStyle Style, int L, int T, int R, int B) const;
    void DrawBox(TCanvas& C, const TNumIOLayout& L) const;
    void DrawTextAndCaret(TCanvas& C, const TNumIOLayout& L, int TH) const;
    void DrawSelection(TCanvas& C, const TNumIOLayout& L) const;
    void DrawFocusFrame(TCanvas& C, const TNumIOLayout& L) const;

    // Keyboard (NumIOKeyboard.cpp).
    void KeyDown(int Key);
    bool CtrlKey(int Key);
    bool PlainKey(int Key);
    bool DeleteSelection(bool EmptyRule);
    void InsertAtCaret(std::string_view S);
    void RefusedKey();
    void ClampEditPositions();

    // Mouse and caret (NumIOMouse.cpp).
    void Click();
    void CaretBlinkTick();
    void StopCaretTimer();

    TNumberText FNumber;
    double FButIncrem = 1.0;
    bool FBeep = false;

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
    bool FShiftDown = false;
    bool FCtrlDown = false;
    bool FGaugeDragging = false;
    bool FCheckInput = true;
    // The focus came by Tab: a read-only control, which has no caret, then shows a frame.
    bool FFocusByKeyboard = false;
    int FTimerId = 0;

    // Measures text in Font between paints.
    mutable TBitmap FMeasure{1, 1};
};
