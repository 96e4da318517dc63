#include "app/AboutBox.h"

#include "app/AboutTexts.h"
#include "app/Glyphs.h"
#include "components/ZYL_urllab.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/gui/CodePage.h"
#include "platform/gui/Fonts.h"

TFrmAbout* FrmAbout = nullptr;

namespace {

// Form is the owner and Parent the widget the label lies in, so Bounds counts from Parent's
// corner, not from the form's.
TLabel* MakeLabel(TFrmAbout* Form, QWidget* Parent, const char* Name, QRect Bounds,
                  TAlignment Alignment, const QString& Caption)
{
    auto* Label = new TLabel(Form, Parent);
    NameComponent(*Label, Name);
    Label->setGeometry(Bounds);
    Label->SetAlignment(Alignment);
    Label->SetCaption(Caption);
    return Label;
}

TUrlLab* MakeLink(TFrmAbout* Form, QWidget* Parent, const char* Name, QRect Bounds,
                  const char* Caption, const char* URL)
{
    auto* Link = new TUrlLab(Form, Parent);
    NameComponent(*Link, Name);
    // Automatic sizing goes off before the bounds and the caption are set, so the link keeps the
    // width and height given here whatever its text.
    Link->SetAutoSize(false);
    Link->setGeometry(Bounds);
    Link->SetCaption(Caption);
    Link->SetURL(URL);
    Link->SetFont(AboutLinkFont());
    Link->SetFontActive(AboutLinkActiveFont());
    return Link;
}

} // namespace

TFrmAbout::TFrmAbout(TComponent* AOwner) : TForm(AOwner)
{
    NameComponent(*this, "FrmAbout");
    SetClientSize(543, 332);
    SetBorderStyle(bsDialog);
    SetCaption(QStringLiteral("LX_About"));
    setFont(MakeQFont(FontOf("Arial", 13, clBlack)));
    setWindowIcon(AppIcon());
    Position = poScreenCenter;
    // The controls must exist before the handlers are connected, since BButOK is dereferenced just
    // below. NotifyLoaded comes last, when the form is complete.
    CreateComponents();
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    BButOK->OnClick = [this](TObject* Sender) { BButOKClick(Sender); };
    NotifyLoaded(*this);
}

void TFrmAbout::CreateComponents()
{
    Panel1 = new TPanel(this, this);
    NameComponent(*Panel1, "Panel1");
    Panel1->setGeometry(8, 10, 529, 127);
    Panel1->SetBevels(bvRaised, bvLowered);

    // The labels of this panel are 513 wide and start at 8, so they end at 521 and leave the same
    // 8 pixels on the right of the 529 wide panel.
    LblName =
        MakeLabel(this, Panel1, "LblName", {8, 12, 513, 34}, taCenter, QStringLiteral("App. name"));
    // A QFont holds no colour, so the maroon given to FontOf does not survive the conversion and
    // has to be set separately.
    LblName->setFont(MakeQFont(FontOf("Arial", 30, clMaroon, fsBold | fsItalic)));
    LblName->SetFontColor(clMaroon);
    LblVersion = MakeLabel(this, Panel1, "LblVersion", {8, 50, 513, 16}, taCenter,
                           QStringLiteral("App. version"));
    LblAuthor = MakeLabel(this, Panel1, "LblAuthor", {8, 74, 513, 16}, taCenter, {});
    LblCopyright = MakeLabel(this, Panel1, "LblCopyright", {8, 100, 513, 16}, taCenter,
                             FromCp1252(CopyrightText));

    LblDescription = MakeLabel(this, this, "LblDescription", {8, 152, 529, 65}, taCenter, {});
    LblDescription->SetWordWrap(true);
    LblDescription->setFont(MakeQFont(FontOf("Arial", 13, clMaroon)));
    LblDescription->SetFontColor(clMaroon);

    Panel2 = new TPanel(this, this);
    NameComponent(*Panel2, "Panel2");
    Panel2->setGeometry(8, 224, 529, 65);
    Panel2->SetBevels(bvRaised, bvLowered);

    LblWebSite = MakeLabel(this, Panel2, "LblWebSite", {8, 8, 135, 49}, taRightJustify, {});
    LblWebSite->SetWordWrap(true);
    UrlLabZYLSuite =
        MakeLink(this, Panel2, "UrlLabZYLSuite", {152, 8, 369, 16}, SuiteCaption, SuiteURL);
    UrlLabSimulations = MakeLink(this, Panel2, "UrlLabSimulations", {152, 24, 369, 16},
                                 SimulationsCaption, SimulationsURL);
    // Starts hidden and without an address. The main form supplies the address, and FormShow
    // decides from the caption whether the link appears.
    UrlLabHomepage =
        MakeLink(this, Panel2, "UrlLabHomepage", {152, 40, 369, 16}, "LX_HomePage", "");
    UrlLabHomepage->setVisible(false);

    BButOK = new TBitBtn(this, this);
    NameComponent(*BButOK, "BButOK");
    // The right edge, 424 + 113 = 537, lines up with that of the two panels, 8 + 529.
    BButOK->setGeometry(424, 296, 113, 33);
    BButOK->SetCaption(QStringLiteral("LX_OK"));
    BButOK->SetGlyph(OkGlyph());
}

void TFrmAbout::FormShow(TObject*)
{
    // The one button has the focus from the start, so Return closes the box as well, and
    // shows it as it would after a Tab.
    BButOK->setFocus();
    setAttribute(Qt::WA_KeyboardFocusChange);
    const std::string& Caption = UrlLabHomepage->Caption();
    // The caption decides, not the address. The caption given at creation, "LX_HomePage", would
    // pass this test too, so the translation has to run before the box is shown.
    if (Caption != "HomePage" && !Caption.empty()) {
        UrlLabHomepage->setVisible(true);
    } else {
        UrlLabHomepage->setVisible(false);
        // The two links, 16 pixels high each, now fill 16 to 48 of the 65 pixel panel. The
        // positions are absolute, so a further showing does not shift them again.
        UrlLabZYLSuite->move(UrlLabZYLSuite->x(), 16);
        UrlLabSimulations->move(UrlLabSimulations->x(), 32);
    }
}

void TFrmAbout::BButOKClick(TObject*)
{
    Close();
}
