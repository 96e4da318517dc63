/*
 * Joins the number model to a Qt widget: FNumber holds the text and its rules, while the widget
 * holds layout, colours, caret and selection. An accepted setting is stored and then painted.
 * Paint repaints a visible widget at once, and paintEvent draws the image that Render builds.
 * Setters that can change the length of the text adjust the edit positions before painting. Button
 * and gauge limits come from the widget's current size, so the size has to be set before them.
 */
#include "numio/ZYL_NumIO.h"

#include "common/PropertySetter.h"
#include "numio/NumIOAccessible.h"
#include "platform/EventGuard.h"
#include "platform/gui/QtImage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int MinHeight = 18;

} // namespace

TNumIO2::TNumIO2(TComponent* AOwner, QWidget* Parent) : QWidget(Parent), TComponent(AOwner)
{
    setMinimumHeight(MinHeight);
    resize(160, 28);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // OnMouseMove is raised without a button too
    // Qt does not clear the background for such a widget, so the image drawn in paintEvent has to
    // cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallNumIOAccessibility();
    // The timer runs from the start; its first tick without the focus stops it.
    RestartCaretBlink();
}

TNumIO2::~TNumIO2()
{
    StopCaretTimer();
}

// ---- number ----

void TNumIO2::SetText(std::string_view S)
{
    if (!FNumber.SetText(S))
        return;
    // The old positions belong to the old text. A refused text returns above and leaves caret and
    // selection alone.
    FCaretPos = FSelStart = FSelEnd = 0;
    Paint();
}

void TNumIO2::SetValue(double V)
{
    FNumber.SetValue(V);
    // The new text may be shorter than the old one, so the edit positions are brought back into it
    // before anything is drawn.
    ClampEditPositions();
    Paint();
}

void TNumIO2::SetInputFormat(TInFormat Format)
{
    // Without this test an unchanged format would still cause a repaint.
    if (Format == FNumber.InputFormat())
        return;
    FNumber.SetInputFormat(Format);
    ClampEditPositions();
    Paint();
}

void TNumIO2::SetFixPointDecPlaces(int N)
{
    if (FNumber.SetFixPointDecPlaces(N)) {
        ClampEditPositions();
        Paint();
    }
}

void TNumIO2::SetSignificantDigits(int N)
{
    if (FNumber.SetSignificantDigits(N)) {
        ClampEditPositions();
        Paint();
    }
}

void TNumIO2::SetDecPlaceSep(TDecPSep Sep)
{
    if (Sep == FNumber.DecPlaceSep())
        return;
    FNumber.SetDecPlaceSep(Sep);
    // Separators are exchanged one character for one, so caret and selection stay valid without
    // clamping.
    Paint();
}

void TNumIO2::SetRangeLow(double V)
{
    FNumber.SetRangeLow(V);
    // The text stays as it is, but whether its value lies in the range may have changed, and with
    // it the look.
    Paint();
}

void TNumIO2::SetRangeHigh(double V)
{
    FNumber.SetRangeHigh(V);
    Paint();
}

// ---- layout and look ----

void TNumIO2::SetHeight(int H)
{
    H = std::max(H, MinHeight);
    if (H == height())
        return;
    // A hidden widget gets its resize event only when shown; the buttons follow now.
    FButHeight = std::min(FButHeight, H);
    resize(width(), H);
    Paint();
}

void TNumIO2::resizeEvent(QResizeEvent* E)
{
    // Catches size changes that do not come through SetHeight, such as those of a layout. The
    // button height only shrinks here: after 28, 20 and 28 again it stays at 20.
    FButHeight = std::min(FButHeight, height());
    QWidget::resizeEvent(E);
}

void TNumIO2::SetLeftSpace(int V)
{
    if (V < 0)
        return;
    // The cap is the width at the time of the call; a later resize does not apply it again.
    StoreIfChanged(FLeftSpace, std::min(V, width()), [this] { Paint(); });
}

void TNumIO2::SetTextBoxWidth(int V)
{
    StoreIfChanged(FTextBoxWidth, V, [this] { Paint(); });
}

void TNumIO2::SetLeftText(std::string_view S)
{
    StoreIfChanged(FLeftText, S, [this] { Paint(); });
}

void TNumIO2::SetRightText(std::string_view S)
{
    StoreIfChanged(FRightText, S, [this] { Paint(); });
}

void TNumIO2::SetLeftTextAlignment(TAlignment A)
{
    StoreIfChanged(FLeftTextAlignment, A, [this] { Paint(); });
}

void TNumIO2::SetRightTextAlignment(TAlignment A)
{
    StoreIfChanged(FRightTextAlignment, A, [this] { Paint(); });
}

void TNumIO2::SetAlignment(TAlignment A)
{
    StoreIfChanged(FAlignment, A, [this] { Paint(); });
}

void TNumIO2::SetFrameStyle(TFrameStyle S)
{
    StoreIfChanged(FFrameStyle, S, [this] { Paint(); });
}

void TNumIO2::SetColorScheme(TColorScheme S)
{
    // The two edge colours are derived from the scheme. The callback reads FColorScheme, so it
    // depends on S being stored before it runs.
    StoreAndApply(FColorScheme, S, [this] {
        FColorShadow = FColorScheme == csSystem ? clBtnShadow : clGray;
        FColorHighlight = FColorScheme == csSystem ? clBtnHighlight : clWhite;
        Paint();
    });
}

void TNumIO2::SetColorBoxBG(TColor C)
{
    StoreIfChanged(FColorBoxBG, C, [this] { Paint(); });
}

void TNumIO2::SetColorBoxText(TColor C)
{
    StoreIfChanged(FColorBoxText, C, [this] { Paint(); });
}

void TNumIO2::SetColorOutBG(TColor C)
{
    StoreIfChanged(FColorOutBG, C, [this] { Paint(); });
}

void TNumIO2::SetColorOutText(TColor C)
{
    StoreIfChanged(FColorOutText, C, [this] { Paint(); });
}

void TNumIO2::SetColorWarnBG(TColor C)
{
    StoreIfChanged(FColorWarnBG, C, [this] { Paint(); });
}

void TNumIO2::SetColorWarnText(TColor C)
{
    StoreIfChanged(FColorWarnText, C, [this] { Paint(); });
}

void TNumIO2::SetButVisible(bool B)
{
    StoreIfChanged(FButVisible, B, [this] { Paint(); });
}

void TNumIO2::SetBut3D(bool B)
{
    StoreIfChanged(FBut3D, B, [this] { Paint(); });
}

// The button and gauge setters compare the value as given, before clamping it.

void TNumIO2::SetButWidth(int V)
{
    StoreIfChanged(FButWidth, V, std::clamp(V, 8, 50), [this] { Paint(); });
}

void TNumIO2::SetButHeight(int V)
{
    // The widget's height is applied last and so wins over the minimum. In a widget 28 high, 40
    // becomes 28 and 5 becomes 18.
    StoreIfChanged(FButHeight, V, std::min(std::max(V, MinHeight), height()), [this] { Paint(); });
}

void TNumIO2::SetButSpace(int V)
{
    StoreIfChanged(FButSpace, V, std::clamp(V, 0, 50), [this] { Paint(); });
}

void TNumIO2::SetButColor(TColor C)
{
    StoreIfChanged(FButColor, C, [this] { Paint(); });
}

void TNumIO2::SetGaugeVisible(bool B)
{
    StoreIfChanged(FGaugeVisible, B, [this] { Paint(); });
}

void TNumIO2::SetGaugeWidth(int V)
{
    // Here too the upper limit wins: with a width of 160 and a left margin of 155 the gauge gets
    // 5, although 10 is the usual minimum.
    StoreIfChanged(FGaugeWidth, V, std::min(std::max(V, 10), width() - FGaugeLeftMargin),
                   [this] { Paint(); });
}

void TNumIO2::SetGaugeHeight(int V)
{
    // MinHeight is kept free for the rest of the control. At a height of 28 and a top margin of 0,
    // 20 becomes 10; when no room is left the floor of 3 wins.
    StoreIfChanged(FGaugeHeight, V,
                   std::max(std::min(V, height() - FGaugeTopMargin - MinHeight), 3),
                   [this] { Paint(); });
}

void TNumIO2::SetGaugeLeftMargin(int V)
{
    // Width and margin limit each other, so the order of the two calls matters. In a widget 160
    // wide with a gauge of 100, a margin of 80 becomes 60.
    StoreIfChanged(FGaugeLeftMargin, V, std::max(std::min(V, width() - FGaugeWidth), 0),
                   [this] { Paint(); });
}

void TNumIO2::SetGaugeTopMargin(int V)
{
    // At a height of 40 with a gauge 5 high, at most 17 is left for the margin.
    StoreIfChanged(FGaugeTopMargin, V,
                   std::max(std::min(V, height() - FGaugeHeight - MinHeight), 0),
                   [this] { Paint(); });
}

void TNumIO2::SetGaugeColor(TColor C)
{
    StoreIfChanged(FGaugeColor, C, [this] { Paint(); });
}

void TNumIO2::SetGaugeColorBg(TColor C)
{
    StoreIfChanged(FGaugeColorBg, C, [this] { Paint(); });
}

void TNumIO2::SetGaugeColorFrame(TColor C)
{
    StoreIfChanged(FGaugeColorFrame, C, [this] { Paint(); });
}

void TNumIO2::SetGaugeFrameStyle(TFrameStyle S)
{
    StoreIfChanged(FGaugeFrameStyle, S, [this] { Paint(); });
}

void TNumIO2::SetAutoSize(bool B)
{
    // The height is not changed here but by the next Render, so a hidden control keeps its old
    // height until then.
    StoreIfChanged(FAutoSize, B, [this] { Paint(); });
}

void TNumIO2::SetHideSelection(bool B)
{
    StoreIfChanged(FHideSelection, B, [this] { Paint(); });
}

void TNumIO2::SetFont(const TFont& F)
{
    StoreIfChanged(FFont, F, [this] {
        // ApplyAutoSize measures with this canvas, so its font must follow FFont before the
        // repaint.
        FMeasure.Canvas().Font = FFont;
        Paint();
    });
}

// ---- painting glue ----

QImage TNumIO2::Render()
{
    // The height has to be settled before the frame is drawn, or the image would have the old
    // size.
    ApplyAutoSize();
    TBitmap Bmp;
    RenderInto(Bmp);
    // The deep copy gives the returned image its own pixels, so it can outlive the local Bmp.
    return AsQImage(Bmp.Image()).copy();
}

void TNumIO2::ApplyAutoSize()
{
    if (!FAutoSize)
        return;
    // A text height of 16 gives 22; one of 10 gives 16, which is raised to 18.
    const int H = std::max(FMeasure.Canvas().TextHeight("E0") + 6, 18);
    // Painting runs through here, so this test is what ends the cycle of resizing and repainting
    // once the height fits.
    if (H == height())
        return;
    FButHeight = std::min(FButHeight, H); // as SetHeight: no resize event reaches a hidden control
    resize(width(), H);
}

void TNumIO2::Paint()
{
    // repaint draws before it returns, unlike update, so Paint must not be reached from inside
    // paintEvent.
    if (isVisible())
        repaint();
}

void TNumIO2::paintEvent(QPaintEvent*)
{
    GuardedCall([&] {
        // The frame is built before the painter opens on the widget, because Render may still
        // resize it.
        const QImage Frame = Render();
        QPainter P(this);
        P.drawImage(0, 0, Frame);
    });
}

void TNumIO2::changeEvent(QEvent* E)
{
    if (E->type() == QEvent::EnabledChange)
        Paint();
    QWidget::changeEvent(E);
}

bool TNumIO2::event(QEvent* E)
{
    // Tab is one of the control's own keys; Qt would otherwise move the focus before the
    // control sees it.
    if (E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) {
            keyPressEvent(K);
            // Returning true reports the key as handled, so QWidget::event never gets to move the
            // focus.
            return true;
        }
    }
    return QWidget::event(E);
}

// ---- assignment and events ----

void TNumIO2::Assign(const TNumIO2& Source)
{
    if (&Source == this)
        return;
    // Fields are copied directly instead of through the setters, which avoids a repaint for each
    // and any reformatting of the text.
    FLeftSpace = Source.FLeftSpace;
    FTextBoxWidth = Source.FTextBoxWidth;
    FNumber = Source.FNumber; // format, places, digits, separator mode, range and text
    FLeftText = Source.FLeftText;
    FRightText = Source.FRightText;
    FFrameStyle = Source.FFrameStyle;
    FAlignment = Source.FAlignment;
    FRightTextAlignment = Source.FRightTextAlignment;
    FLeftTextAlignment = Source.FLeftTextAlignment;
    FColorBoxBG = Source.FColorBoxBG;
    FColorBoxText = Source.FColorBoxText;
    FColorOutBG = Source.FColorOutBG;
    FColorOutText = Source.FColorOutText;
    FColorDark = Source.FColorDark;
    // The edge colours are copied along with the scheme because SetColorScheme, which derives
    // them, is bypassed.
    FColorShadow = Source.FColorShadow;
    FColorHighlight = Source.FColorHighlight;
    FColorScheme = Source.FColorScheme;
    // Caret and selection are positions in the text, so they are only meaningful together with the
    // FNumber copied above.
    FCaretPos = Source.FCaretPos;
    FCaretOn = Source.FCaretOn;
    FSelStart = Source.FSelStart;
    FSelEnd = Source.FSelEnd;
    FColorWarnBG = Source.FColorWarnBG;
    FColorWarnText = Source.FColorWarnText;
    FShiftDown = Source.FShiftDown;
    FCtrlDown = Source.FCtrlDown;
    FHideSelection = Source.FHideSelection;
    FCheckInput = Source.FCheckInput;
    FBeep = Source.FBeep;
    FReadOnly = Source.FReadOnly;
    FAutoSize = Source.FAutoSize;
    Paint();
}

void TNumIO2::DoChange()
{
    // Without a handler nothing happens. The setters above do not call DoChange, so setting a
    // value from code does not raise OnChange through them.
    if (OnChange)
        OnChange(this);
}
