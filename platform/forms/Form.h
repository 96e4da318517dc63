#pragma once
// The base of the program's forms: a top-level window that is a component. Caption is the
// window title; the form's events are those of the desktop platform the program was designed
// for (OnShow before the window appears, OnActivate when it becomes the active form of the
// application, OnKeyPress with key preview, OnResize after its controls were realigned) and it
// can be shown modally. A dialog closes on Escape.

#include "platform/Component.h"
#include "platform/forms/Controls.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QEventLoop;

enum TPosition : std::uint8_t { poDesigned, poScreenCenter };
enum TFormBorderStyle : std::uint8_t { bsSizeable, bsDialog };

// Modal results.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Character typed while the form has key preview; setting Key to 0 swallows it.
using TFormKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
};

class TForm : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Window sizes as the forms give them include a window frame; these are the frame's
    // nominal extents, so that the client area comes out as on the original desktop.
    static constexpr int NominalFrameWidth = 8;
    static constexpr int NominalFrameHeight = 27;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& Value) { setWindowTitle(Value); }

    // Outer size including the nominal frame.
    void SetDesignSize(int Width, int Height);
    void SetClientSize(int Width, int Height);
    void SetConstraints(TSizeConstraints Value);
    TSizeConstraints Constraints() const { return FConstraints; }
    void SetBorderStyle(TFormBorderStyle Value);
    TPosition Position = poDesigned;
    bool KeyPreview = false;

    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TFormKeyPressEvent OnKeyPress;
    TNotifyEvent OnResize;

    // Records a control of the client area with its alignment and anchors (see TAlignLayout).
    void PlaceControl(QWidget* Control, TAlign Align, TAnchors Anchors = DefaultAnchors);

    // Shows the form and returns when it is closed (or ModalResult is set), with the result.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // A value other than mrNone ends a modal showing.
    void SetModalResult(int Value);
    // Hides the form; the main form's closing ends the application.
    void Close() { close(); }

    // Called by the application for a key press inside this form, before its control sees it.
    // True when the handler swallowed the key.
    bool PreviewKeyPress(char Key);

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void PlaceOnScreen();

    TAlignLayout FLayout;
    TSizeConstraints FConstraints;
    TFormBorderStyle FBorderStyle = bsSizeable;
    int FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    bool FPositioned = false;
    // The form of this application that was activated last: a form's OnActivate runs only
    // when activation comes from another of the program's forms (or at the first activation),
    // not when the user merely switches back from another program.
    static QPointer<TForm> LastActivated;
};
