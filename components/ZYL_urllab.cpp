#include "components/ZYL_urllab.h"

#include "common/Exceptions.h"
#include "common/PropertySetter.h"
#include "common/StrUtils.h"
#include "components/UrlLabAccessible.h"
#include "platform/EventGuard.h"
#include "platform/OsServices.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/SystemColors.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Only http and https name web addresses; every other scheme is taken for a program path.
bool IsWebAddress(std::string_view URL)
{
    const std::string Lower = AsciiLowerCase(URL);
    return Lower.starts_with("http://") || Lower.starts_with("https://");
}

// The text from the last "." of the file name on, or "" when the file name has none.
std::string ExtensionOf(const std::string& Path)
{
    const std::size_t At = Path.find_last_of(".\\/:");
    return At == std::string::npos || Path[At] != '.' ? std::string() : Path.substr(At);
}

void AddWrapped(const TCanvas& C, std::string_view Paragraph, int Width,
                std::vector<std::string>& Lines)
{
    std::string Line;
    std::size_t At = 0;
    while (At <= Paragraph.size()) {
        std::size_t End = Paragraph.find(' ', At);
        if (End == std::string_view::npos)
            End = Paragraph.size();
        const std::string_view Word = Paragraph.substr(At, End - At);
        const std::string Joined =
            Line.empty() ? std::string(Word) : Line + ' ' + std::string(Word);
        if (!Line.empty() && C.TextWidth(Joined) > Width) {
            Lines.push_back(Line);
            Line = std::string(Word);
        } else {
            Line = Joined;
        }
        At = End + 1;
    }
    Lines.push_back(Line);
}

// The caption's lines: broken at line breaks and, with WordWrap, between words that would
// run past Width (a word wider than Width keeps a line of its own).
std::vector<std::string> LinesOf(const TCanvas& C, const std::string& Text, int Width, bool Wrap)
{
    std::vector<std::string> Lines;
    std::size_t At = 0;
    while (true) {
        const std::size_t End = Text.find('\n', At);
        std::string_view Paragraph(Text.data() + At,
                                   (End == std::string::npos ? Text.size() : End) - At);
        if (!Paragraph.empty() && Paragraph.back() == '\r')
            Paragraph.remove_suffix(1);
        if (Wrap)
            AddWrapped(C, Paragraph, Width, Lines);
        else
            Lines.emplace_back(Paragraph);
        if (End == std::string::npos)
            return Lines;
        At = End + 1;
    }
}

// Shows the busy cursor on a widget for as long as it lives.
class TBusyCursor {
public:
    explicit TBusyCursor(QWidget& W)
        : FWidget(W), FHadCursor(W.testAttribute(Qt::WA_SetCursor)), FSaved(W.cursor())
    {
        W.setCursor(Qt::BusyCursor);
        // Let the new cursor show before the shell takes its time; user input waits, so a
        // second click cannot start a second call inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~TBusyCursor()
    {
        if (FHadCursor)
            FWidget.setCursor(FSaved);
        else
            FWidget.unsetCursor();
    }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    QWidget& FWidget;
    bool FHadCursor;
    QCursor FSaved;
};

} // namespace

TUrlLab::TUrlLab(TComponent* AOwner, QWidget* Parent)
    : QWidget(Parent), TComponent(AOwner), ShellCall(os::ShellExecuteFile), FFontActive(FFont),
      FNormalFont(FFont)
{
    InstallUrlLabAccessibility();
}

// Every setter repaints (or resizes) even when written the value the label already shows.

void TUrlLab::SetURL(std::string_view Value)
{
    StoreAndApply(FURL, TrimBlanks(Value), [this] { update(); });
}

void TUrlLab::SetTaskParams(std::string_view Value)
{
    StoreAndApply(FTaskParams, TrimBlanks(Value), [this] { update(); });
}

void TUrlLab::SetCaption(std::string_view Value)
{
    StoreAndApply(FCaption, Value, [this] { AdjustAndRepaint(); });
}

void TUrlLab::SetFont(const TFont& Value)
{
    ShowFont(Value);
}

void TUrlLab::SetFontActive(const TFont& Value)
{
    StoreAndApply(FFontActive, Value, [this] { update(); });
}

void TUrlLab::SetColor(TColor Value)
{
    StoreAndApply(FColor, Value, [this] { update(); });
}

void TUrlLab::SetAlignment(Qt::Alignment Value)
{
    StoreAndApply(FAlignment, Value & Qt::AlignHorizontal_Mask, [this] { update(); });
}

void TUrlLab::SetWordWrap(bool Value)
{
    StoreAndApply(FWordWrap, Value, [this] { AdjustAndRepaint(); });
}

void TUrlLab::SetAutoSize(bool Value)
{
    StoreAndApply(FAutoSize, Value, [this] { AdjustSize(); });
}

void TUrlLab::Loaded()
{
    TComponent::Loaded();
    FNormalFont = FFont;
}

void TUrlLab::ShowFont(const TFont& Value)
{
    StoreAndApply(FFont, Value, [this] { AdjustAndRepaint(); });
}

void TUrlLab::AdjustAndRepaint()
{
    AdjustSize();
    update();
}

void TUrlLab::AdjustSize()
{
    if (!FAutoSize)
        return;
    TCanvas& C = FBitmap.Canvas();
    C.Font = FFont;
    const std::vector<std::string> Lines = LinesOf(C, FCaption, width(), FWordWrap);
    int Widest = 0;
    for (const std::string& Line : Lines)
        Widest = std::max(Widest, C.TextWidth(Line));
    const int Height = static_cast<int>(Lines.size()) * C.TextHeight("");
    resize(FWordWrap ? width() : Widest, Height); // a wrapped label keeps its width
}

void TUrlLab::Click()
{
    if (!FURL.empty()) {
        if (IsWebAddress(FURL))
            OpenWebAddress();
        else
            StartProgram();
    }
    if (OnClick)
        OnClick(this);
}

void TUrlLab::OpenWebAddress()
{
    const TBusyCursor Busy(*this);
    ShellCall("", FURL, ""); // the desktop reports its own failures
}

void TUrlLab::StartProgram()
{
    if (AsciiLowerCase(ExtensionOf(FURL)) != ".exe")
        throw EZYLURLLabError(EZYLError::ComponentMessage(Name(), ": URL of URLLab is invalid"));
    const int Result = ShellCall("open", FURL, FTaskParams);
    if (Result <= 32 && Result != -1)
        throw EZYLURLLabError(EZYLError::ComponentMessage(
            Name(), ": Cannot start executable (errnum=" + std::to_string(Result) + ")"));
}

const TBitmap& TUrlLab::Render()
{
    const int W = width(), H = height();
    FBitmap.SetSize(W, H);
    TCanvas& C = FBitmap.Canvas();
    C.Brush = {FColor, bsSolid};
    C.FillRect({0, 0, W, H});
    C.Font = FFont;
    // The fixed link colours give way where a desktop palette makes them hard to read.
    C.Font.Color = ReadableOn(FFont.Color, FColor, ReadableOn(clHotLight, FColor, clBtnText));
    C.Brush.Style = bsClear;
    int Y = 0;
    for (const std::string& Line : LinesOf(C, FCaption, W, FWordWrap)) {
        const int TW = C.TextWidth(Line);
        const int X = FAlignment & Qt::AlignRight     ? W - TW
                      : FAlignment & Qt::AlignHCenter ? (W - TW) / 2
                                                      : 0;
        if (isEnabled()) {
            C.TextOut(X, Y, Line);
        } else { // engraved, as disabled texts are
            C.Font.Color = clBtnHighlight;
            C.TextOut(X + 1, Y + 1, Line);
            C.Font.Color = clBtnShadow;
            C.TextOut(X, Y, Line);
        }
        Y += C.TextHeight(Line);
    }
    return FBitmap;
}

void TUrlLab::enterEvent(QEnterEvent* Event)
{
    GuardedCall([&] {
        QWidget::enterEvent(Event);
        if (OnMouseEnter)
            OnMouseEnter(this);
        if (isEnabled()) {
            ShowFont(FFontActive);
            FHovered = true;
        }
    });
}

void TUrlLab::leaveEvent(QEvent* Event)
{
    GuardedCall([&] {
        QWidget::leaveEvent(Event);
        if (OnMouseLeave)
            OnMouseLeave(this);
        if (isEnabled()) {
            FHovered = false;
            ShowFont(FNormalFont);
        }
    });
}

void TUrlLab::hideEvent(QHideEvent* Event)
{
    GuardedCall([&] {
        QWidget::hideEvent(Event);
        FPressed = false;
        EndHover();
    });
}

void TUrlLab::EndHover()
{
    if (!FHovered)
        return;
    FHovered = false;
    ShowFont(FNormalFont);
}

void TUrlLab::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FPressed = true;
    QWidget::mousePressEvent(Event);
}

void TUrlLab::mouseReleaseEvent(QMouseEvent* Event)
{
    GuardedCall([&] {
        QWidget::mouseReleaseEvent(Event);
        if (Event->button() != Qt::LeftButton || !FPressed)
            return;
        FPressed = false;
        if (rect().contains(Event->position().toPoint()))
            Click();
    });
}

void TUrlLab::paintEvent(QPaintEvent*)
{
    GuardedCall([&] { QPainter(this).drawImage(0, 0, AsQImage(Render().Image())); });
}

void TUrlLab::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        update();
}
