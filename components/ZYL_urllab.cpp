/*
 * Puts the label core into a Qt widget. Setters store a value and then resize or repaint; painting
 * renders the core into a bitmap and copies that to the window. Hovering works by swapping FFont,
 * the font the core draws with, for FFontActive, while FNormalFont keeps the one to return to. A
 * left press and release inside the label lead to Click, which picks the web or the program path
 * by the URL's prefix.
 */
#include "components/ZYL_urllab.h"

#include "common/Exceptions.h"
#include "common/PropertySetter.h"
#include "common/StrUtils.h"
#include "components/UrlLabAccessible.h"
#include "platform/EventGuard.h"
#include "platform/OsServices.h"
#include "platform/gui/QtImage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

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
    // Searching for separators too keeps a dot in a folder name from counting: "C:\v1.2\app" stops
    // at the last backslash and gives "", while "C:\app.EXE" gives ".EXE".
    const std::size_t At = Path.find_last_of(".\\/:");
    return At == std::string::npos || Path[At] != '.' ? std::string() : Path.substr(At);
}

// Shows the busy cursor on a widget for as long as it lives.
class TBusyCursor {
public:
    // The old cursor is read in the initialisers, before the body replaces it.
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
        // A widget without a cursor of its own shows its parent's; setting the saved one there
        // would stop it from following the parent.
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

// FFont belongs to a base class and is therefore already constructed when FNormalFont copies it.
TUrlLab::TUrlLab(TComponent* AOwner, QWidget* Parent)
    : QWidget(Parent), TComponent(AOwner), ShellCall(os::ShellExecuteFile), FNormalFont(FFont)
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

Qt::Alignment TUrlLab::Alignment() const
{
    return FAlignment == taRightJustify ? Qt::AlignRight
           : FAlignment == taCenter     ? Qt::AlignHCenter
                                        : Qt::AlignLeft;
}

void TUrlLab::SetAlignment(Qt::Alignment Value)
{
    // Right is tested before centre, and flags with neither of them, such as vertical ones alone,
    // give left.
    const TAlignment Stored = Value & Qt::AlignRight     ? taRightJustify
                              : Value & Qt::AlignHCenter ? taCenter
                                                         : taLeftJustify;
    StoreAndApply(FAlignment, Stored, [this] { update(); });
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
    // The font read from the stored properties becomes the one that leaving the label restores.
    FNormalFont = FFont;
}

void TUrlLab::ShowFont(const TFont& Value)
{
    StoreAndApply(FFont, Value, [this] { AdjustAndRepaint(); });
}

void TUrlLab::AdjustAndRepaint()
{
    AdjustSize();
    // Needed besides the resize, because setting the size the widget already has causes no
    // repaint.
    update();
}

void TUrlLab::AdjustSize()
{
    if (!FAutoSize)
        return;
    // With WordWrap the extent keeps the current width, so only the height follows the caption.
    const TPoint Size = CaptionExtent();
    resize(Size.X, Size.Y);
}

void TUrlLab::Click()
{
    // An empty URL is no error: the click then just fires OnClick.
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
    // Has to be a named object: it keeps the busy cursor until the call returns, and its
    // destructor restores the old one even if the call throws.
    const TBusyCursor Busy(*this);
    ShellCall("", FURL, ""); // the desktop reports its own failures
}

void TUrlLab::StartProgram()
{
    // Checked before the shell is called, ignoring case, so "setup.EXE" passes while "readme.txt"
    // or a path without an extension throws.
    if (AsciiLowerCase(ExtensionOf(FURL)) != ".exe")
        throw EZYLURLLabError(EZYLError::ComponentMessage(Name(), ": URL of URLLab is invalid"));
    const int Result = ShellCall("open", FURL, FTaskParams);
    // A result of 2 throws with "errnum=2"; 33 and above, and also -1, return normally, and Click
    // goes on to OnClick.
    if (Result <= 32 && Result != -1)
        throw EZYLURLLabError(EZYLError::ComponentMessage(
            Name(), ": Cannot start executable (errnum=" + std::to_string(Result) + ")"));
}

const TBitmap& TUrlLab::Render()
{
    // The returned reference is to the label's own bitmap, which the next Render overwrites.
    RenderInto(FBitmap);
    return FBitmap;
}

void TUrlLab::enterEvent(QEnterEvent* Event)
{
    GuardedCall([&] {
        QWidget::enterEvent(Event);
        // The handler runs before the enabled test, so a label it disables does not switch to
        // FFontActive.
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
        // Forgets a press made before hiding, so a release after the label is shown again is no
        // click.
        FPressed = false;
        EndHover();
    });
}

void TUrlLab::EndHover()
{
    // Without a hover there is no font to put back, and FFont stays as it is.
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
        // Cleared before the position test, so a release outside cancels the press and one press
        // gives at most one Click.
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
    // Disabled text is drawn engraved, so the pixels depend on the enabled state and have to be
    // drawn again.
    if (Event->type() == QEvent::EnabledChange)
        update();
}
