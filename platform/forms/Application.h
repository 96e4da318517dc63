#pragma once
// The application object: the Qt application that owns the forms as components. Everything an
// event handler raises is caught where Qt called our code (see platform/EventGuard.h) and ends
// in one place, ShowException, which reports the message in a message box once the event is
// over; the program then goes on. The first form registered with SetMainForm is the main form:
// closing it ends the message loop.

#include "platform/Component.h"
#include "platform/gui/QtTextEngine.h"

#include <QApplication>

#include <functional>
#include <string>

class TForm;

class TApplication : public QApplication, public TComponent {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The executable's full path.
    std::string ExeName() const;
    // The title under which the application presents itself; the executable's base name
    // unless set.
    std::string Title;

    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* Form) { FMainForm = Form; }

    // Shows the main form and runs the message loop until Terminate; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();
    // Brings the main form (or the modal form in front of it) to the front of the desktop.
    void BringToFront();

    // The system colours follow Desktop, or stay the classic ones when Desktop is only the
    // style's own default (no desktop theme gave one); Qt's widgets take the result.
    void FollowDesktopPalette(const QPalette& Desktop);

    // Replaces the message box, e.g. in tests or for logging.
    std::function<void(const std::string& Message)> OnException;
    void ShowException(const std::string& Message);

    // Gives a form with key preview the typed character before the control it is meant for.
    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    bool PreviewKey(QObject* Receiver, QEvent* Event);

    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    // The canvases draw their text with Qt while the application exists.
    TQtTextEngine FText;
};

// The one application object, set while it exists.
extern TApplication* Application;
