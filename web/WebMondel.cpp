/*
 * Turns the page's clicks, keys and mouse moves into changes of the walkthrough, chart, zoom and
 * About box, and renders the picture only when Picture or Frame asks for it. FDirty marks the
 * controls as out of date, FChart.Stale the chart, and FChartUnshown a chart bitmap that the whole
 * picture has not received yet. Start opens the About box, and closing it activates the
 * walkthrough. While the box is open, Press, Key, Mouse and Wheel accept nothing but what closes
 * it, and after End they do nothing.
 */
#include "web/WebMondel.h"

#include "platform/gui/Canvas.h"
#include "web/WebPaint.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

using namespace weblayout;

// Indexed by TWebButton in step with MainButtons, so a new button needs its entry at the same
// place in both.
constexpr std::array<TWebGlyph, 5> MainGlyphs = {TWebGlyph::Exit, TWebGlyph::Next, TWebGlyph::Reset,
                                                 TWebGlyph::About, TWebGlyph::None};

// A translation that cannot be read leaves the keys, as a missing one does.
TLexicor2000& Loaded(TLexicor2000& Translator, std::string_view Itl)
{
    if (Itl.empty())
        return Translator;
    std::istringstream Stream{std::string(Itl)};
    try {
        Translator.LoadFromStream(Stream);
    } catch (const std::exception&) {
    }
    return Translator;
}

int Index(TWebButton Button)
{
    return static_cast<int>(Button);
}

} // namespace

// FAbout reads its texts while it is constructed, so the translation is loaded within its
// initialiser. FTranslator must therefore be declared before FAbout.
TWebMondel::TWebMondel(std::optional<std::uint32_t> Seed, std::uint32_t Clock, std::string_view Itl)
    : FAbout(Loaded(FTranslator, Itl)), FPicture(Width, Height, TPixelOrder::Rgba8)
{
    FRandom.SetSeed(Seed.value_or(Clock));
    FRandom.FixSeed(Seed);
    FChart.SetClientSize(weblayout::Chart.Width(), weblayout::Chart.Height());
    TWalkthrough::SetUpChart(FChart);
    FChart.SetCentX(weblayout::Chart.Width() / 2);
    FChart.SetCentY(weblayout::Chart.Height() / 2);
    // The callback holds this, so the object must stay at its address while the chart can call it.
    FChart.OnDataRendered = [this](TObject*, TCanvas*& Canvas) { FWalk.Legend().Draw(*Canvas); };
    FZoom.SetValue(TWalkthrough::DesignZoom);
}

void TWebMondel::Start()
{
    FAboutOpen = true;
    FDirty = true;
}

void TWebMondel::SpinStep()
{
    // A true result from the walkthrough ends the spin, and later calls then do nothing.
    if (FSpinning && FWalk.SpinStep(FChart))
        FSpinning = false;
}

void TWebMondel::End()
{
    FEnded = true;
    FAboutOpen = false;
}

// Runs at every closing of the About box, not just the first. The zoom control is set directly
// here, whereas SetZoom would also set the chart's magnification.
void TWebMondel::Activate()
{
    FWalk.Activate(FChart);
    FZoom.SetValue(TWalkthrough::DesignZoom);
    FWalk.Compose(FChart);
    FDirty = true;
}

void TWebMondel::CloseAbout()
{
    FAboutOpen = false;
    Activate();
}

void TWebMondel::Reset()
{
    // Stopped first, so that no later SpinStep turns the view restored below.
    FSpinning = false;
    FWalk.Reset();
    RestoreView();
    FWalk.Compose(FChart);
}

// Shared by Reset and the Home key; the walkthrough's stage is not touched here.
void TWebMondel::RestoreView()
{
    TWalkthrough::SetDesignView(FChart);
    FChart.SetCentX(weblayout::Chart.Width() / 2);
    FChart.SetCentY(weblayout::Chart.Height() / 2);
    FZoom.SetValue(TWalkthrough::DesignZoom);
    FDirty = true;
}

void TWebMondel::SetZoom(double Value)
{
    FZoom.SetValue(Value);
    // Read back from the control rather than taken from Value, so the chart follows whatever the
    // control accepted.
    FChart.SetMagnification(FZoom.Value());
    FDirty = true;
}

bool TWebMondel::Enabled(TWebButton Button) const
{
    // Tells only what the walkthrough allows; Press itself checks for an ended page and an open
    // About box.
    switch (Button) {
    case TWebButton::Next:
        return FWalk.NextEnabled();
    case TWebButton::Compare:
        return FWalk.CompareEnabled();
    case TWebButton::Exit:
    case TWebButton::Reset:
    case TWebButton::About:
    case TWebButton::AboutOK:
        return true;
    }
    return true;
}

std::string TWebMondel::Caption(TWebButton Button)
{
    // Must come before the lookup: AboutOK has index 5, and MainButtons ends at 4.
    if (Button == TWebButton::AboutOK)
        return FAbout.OKCaption();
    const std::string_view Key = MainButtons[Index(Button)].Caption;
    return FTranslator.Translate(Key.substr(FTranslator.KeyPrefix().size()));
}

void TWebMondel::Press(TWebButton Button)
{
    // The last test lets through AboutOK alone while the box is open, and everything except
    // AboutOK while it is closed.
    if (FEnded || !Enabled(Button) || FAboutOpen != (Button == TWebButton::AboutOK))
        return;
    switch (Button) {
    case TWebButton::Exit:
        // A set OnExit decides how the page ends, so End is not called here as well.
        OnExit ? OnExit() : End();
        break;
    case TWebButton::Next:
        FWalk.Next();
        FWalk.Compose(FChart);
        break;
    case TWebButton::Reset:
        Reset();
        break;
    case TWebButton::About:
        FAboutOpen = true;
        break;
    case TWebButton::Compare:
        FWalk.Compare();
        FWalk.Compose(FChart);
        break;
    case TWebButton::AboutOK:
        CloseAbout();
        break;
    }
    FDirty = true;
}

// The desktop's view keys and its hidden shortcut; while the About box is open its own keys
// close it.
bool TWebMondel::Key(std::string_view Name, bool Ctrl)
{
    if (FEnded)
        return false;
    if (FAboutOpen) {
        if (Name != "Enter" && Name != "Escape" && Name != " ")
            return false;
        Press(TWebButton::AboutOK);
        return true;
    }
    constexpr double Step = TWalkthrough::TurnStep;
    if (Ctrl && (Name == "g" || Name == "G")) {
        FWalk.JumpToLastStage();
        FWalk.Compose(FChart);
    } else if (Ctrl) {
        return false;
    } else if (Name == "ArrowLeft") {
        TWalkthrough::TurnView(FChart, 0, Step);
    } else if (Name == "ArrowRight") {
        TWalkthrough::TurnView(FChart, 0, -Step);
    } else if (Name == "ArrowUp") {
        TWalkthrough::TurnView(FChart, -Step, 0);
    } else if (Name == "ArrowDown") {
        TWalkthrough::TurnView(FChart, Step, 0);
    } else if (Name == "+" || Name == "=") {
        SetZoom(FZoom.Value() + TWebZoom::Step);
    } else if (Name == "-") {
        SetZoom(FZoom.Value() - TWebZoom::Step);
    } else if (Name == "Home") {
        RestoreView();
    } else {
        return false;
    }
    FDirty = true;
    return true;
}

void TWebMondel::Mouse(TWebMouse Kind, int X, int Y, bool LeftHeld)
{
    if (FEnded || FAboutOpen)
        return;
    const TPoint InZoom{X - weblayout::Zoom.Left, Y - weblayout::Zoom.Top};
    // During a drag every event goes to the zoom control, even from outside its rectangle;
    // otherwise a release elsewhere would not end the drag.
    if (FZoomDragging || (Kind == TWebMouse::Down && weblayout::Zoom.Contains({X, Y}))) {
        ZoomMouse(Kind, InZoom.X, InZoom.Y, LeftHeld);
        return;
    }
    // Rotation starts from where the button went down, as after a move without it.
    const bool Held = LeftHeld && Kind == TWebMouse::Move;
    FChart.MouseMove(Held ? TMouseButtons::Left : TMouseButtons::None, X - weblayout::Chart.Left,
                     Y - weblayout::Chart.Top);
}

void TWebMondel::Hover(std::optional<TWebButton> Button)
{
    if (Button != FHot) {
        FHot = Button;
        FDirty = true;
    }
}

bool TWebMondel::Wheel(int X, int Y, int Steps)
{
    // FMemoLast is 0 when the memo has nothing to scroll, and the wheel is then left to the
    // browser.
    if (FEnded || FAboutOpen || !Memo.Contains({X, Y}) || FMemoLast == 0)
        return false;
    // With FMemoTop 2 and FMemoLast 5, four steps stop at 5. The wheel counts as used even at
    // either end, so the page does not start scrolling there.
    FMemoTop = std::clamp(FMemoTop + Steps, 0, FMemoLast);
    FDirty = true;
    return true;
}

// A press on a spin button steps once; a press or drag on the gauge follows the pointer.
void TWebMondel::ZoomMouse(TWebMouse Kind, int X, int Y, bool LeftHeld)
{
    switch (Kind) {
    case TWebMouse::Down:
        switch (FZoom.PartAt(X, Y)) {
        case TWebZoom::TPart::Up:
            SetZoom(FZoom.Value() + TWebZoom::Step);
            break;
        case TWebZoom::TPart::Down:
            SetZoom(FZoom.Value() - TWebZoom::Step);
            break;
        case TWebZoom::TPart::Gauge:
            SetZoom(FZoom.GaugeValueAt(X));
            FZoomDragging = true;
            break;
        case TWebZoom::TPart::None:
            break;
        }
        break;
    case TWebMouse::Move:
        // Moves arrive here only during a drag. Off the gauge the value stays as it was, but the
        // drag goes on until the button is released.
        if (LeftHeld && FZoom.PartAt(X, Y, 1) == TWebZoom::TPart::Gauge)
            SetZoom(FZoom.GaugeValueAt(X));
        break;
    case TWebMouse::Up:
        FZoomDragging = false;
        break;
    }
}

void TWebMondel::Redraw()
{
    FChart.Stale = true;
    FDirty = true;
}

const TImage& TWebMondel::Picture()
{
    if (FDirty || FChart.Stale || FChartUnshown)
        Render();
    return FPicture;
}

// A drag redraws the chart alone, and the page shows the chart's picture as it is, without
// copying it into the whole one first.
TWebMondel::TFrame TWebMondel::Frame()
{
    // The short way below is for a stale chart with nothing else changed and no box over it. When
    // nothing changed at all, the whole picture is returned.
    if (FDirty || FAboutOpen || !FChart.Stale) {
        const TImage& Whole = Picture();
        return {Whole, 0, {0, 0, Whole.Width(), Whole.Height()}};
    }
    FChart.RenderBitmap();
    FChart.Stale = false;
    // FPicture is now behind the chart's bitmap; this makes the next Picture call copy it in.
    FChartUnshown = true;
    // What changed since the chart was last shown lies inside what changed since it was last
    // taken here: a whole picture shown in between covers the chart too.
    return {FChart.Bitmap().Image(), weblayout::Chart.Top, FChart.TakeChangedBounds()};
}

// The controls around the chart are drawn only when they changed, and the About box over every
// new chart while it is open.
void TWebMondel::Render()
{
    TCanvas C(FPicture);
    if (FChart.Stale) {
        FChart.RenderBitmap();
        FChart.Stale = false;
    }
    // Copied even when the chart is unchanged, since the About box was painted over this part of
    // FPicture and has to vanish once closed.
    C.Draw(weblayout::Chart.Left, weblayout::Chart.Top, FChart.Bitmap());
    FChartUnshown = false;
    // An open box begins at row 106 and so covers the memo's lower rows, which is why the controls
    // are painted again beneath it.
    if (FDirty || FAboutOpen) {
        PaintPanel(C, Panel);
        for (int I = 0; I < int(MainButtons.size()); ++I) {
            const auto Button = static_cast<TWebButton>(I);
            PaintFlatButton(C, MainButtons[I].Bounds, MainGlyphs[I], Caption(Button),
                            Enabled(Button), FHot == Button);
        }
        FZoom.Paint(C, weblayout::Zoom.Left, weblayout::Zoom.Top, FTranslator.Translate("Zoom"));
        const std::string Text = FWalk.Explanation();
        if (Text != FMemoText)
            FMemoTop = 0; // a new explanation is read from its start
        FMemoText = Text;
        // The result is the limit to which Wheel clamps FMemoTop.
        FMemoLast = PaintMemo(C, Memo, Text, FMemoTop);
    }
    if (FAboutOpen)
        FAbout.Paint(C);
    FDirty = false;
}
