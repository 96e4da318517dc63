#pragma once
// A label that is a hyperlink: it shows its caption in Font, switches to FontActive while the
// mouse is over it (only while enabled), and a click opens a web address with the desktop's
// handler or starts a program file with TaskParams. "&" in the caption is shown as it is.
// Hiding the label ends its hover look, since no leave follows when its window closes under
// the mouse.

#include "components/UrlLabCore.h"
#include "platform/Component.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/CodePage.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class TUrlLab : public QWidget, public TComponent, public TUrlLabCore {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URLQt WRITE SetURLQt)
    Q_PROPERTY(QString TaskParams READ TaskParamsQt WRITE SetTaskParamsQt)
    Q_PROPERTY(QString Caption READ CaptionQt WRITE SetCaptionQt)

public:
    // The shell's execute call: Verb ("" the default, or "open") on File with Params; a result
    // of 32 or less is an error code. Replaceable for tests; by default the OS services' call.
    using TShellCall = std::function<int(const std::string& Verb, const std::string& File,
                                         const std::string& Params)>;

    explicit TUrlLab(TComponent* AOwner = nullptr, QWidget* Parent = nullptr);

    const std::string& URL() const { return FURL; }
    void SetURL(std::string_view Value);
    const std::string& TaskParams() const { return FTaskParams; }
    void SetTaskParams(std::string_view Value);
    void SetCaption(std::string_view Value);

    void SetFont(const TFont& Value);
    void SetFontActive(const TFont& Value);

    void SetColor(TColor Value);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment Value); // left, right or centred
    void SetWordWrap(bool Value);
    void SetAutoSize(bool Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TShellCall ShellCall;

    void Loaded() override;
    // Opens or starts URL, then fires OnClick; EZYLURLLabError when URL is neither a web
    // address nor a program, or the program cannot be started (OnClick is then not fired).
    virtual void Click();

    // Draws the label as it looks now into its bitmap, window or not.
    const TBitmap& Render();

    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    bool ControlEnabled() const override { return isEnabled(); }

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    MONDEL_CP1252_PROPERTY(URL);
    MONDEL_CP1252_PROPERTY(TaskParams);
    MONDEL_CP1252_PROPERTY(Caption);

    void ShowFont(const TFont& Value);
    // Takes the caption's size (with AutoSize) and repaints.
    void AdjustAndRepaint();
    void EndHover();
    void AdjustSize();
    void OpenWebAddress();
    void StartProgram();

    std::string FURL;
    std::string FTaskParams;
    TFont FNormalFont;
    bool FPressed = false;
    bool FHovered = false; // showing FontActive
    TBitmap FBitmap;
};
