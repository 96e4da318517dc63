#include "platform/forms/Form.h"

#include "platform/EventGuard.h"
#include "platform/forms/Application.h"
#include "platform/forms/ScreenFit.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>

QPointer<TForm> TForm::LastActivated;

TForm::TForm(TComponent* AOwner) : QWidget(nullptr), TComponent(AOwner) {}

TForm::~TForm()
{
    if (FModalLoop)
        FModalLoop->quit();
}

void TForm::SetDesignSize(int Width, int Height)
{
    resize(Width - NominalFrameWidth, Height - NominalFrameHeight);
}

void TForm::SetClientSize(int Width, int Height)
{
    resize(Width, Height);
}

void TForm::SetConstraints(TSizeConstraints Value)
{
    FConstraints = Value;
    setMinimumSize(std::max(0, Value.MinWidth - NominalFrameWidth),
                   std::max(0, Value.MinHeight - NominalFrameHeight));
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    FBorderStyle = Value;
    if (Value == bsDialog) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(size());
    } else {
        setWindowFlags(Qt::Window);
    }
}

void TForm::PlaceControl(QWidget* Control, TAlign Align, TAnchors Anchors)
{
    FLayout.Place(Control, size(), Align, Anchors);
    FLayout.Realign(size());
}

int TForm::ShowModal()
{
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop Loop;
    FModalLoop = &Loop;
    if (isVisible())
        Loop.exec(QEventLoop::DialogExec);
    FModalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TForm::SetModalResult(int Value)
{
    FModalResult = Value;
    if (Value != mrNone && FModalLoop)
        close();
}

bool TForm::PreviewKeyPress(char Key)
{
    if (!KeyPreview || !OnKeyPress)
        return false;
    // A handler that fails swallows the key, as a failed message does.
    bool Swallowed = true;
    GuardedCall([&] {
        OnKeyPress(this, Key);
        Swallowed = Key == 0;
    });
    return Swallowed;
}

bool TForm::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate) {
        const TForm* Previous = LastActivated;
        LastActivated = this;
        if (Previous != this && OnActivate)
            GuardedCall([this] { OnActivate(this); });
    }
    return QWidget::event(Event);
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (Event->spontaneous())
        return;
    if (!FPositioned)
        PlaceOnScreen();
    FPositioned = true;
    if (OnShow)
        GuardedCall([this] { OnShow(this); });
}

void TForm::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    if (FModalLoop && !Event->spontaneous())
        FModalLoop->quit();
}

void TForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FLayout.Realign(Event->size());
    if (OnResize)
        GuardedCall([this] { OnResize(this); });
}

void TForm::closeEvent(QCloseEvent* Event)
{
    QWidget::closeEvent(Event);
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

// Keys no control of the form took end here.
void TForm::keyPressEvent(QKeyEvent* Event)
{
    if (FBorderStyle == bsDialog && Event->key() == Qt::Key_Escape &&
        Event->modifiers() == Qt::NoModifier)
        Close();
    else
        QWidget::keyPressEvent(Event);
}

// At its first showing the form fits into the available area of its screen, frame included;
// where that is smaller than the form, its size and minimum size shrink to fit.
void TForm::PlaceOnScreen()
{
    const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    const TScreenFit Fit =
        FitIntoArea(Screen->availableGeometry(), {NominalFrameWidth, NominalFrameHeight}, size(),
                    minimumSize());
    setMinimumSize(Fit.MinSize);
    // The client rectangle, not move(): before the window is first mapped the desktop has not
    // told Qt its frame yet, and a position meant for the frame would land on the client.
    if (Position == poScreenCenter)
        setGeometry(QRect(Fit.FramePos + QPoint(NominalFrameWidth / 2,
                                                NominalFrameHeight - NominalFrameWidth / 2),
                          Fit.Size));
    else
        resize(Fit.Size);
}
