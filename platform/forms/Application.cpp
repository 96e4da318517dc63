#include "platform/forms/Application.h"

#include "platform/EventGuard.h"
#include "platform/OsServices.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/gui/CodePage.h"
#include "platform/gui/DesktopPalette.h"
#include "platform/gui/SystemColors.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>

TApplication* Application = nullptr;

namespace {

// Qt's widgets in the system colours, so they match the controls that draw themselves.
QPalette SystemColorPalette()
{
    QPalette P;
    P.setColor(QPalette::Window, ToQColor(clBtnFace));
    P.setColor(QPalette::Button, ToQColor(clBtnFace));
    P.setColor(QPalette::WindowText, ToQColor(clWindowText));
    P.setColor(QPalette::ButtonText, ToQColor(clBtnText));
    P.setColor(QPalette::Base, ToQColor(clWindow));
    P.setColor(QPalette::Text, ToQColor(clWindowText));
    P.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    P.setColor(QPalette::Mid, ToQColor(clBtnShadow));
    P.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    P.setColor(QPalette::Shadow, ToQColor(cl3DDkShadow));
    P.setColor(QPalette::Highlight, ToQColor(clHighlight));
    P.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    P.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    P.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
    P.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    return P;
}

// The character a key press types, as the desktop's character messages give it: control
// characters for Ctrl with a letter, none for keys that type nothing.
char TypedCharacter(const QKeyEvent& Key)
{
    if ((Key.modifiers() & Qt::ControlModifier) && Key.key() >= Qt::Key_A && Key.key() <= Qt::Key_Z)
        return static_cast<char>(Key.key() - Qt::Key_A + 1);
    const std::string Text = ToCp1252(Key.text());
    return Text.size() == 1 ? Text[0] : '\0';
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Application = this;
    // From the system's path: Qt's own is empty in a directory whose name the locale cannot decode.
    Title = QFileInfo(QFile::decodeName(QByteArray::fromStdString(ExeName())))
                .completeBaseName()
                .toStdString();
    setStyle(QStringLiteral("Fusion"));
    FollowDesktopPalette(palette());
    setQuitOnLastWindowClosed(false);
    // Shown once the failed event has returned, as the platform's message loop did: a message
    // box opened inside a paint or a mouse event would run its loop in the middle of it.
    SetExceptionHandler([this](const std::string& Message) {
        QMetaObject::invokeMethod(
            this, [this, Message] { ShowException(Message); }, Qt::QueuedConnection);
    });
}

// The forms go first: TComponent, the second base, is destroyed before QApplication.
TApplication::~TApplication()
{
    SetExceptionHandler(nullptr);
    Application = nullptr;
}

void TApplication::FollowDesktopPalette(const QPalette& Desktop)
{
    if (Desktop == style()->standardPalette())
        ResetSystemColors();
    else
        SetSystemColors(Desktop);
    setPalette(SystemColorPalette());
}

// The system's bytes, not Qt's decoding: Qt has no path for a directory name that is not valid
// in the locale's encoding.
std::string TApplication::ExeName() const
{
    return os::ExecutablePath();
}

int TApplication::Run()
{
    if (FTerminated)
        return 0;
    if (FMainForm)
        FMainForm->show();
    if (FTerminated)
        return 0;
    return exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    quit();
    // quit() ends only the main loop, and does nothing before it runs; a modal form (the About
    // box shown at start, before the main loop) runs a loop of its own, so end those as well.
    for (QWidget* Window : topLevelWidgets())
        if (Window->isModal() && Window->isVisible())
            Window->hide();
}

void TApplication::ProcessMessages()
{
    processEvents();
}

void TApplication::BringToFront()
{
    QWidget* Front = activeModalWidget();
    if (!Front)
        Front = FMainForm;
    if (!Front)
        return;
    if (Front->isMinimized())
        Front->showNormal();
    Front->raise();
    Front->activateWindow();
}

void TApplication::ShowException(const std::string& Message)
{
    if (OnException) {
        OnException(Message);
        return;
    }
    // A message without a closing full stop gets one, as the platform's handler did.
    std::string Text = Message;
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    QMessageBox::critical(activeWindow(), FromCp1252(Title), FromCp1252(Text));
}

bool TApplication::PreviewKey(QObject* Receiver, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress || !Receiver->isWidgetType())
        return false;
    auto* Form = dynamic_cast<TForm*>(static_cast<QWidget*>(Receiver)->window());
    if (!Form || !Form->KeyPreview)
        return false;
    const char Key = TypedCharacter(*static_cast<QKeyEvent*>(Event));
    return Key != '\0' && Form->PreviewKeyPress(Key);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    return PreviewKey(Receiver, Event) || QApplication::notify(Receiver, Event);
}
