#include "numio/ZYL_NumIO.h"

#include "numio/NumIOAccessible.h"
#include "platform/EventGuard.h"
#include "platform/gui/CodePage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int MinHeight = 18;

// Stores V and reports whether anything changed, so equal values cause no repaint.
template <class T> bool Store(T& Field, T V)
{
    if (Field == V)
        return false;
    Field = V;
    return true;
}

} // namespace

TNumIO2::TNumIO2(TComponent* AOwner, QWidget* Parent) : QWidget(Parent), TComponent(AOwner)
{
    setMinimumHeight(MinHeight);
    resize(160, 28);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // OnMouseMove is raised without a button too
    setAttribute(Qt::WA_OpaquePaintEvent);
    FMeasure.Canvas().Font = FFont;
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
    FCaretPos = FSelStart = FSelEnd = 0;
    Paint();
}

void TNumIO2::SetValue(double V)
{
    FNumber.SetValue(V);
    ClampEditPositions();
    Paint();
}

void TNumIO2::SetInputFormat(TInFormat Format)
{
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
    Paint();
}

void TNumIO2::SetRangeLow(double V)
{
    FNumber.SetRangeLow(V);
    Paint();
}

void TNumIO2::SetRangeHigh(double V)
{
    FNumber.SetRangeHigh(V);
    Paint();
}

QString TNumIO2::TextProp() const
{
    return FromCp1252(Text());
}
void TNumIO2::SetTextProp(const QString& S)
{
    SetText(ToCp1252(S));
}
QString TNumIO2::LeftTextProp() const
{
    return FromCp1252(FLeftText);
}
void TNumIO2::SetLeftTextProp(const QString& S)
{
    SetLeftText(ToCp1252(S));
}
QString TNumIO2::RightTextProp() const
{
    return FromCp1252(FRightText);
}
void TNumIO2::SetRightTextProp(const QString& S)
{
    SetRightText(ToCp1252(S));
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
    FButHeight = std::min(FButHeight, height());
    QWidget::resizeEvent(E);
}

void TNumIO2::SetLeftSpace(int V)
{
    if (V < 0)
        return;
    if (Store(FLeftSpace, std::min(V, width())))
        Paint();
}

void TNumIO2::SetTextBoxWidth(int V)
{
    if (Store(FTextBoxWidth, V))
        Paint();
}

void TNumIO2::SetLeftText(std::string_view S)
{
    if (Store(FLeftText, std::string(S)))
        Paint();
}

void TNumIO2::SetRightText(std::string_view S)
{
    if (Store(FRightText, std::string(S)))
        Paint();
}

void TNumIO2::SetLeftTextAlignment(TAlignment A)
{
    if (Store(FLeftTextAlignment, A))
        Paint();
}

void TNumIO2::SetRightTextAlignment(TAlignment A)
{
    if (Store(FRightTextAlignment, A))
        Paint();
}

void TNumIO2::SetAlignment(TAlignment A)
{
    if (Store(FAlignment, A))
        Paint();
}

void TNumIO2::SetFrameStyle(TFrameStyle S)
{
    if (Store(FFrameStyle, S))
        Paint();
}

void TNumIO2::SetColorScheme(TColorScheme S)
{
    FColorScheme = S;
    FColorShadow = S == csSystem ? clBtnShadow : clGray;
    FColorHighlight = S == csSystem ? clBtnHighlight : clWhite;
    Paint();
}

void TNumIO2::SetColorBoxBG(TColor C)
{
    if (Store(FColorBoxBG, C))
        Paint();
}

void TNumIO2::SetColorBoxText(TColor C)
{
    if (Store(FColorBoxText, C))
        Paint();
}

void TNumIO2::SetColorOutBG(TColor C)
{
    if (Store(FColorOutBG, C))
        Paint();
}

void TNumIO2::SetColorOutText(TColor C)
{
    if (Store(FColorOutText, C))
        Paint();
}

void TNumIO2::SetColorWarnBG(TColor C)
{
    if (Store(FColorWarnBG, C))
        Paint();
}

void TNumIO2::SetColorWarnText(TColor C)
{
    if (Store(FColorWarnText, C))
        Paint();
}

void TNumIO2::SetButVisible(bool B)
{
    if (Store(FButVisible, B))
        Paint();
}

void TNumIO2::SetBut3D(bool B)
{
    if (Store(FBut3D, B))
        Paint();
}

// The button and gauge setters compare the value as given, before clamping it.

void TNumIO2::SetButWidth(int V)
{
    if (V == FButWidth)
        return;
    FButWidth = std::clamp(V, 8, 50);
    Paint();
}

void TNumIO2::SetButHeight(int V)
{
    if (V == FButHeight)
        return;
    FButHeight = std::min(std::max(V, MinHeight), height());
    Paint();
}

void TNumIO2::SetButSpace(int V)
{
    if (V == FButSpace)
        return;
    FButSpace = std::clamp(V, 0, 50);
    Paint();
}

void TNumIO2::SetButColor(TColor C)
{
    if (Store(FButColor, C))
        Paint();
}

void TNumIO2::SetGaugeVisible(bool B)
{
    if (Store(FGaugeVisible, B))
        Paint();
}

void TNumIO2::SetGaugeWidth(int V)
{
    if (V == FGaugeWidth)
        return;
    FGaugeWidth = std::min(std::max(V, 10), width() - FGaugeLeftMargin);
    Paint();
}

void TNumIO2::SetGaugeHeight(int V)
{
    if (V == FGaugeHeight)
        return;
    FGaugeHeight = std::max(std::min(V, height() - FGaugeTopMargin - MinHeight), 3);
    Paint();
}

void TNumIO2::SetGaugeLeftMargin(int V)
{
    if (V == FGaugeLeftMargin)
        return;
    FGaugeLeftMargin = std::max(std::min(V, width() - FGaugeWidth), 0);
    Paint();
}

void TNumIO2::SetGaugeTopMargin(int V)
{
    if (V == FGaugeTopMargin)
        return;
    FGaugeTopMargin = std::max(std::min(V, height() - FGaugeHeight - MinHeight), 0);
    Paint();
}

void TNumIO2::SetGaugeColor(TColor C)
{
    if (Store(FGaugeColor, C))
        Paint();
}

void TNumIO2::SetGaugeColorBg(TColor C)
{
    if (Store(FGaugeColorBg, C))
        Paint();
}

void TNumIO2::SetGaugeColorFrame(TColor C)
{
    if (Store(FGaugeColorFrame, C))
        Paint();
}

void TNumIO2::SetGaugeFrameStyle(TFrameStyle S)
{
    if (Store(FGaugeFrameStyle, S))
        Paint();
}

void TNumIO2::SetAutoSize(bool B)
{
    if (Store(FAutoSize, B))
        Paint();
}

void TNumIO2::SetHideSelection(bool B)
{
    if (Store(FHideSelection, B))
        Paint();
}

void TNumIO2::SetFont(const TFont& F)
{
    if (Store(FFont, F)) {
        FMeasure.Canvas().Font = FFont;
        Paint();
    }
}

// ---- painting glue ----

void TNumIO2::Paint()
{
    if (isVisible())
        repaint();
}

void TNumIO2::paintEvent(QPaintEvent*)
{
    GuardedCall([&] {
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
    FColorShadow = Source.FColorShadow;
    FColorHighlight = Source.FColorHighlight;
    FColorScheme = Source.FColorScheme;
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
    if (OnChange)
        OnChange(this);
}
