/*
 * Builds the main window and passes its events on to the walkthrough object, which holds the stage
 * and decides what is shown. The constructor creates the controls first and connects the handlers
 * afterwards. Handlers that change the stage or the comparison call the walkthrough and then
 * UpdateDisplay, which brings the explanation, the chart and its accessible description into line;
 * UpdateButtons is needed as well where Next or Compare may become available or unavailable.
 * Zooming, turning and the timer's spin act on the chart without that refresh. FormShow also fills
 * the About box and opens it.
 */
#include "app/Mondelfrm.h"

#include "app/AboutBox.h"
#include "app/AboutTexts.h"
#include "app/Glyphs.h"
#include "app/MondelfrmAccessible.h"
#include "app/RuntimeRandom.h"
#include "app/ViewKeys.h"
#include "chart3d/ZYL_Rot3D.h"
#include "common/StrUtils.h"
#include "components/ZYL_urllab.h"
#include "hostlink/DemonClient.h"
#include "localization/Lexicor2000.h"
#include "numerics/ZYL_matrix.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Panel.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/Timer.h"
#include "platform/gui/CodePage.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/QtImage.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

TFrmMondel* FrmMondel = nullptr;

namespace {

constexpr double DesignZoom = TWalkthrough::DesignZoom;

TSpeedButton* MakeButton(TFrmMondel* Form, TPanel* Panel, const char* Name, QRect Bounds,
                         const char* Caption, const QPixmap& Glyph)
{
    auto* Button = new TSpeedButton(Form, Panel);
    NameComponent(*Button, Name);
    Button->setGeometry(Bounds);
    Button->SetFlat(true);
    Button->SetCaption(QString::fromLatin1(Caption));
    // Compare passes an empty pixmap and so stays a button with text alone.
    if (!Glyph.isNull())
        Button->SetGlyph(Glyph);
    Panel->PlaceControl(Button, alNone);
    return Button;
}

} // namespace

// TranslateComponent is copied here, before the body moves App into CreateComponents. Reading it
// from App after that move could find it empty.
TFrmMondel::TFrmMondel(TComponent* AOwner, TDemonApplication App)
    : TForm(AOwner), FTranslateComponent(App.TranslateComponent)
{
    NameComponent(*this, "FrmMondel");
    SetCaption(QStringLiteral("LX_Principal Components"));
    SetDesignSize(600, 594);
    SetConstraints({600, 550});
    Position = poScreenCenter;
    KeyPreview = true;
    setFont(MakeQFont(FontOf("MS Sans Serif", 13, clBlack)));
    setWindowIcon(AppIcon());
    CreateComponents(std::move(App));
    // ConnectEvents dereferences the controls, so it can only follow CreateComponents.
    ConnectEvents();
    NotifyLoaded(*this);
}

void TFrmMondel::CreateComponents(TDemonApplication App)
{
    Panel1 = new TPanel(this, this);
    NameComponent(*Panel1, "Panel1");
    Panel1->setGeometry(0, 0, width(), 65);
    PlaceControl(Panel1, alTop);

    BButExit = MakeButton(this, Panel1, "BButExit", {8, 4, 97, 27}, "LX_Exit", ExitGlyph());
    BButNext = MakeButton(this, Panel1, "BButNext", {105, 4, 97, 27}, "LX_Next", NextGlyph());
    BButReset = MakeButton(this, Panel1, "BButReset", {8, 31, 97, 27}, "LX_Reset", ResetGlyph());
    BButAbout = MakeButton(this, Panel1, "BButAbout", {105, 31, 97, 27}, "LX_About", AboutGlyph());
    // The other four buttons form two rows of 27 pixels, at 4 and 31. Compare starts where the
    // second column ends, 105 + 97 = 202, and spans both rows with 54.
    BButCompare = MakeButton(this, Panel1, "BButCompare", {202, 4, 97, 54}, "LX_Compare", {});
    BButCompare->setEnabled(false);
    // The walkthrough's own step has the focus first: a Return held too long after the About
    // box closed then moves the walkthrough on instead of ending the program.
    BButNext->setFocus();

    NIOZoom = new TNumIO2(this, Panel1);
    NameComponent(*NIOZoom, "NIOZoom");
    NIOZoom->setGeometry(423, 24, 155, 35);
    // Anchored to the right, the control keeps its distance from the panel's right edge when the
    // window is widened.
    Panel1->PlaceControl(NIOZoom, alNone, akTop | akRight);
    NIOZoom->SetFont(FontOf("MS Sans Serif", 13, clBlack));
    NIOZoom->SetLeftText("LX_Zoom");
    NIOZoom->SetLeftSpace(65);
    NIOZoom->SetTextBoxWidth(65);
    NIOZoom->SetInputFormat(itFloat);
    NIOZoom->SetFixPointDecPlaces(2);
    NIOZoom->SetSignificantDigits(6);
    NIOZoom->SetRangeLow(0.2);
    NIOZoom->SetRangeHigh(2);
    // OnChange is still unconnected, so this does not run NIOZoomChange, which would use Rot3D1
    // before it is created.
    NIOZoom->SetValue(DesignZoom);
    NIOZoom->SetButIncrem(0.1);
    NIOZoom->SetButVisible(true);
    NIOZoom->SetBut3D(true);
    NIOZoom->SetButWidth(18);
    NIOZoom->SetButHeight(23);
    NIOZoom->SetButSpace(3);
    NIOZoom->SetGaugeVisible(true);
    NIOZoom->SetGaugeLeftMargin(1);
    NIOZoom->SetGaugeWidth(152);
    NIOZoom->SetGaugeHeight(8);
    NIOZoom->SetReadOnly(true);
    NIOZoom->SetColorScheme(csBWG);
    NIOZoom->SetFrameStyle(fsLowered);
    // The box and its caption in the desktop's colours (white and black on a classic desktop).
    NIOZoom->SetColorBoxBG(clWindow);
    NIOZoom->SetColorBoxText(clWindowText);
    NIOZoom->SetColorOutText(clBtnText);

    PopupMenu1 = new TPopupMenu(this, this);
    NameComponent(*PopupMenu1, "PopupMenu1");

    MMExplain = new TMemo(this, this);
    NameComponent(*MMExplain, "MMExplain");
    MMExplain->setGeometry(0, 65, width(), 72);
    PlaceControl(MMExplain, alTop);
    MMExplain->SetReadOnly(true);
    MMExplain->SetTabStop(false);
    MMExplain->SetPopupMenu(PopupMenu1);
    MMExplain->setAccessibleName(QStringLiteral("Explanation"));
    // A translation longer than the four lines the memo shows stays readable.
    MMExplain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Rot3D1 = new TRot3D(this, this);
    NameComponent(*Rot3D1, "Rot3D1");
    InstallChartAccessibility();
    Rot3D1->setAccessibleName(QStringLiteral("Chart"));
    TWalkthrough::SetUpChart(*Rot3D1);
    // The form is not shown yet, so none of the setters above renders: the chart only notes
    // that its picture is out of date and renders it once when shown. The centre follows the
    // placing, since it is limited to the chart's size.
    PlaceControl(Rot3D1, alClient);
    Rot3D1->SetCentX(275);
    Rot3D1->SetCentY(207);

    Timer1 = new TTimer(this);
    NameComponent(*Timer1, "Timer1");
    Timer1->SetInterval(50);
    Timer1->SetEnabled(true);

    cliDemon = new TkdbDemonClient(this, std::move(App));
    NameComponent(*cliDemon, "cliDemon");
    cliDemon->AutoTranslate = true;
    cliDemon->SetAutoCreateItlFile(false);
    cliDemon->MultiStart = false;
    cliDemon->UseKorvanServer = false;

    Data = new TMatrix(this);
    NameComponent(*Data, "Data");
    // The walkthrough is given the matrix and the host link's translator, so both have to be
    // created before it.
    FWalk = std::make_unique<TWalkthrough>(*Data, RuntimeRandom(), cliDemon->Translator());
}

void TFrmMondel::ConnectEvents()
{
    // Turns a member function into an event handler. The returned lambda holds its own copies of
    // this and Handler, so it stays valid after ConnectEvents returns. Events with further
    // parameters cannot use it and get lambdas of their own.
    const auto Bind = [this](void (TFrmMondel::*Handler)(TObject*)) {
        return [this, Handler](TObject* Sender) { (this->*Handler)(Sender); };
    };
    OnActivate = Bind(&TFrmMondel::FormActivate);
    OnKeyPress = [this](TObject* Sender, char& Key) { FormKeyPress(Sender, Key); };
    OnResize = Bind(&TFrmMondel::FormResize);
    OnShow = Bind(&TFrmMondel::FormShow);
    BButExit->OnClick = Bind(&TFrmMondel::BButExitClick);
    BButNext->OnClick = Bind(&TFrmMondel::SBButNextClick);
    BButReset->OnClick = Bind(&TFrmMondel::SBButResetClick);
    BButAbout->OnClick = Bind(&TFrmMondel::BButAboutClick);
    BButCompare->OnClick = Bind(&TFrmMondel::SBButCompareClick);
    NIOZoom->OnChange = Bind(&TFrmMondel::NIOZoomChange);
    NIOZoom->OnGaugeChange = [this](TObject* Sender, TShiftState Shift, double Value) {
        NIOZoomGaugeChange(Sender, Shift, Value);
    };
    Timer1->SetOnTimer(Bind(&TFrmMondel::Timer1Timer));
    cliDemon->OnParamsChange = Bind(&TFrmMondel::CliDemonParamsChange);
    // Runs when the chart has rendered its data, so the legend is painted on top of the picture
    // and has to be drawn anew at each rendering.
    Rot3D1->OnDataRendered = [this](TObject*, TCanvas*& Canvas) { FWalk->Legend().Draw(*Canvas); };
    BindViewKeys(*this);
}

void TFrmMondel::FormShow(TObject*)
{
    // Without an About box there is nothing to fill or open; the main form works all the same.
    if (!FrmAbout)
        return;
    TLexicor2000& Translator = cliDemon->Translator();
    FrmAbout->LblName->SetCaption(QString::fromLatin1(ProgramName));
    FrmAbout->LblVersion->SetCaption(QString::fromLatin1(ProgramVersion));
    FrmAbout->UrlLabHomepage->SetURL(Translator.Translate("HomePageURL"));
    // Lower-cased because AboutTextsFor compares with a lower-case key.
    const std::string Lang = AsciiLowerCase(Translator.Translate("$dlglanguage$"));
    if (FTranslateComponent)
        FTranslateComponent(FrmAbout, Translator);
    // These two texts are set after the component translation, so it cannot replace them. Both
    // steps come before ShowModal, as the box looks at its translated home-page caption when it is
    // shown.
    const TAboutTexts Texts = AboutTextsFor(Lang);
    FrmAbout->LblWebSite->SetCaption(FromCp1252(Texts.WebSite));
    FrmAbout->LblDescription->SetCaption(FromCp1252(Texts.Description));
    FrmAbout->ShowModal();
}

void TFrmMondel::FormActivate(TObject*)
{
    FWalk->Activate(*Rot3D1);
    // The control shows the magnification it sets, so its next step starts from there.
    NIOZoom->SetValue(DesignZoom);
    UpdateDisplay();
}

// Reads everything afresh from the walkthrough, so it has to be called after the change it is to
// show. The explanation arrives as Windows-1252 bytes and is converted for the memo.
void TFrmMondel::UpdateDisplay()
{
    MMExplain->SetText(FromCp1252(FWalk->Explanation()));
    FWalk->Compose(*Rot3D1);
    Rot3D1->setAccessibleDescription(
        QLatin1String(StageDescription(FWalk->Stage(), FWalk->ShowPCs())));
}

void TFrmMondel::UpdateButtons()
{
    BButNext->setEnabled(FWalk->NextEnabled());
    BButCompare->setEnabled(FWalk->CompareEnabled());
}

void TFrmMondel::SBButNextClick(TObject*)
{
    FWalk->Next();
    if (FWalk->Stage() == TWalkthrough::LastStage) {
        // From the keyboard the walk goes on at Compare, the one step left.
        const bool NextHadFocus = BButNext->hasFocus();
        // Disabling a button takes the focus from it, so the focus was looked up beforehand.
        // Compare in turn must be enabled before it can receive the focus.
        UpdateButtons();
        if (NextHadFocus)
            BButCompare->setFocus(Qt::TabFocusReason);
    }
    UpdateDisplay();
}

void TFrmMondel::SBButCompareClick(TObject*)
{
    FWalk->Compare();
    UpdateDisplay();
}

void TFrmMondel::SBButResetClick(TObject*)
{
    // The spin is stopped first, so that no later tick turns the view away from the one restored
    // below.
    Timer1->SetEnabled(false);
    FWalk->Reset();
    UpdateButtons();
    RestoreView();
    UpdateDisplay();
}

void TFrmMondel::RestoreView()
{
    TWalkthrough::SetDesignView(*Rot3D1);
    // The centre comes from the chart's present size, not from the design position, so it also
    // fits a resized window.
    Rot3D1->SetCentX(Rot3D1->width() / 2);
    Rot3D1->SetCentY(Rot3D1->height() / 2);
    NIOZoom->SetValue(DesignZoom);
}

void TFrmMondel::TurnView(double DegreesX, double DegreesZ)
{
    TWalkthrough::TurnView(*Rot3D1, DegreesX, DegreesZ);
}

void TFrmMondel::StepZoom(bool Up)
{
    // Goes through the zoom control instead of setting the chart directly, so that the number
    // shown and the picture stay together.
    NIOZoom->SpinStep(Up);
}

void TFrmMondel::CopyChartPicture()
{
    // QImage::copy makes a deep copy, so the clipboard's picture does not depend on the chart's
    // bitmap, which later renderings may change.
    QGuiApplication::clipboard()->setImage(AsQImage(Rot3D1->Bitmap().Image()).copy());
}

void TFrmMondel::JumpToLastStage()
{
    FWalk->JumpToLastStage();
    UpdateButtons();
    UpdateDisplay();
}

// The hidden shortcut, whichever control has the focus; the character is not consumed. The view
// keys, which type no character, are window shortcuts (ViewKeys.h).
void TFrmMondel::FormKeyPress(TObject*, char& Key)
{
    // Control characters are numbered by the letter's place in the alphabet, and G is the seventh.
    constexpr char CtrlG = 7;
    if (Key == CtrlG)
        JumpToLastStage();
}

void TFrmMondel::FormResize(TObject*)
{
    // The chart fills the space left by the two strips above it, so its size follows the window's.
    // The division drops a half pixel: a width of 601 gives 300.
    Rot3D1->SetCentX(Rot3D1->width() / 2);
    Rot3D1->SetCentY(Rot3D1->height() / 2);
}

void TFrmMondel::BButExitClick(TObject*)
{
    Close();
}

void TFrmMondel::BButAboutClick(TObject*)
{
    if (FrmAbout)
        FrmAbout->ShowModal();
}

void TFrmMondel::Timer1Timer(TObject*)
{
    // Each tick turns the chart one step; true means that the spin is over and no more ticks are
    // needed.
    if (FWalk->SpinStep(*Rot3D1))
        Timer1->SetEnabled(false);
}

void TFrmMondel::NIOZoomChange(TObject*)
{
    // With the range of 0.2 to 2, an entry of 2.5 becomes 2 and one of 0.1 becomes 0.2.
    if (NIOZoom->Value() > NIOZoom->RangeHigh())
        NIOZoom->SetValue(NIOZoom->RangeHigh());
    // Written as a negated comparison so that NaN, for which each ordering test is false, is also
    // replaced by the lower limit.
    if (!(NIOZoom->Value() >= NIOZoom->RangeLow()))
        NIOZoom->SetValue(NIOZoom->RangeLow());
    // The value is read again here, so the chart gets the limited one.
    Rot3D1->SetMagnification(NIOZoom->Value());
}

void TFrmMondel::NIOZoomGaugeChange(TObject*, TShiftState, double)
{
    // Uses the control's own value; the gauge value passed in is ignored.
    Rot3D1->SetMagnification(NIOZoom->Value());
}

void TFrmMondel::CliDemonParamsChange(TObject*)
{
    if (Application)
        Application->BringToFront();
}
