#pragma once
// TNumIO2: a numeric entry box with an optional left and right caption, a pair of spin
// buttons and a horizontal gauge. It is its own editor: it keeps caret and selection, reads
// keys by virtual key code, validates every edit against the grammar of its InputFormat, and
// draws every pixel itself into an off-screen bitmap (Render, callable without a window)
// that paintEvent copies in one step. The text is the only stored form of the number. Look,
// number, geometry and painting live in the window-free TNumIO2Core; this adds the window,
// input, timers and events.

#include "numio/NumIOCore.h"
#include "numio/NumIOTypes.h"
#include "platform/Component.h"
#include "platform/gui/CodePage.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

class TNumIO2 : public QWidget, public TComponent, public TNumIO2Core {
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
    // Ignored unless empty or valid; an accepted text puts caret and selection at 0.
    void SetText(std::string_view S);
    void SetValue(double V);
    void SetInputFormat(TInFormat Format);
    void SetFixPointDecPlaces(int N);
    void SetSignificantDigits(int N);
    void SetDecPlaceSep(TDecPSep Sep);
    void SetRangeLow(double V);
    void SetRangeHigh(double V);
    double ButIncrem() const { return FButIncrem; }
    void SetButIncrem(double V) { FButIncrem = V; }
    // What one press of a spin button does: Value up or down by ButIncrem, not
    // clamped to the range, then DoChange.
    void SpinStep(bool Up);
    bool Beep() const { return FBeep; }
    void SetBeep(bool B) { FBeep = B; }

    // --- Layout and look.
    // Below 18 becomes 18; ButHeight follows a smaller height.
    void SetHeight(int H);
    void SetLeftSpace(int V);
    void SetTextBoxWidth(int V);
    void SetLeftText(std::string_view S);
    void SetRightText(std::string_view S);
    void SetLeftTextAlignment(TAlignment A);
    void SetRightTextAlignment(TAlignment A);
    void SetAlignment(TAlignment A);
    void SetFrameStyle(TFrameStyle S);
    void SetColorScheme(TColorScheme S);
    void SetColorBoxBG(TColor C);
    void SetColorBoxText(TColor C);
    void SetColorOutBG(TColor C);
    void SetColorOutText(TColor C);
    void SetColorWarnBG(TColor C);
    void SetColorWarnText(TColor C);
    void SetButVisible(bool B);
    void SetBut3D(bool B);
    void SetButWidth(int V);
    void SetButHeight(int V);
    void SetButSpace(int V);
    void SetButColor(TColor C);
    void SetGaugeVisible(bool B);
    void SetGaugeWidth(int V);
    void SetGaugeHeight(int V);
    void SetGaugeLeftMargin(int V);
    void SetGaugeTopMargin(int V);
    void SetGaugeColor(TColor C);
    void SetGaugeColorBg(TColor C);
    void SetGaugeColorFrame(TColor C);
    void SetGaugeFrameStyle(TFrameStyle S);
    void SetAutoSize(bool B);
    void SetHideSelection(bool B);
    // True stops the caret; False starts it blinking.
    void SetReadOnly(bool B);
    void SetFont(const TFont& F);

    // --- Caret and selection.
    void SetSelStart(int I);
    void SetSelEnd(int I);
    // Shows the caret and restarts its 500 ms blink; EZYLNumIO2Error when no timer is left.
    void RestartCaretBlink();

    // --- Painting.
    // Draws the whole control into a new image of its size (applying AutoSize first).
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

    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    bool ControlEnabled() const override { return isEnabled(); }
    bool ControlFocused() const override { return hasFocus(); }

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

    // Keyboard (NumIOKeyboard.cpp).
    void KeyDown(int Key);
    bool CtrlKey(int Key);
    bool PlainKey(int Key);
    bool DeleteSelection(bool EmptyRule);
    void InsertAtCaret(std::string_view S);
    void RefusedKey();
    void ClampEditPositions();

    // Fits the window's height to the font when AutoSize is on.
    void ApplyAutoSize();

    // Mouse and caret (NumIOMouse.cpp).
    void Click();
    void CaretBlinkTick();
    void StopCaretTimer();

    double FButIncrem = 1.0;
    bool FBeep = false;
    bool FShiftDown = false;
    bool FCtrlDown = false;
    bool FGaugeDragging = false;
    bool FCheckInput = true;
    int FTimerId = 0;
};
