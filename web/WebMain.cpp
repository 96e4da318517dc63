// What the page's script calls. Every call runs inside one guard: an exception ends the call,
// is kept for the script to report, and the page goes on.

#include "hostlink/WebPageLink.h"
#include "web/StbTextEngine.h"
#include "web/WebMondel.h"
#include "web/WebText.h"

#include <array>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <memory>
#include <string>
#include <type_traits>

extern const unsigned char LiberationSansRegular[];
extern const std::size_t LiberationSansRegularSize;
extern const unsigned char LiberationSansBold[];
extern const std::size_t LiberationSansBoldSize;

namespace {

std::unique_ptr<TStbTextEngine> Text;
std::unique_ptr<TWebMondel> Page;
TWebDemonClient* Link = nullptr;
std::string State;
std::string Failure;
int FrameTop = 0;
std::array<int, 4> FrameChanged{}; // left, top, right, bottom in the frame's own pixels

// Call's result, or a value-initialised one when there is no page or Call failed.
template <class TCall> auto Guarded(TCall&& Call) -> decltype(Call())
{
    try {
        if (Page)
            return Call();
    } catch (const std::exception& E) {
        Failure = E.what();
    }
    if constexpr (!std::is_void_v<decltype(Call())>)
        return {};
}

std::string Box(const TRect& R)
{
    return "[" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
           std::to_string(R.Width()) + "," + std::to_string(R.Height()) + "]";
}

std::string Quoted(std::string_view Cp1252)
{
    return JsonString(Utf8Of(Cp1252));
}

constexpr std::array<const char*, WebButtonCount> ButtonNames = {"exit",  "next",    "reset",
                                                                 "about", "compare", "ok"};

std::string StateJson(TWebMondel& P)
{
    const TWalkthrough& W = P.Walkthrough();
    std::string Buttons;
    for (int I = 0; I < WebButtonCount; ++I) {
        const auto B = static_cast<TWebButton>(I);
        const TRect R = B == TWebButton::AboutOK ? weblayout::InAbout(weblayout::AboutOK)
                                                 : MainButtons[I].Bounds;
        Buttons += std::string(I ? "," : "") + "{\"name\":\"" + ButtonNames[I] +
                   "\",\"caption\":" + Quoted(P.Caption(B)) +
                   ",\"enabled\":" + (P.Enabled(B) ? "true" : "false") + ",\"box\":" + Box(R) + "}";
    }
    std::string Links;
    for (const TWebLink& L : P.About().Links())
        Links += std::string(Links.empty() ? "" : ",") + "{\"caption\":" + Quoted(L.Caption) +
                 ",\"url\":" + Quoted(L.URL) + ",\"box\":" + Box(L.Bounds) + "}";
    return "{\"width\":" + std::to_string(weblayout::Width) +
           ",\"height\":" + std::to_string(weblayout::Height) +
           ",\"ended\":" + (P.Ended() ? "true" : "false") +
           ",\"about\":" + (P.AboutOpen() ? "true" : "false") +
           ",\"stage\":" + std::to_string(W.Stage()) +
           ",\"showPCs\":" + (W.ShowPCs() ? "true" : "false") +
           ",\"explanation\":" + Quoted(P.Explanation()) +
           ",\"description\":" + Quoted(StageDescription(W.Stage(), W.ShowPCs())) +
           ",\"zoomLabel\":" + Quoted(P.Translator().Translate("Zoom")) +
           ",\"zoomText\":" + Quoted(P.Zoom().Text()) + ",\"zoomValue\":" + P.Zoom().Text() +
           ",\"zoomBox\":" + Box(weblayout::Zoom) + ",\"chartBox\":" + Box(weblayout::Chart) +
           ",\"viewAngles\":[" + std::to_string(P.Chart().ViewAngleX()) + "," +
           std::to_string(P.Chart().ViewAngleY()) + "," + std::to_string(P.Chart().ViewAngleZ()) +
           "],\"aboutCaption\":" + Quoted(P.About().Caption()) +
           ",\"aboutDescription\":" + Quoted(P.About().Description()) +
           ",\"aboutBox\":" + Box(weblayout::AboutBox) + ",\"links\":[" + Links +
           "],\"buttons\":[" + Buttons + "],\"failure\":" + Quoted(Failure) + "}";
}

// clang-format off
// Tells the page's script that the form came or changed outside one of its own calls.
EM_JS(void, mondel_changed, (), {
    if (Module.mondelChanged)
        Module.mondelChanged();
});
// clang-format on

// The form, once the translation is known: the host's when it served one, else the page's.
void CreatePage(std::optional<std::uint32_t> Seed, std::uint32_t Clock, const std::string& Itl)
{
    Page = std::make_unique<TWebMondel>(Seed, Clock, Itl);
    Page->OnExit = [] { Link->End(); };
    Page->Start();
}

} // namespace

extern "C" {

// Itl is the page's translation file (ItlSize 0: none), used unless a host serves one; a fixed
// seed when HasSeed, else the clock's milliseconds seed the cloud. The form comes once the
// host link knows the translation, which without a host is at once.
EMSCRIPTEN_KEEPALIVE void mondel_start(const char* Itl, int ItlSize, int HasSeed, unsigned Seed,
                                       unsigned Clock)
{
    try {
        SetDefaultPixelOrder(TPixelOrder::Rgba8);
        Text = std::make_unique<TStbTextEngine>(
            std::span(LiberationSansRegular, LiberationSansRegularSize),
            std::span(LiberationSansBold, LiberationSansBoldSize));
        SetTextEngine(Text.get());
        const std::optional<std::uint32_t> Fixed =
            HasSeed ? std::optional<std::uint32_t>(Seed) : std::nullopt;
        TWebHostApplication App;
        App.ExeName = "Mondel.exe";
        App.Title = "Principal Components";
        App.OnItlFile = [Fixed, Clock,
                         Own = std::string(Itl, ItlSize > 0 ? std::size_t(ItlSize) : 0)](
                            std::optional<std::string> Served) {
            try {
                CreatePage(Fixed, Clock, Served.value_or(Own));
            } catch (const std::exception& E) {
                Failure = E.what();
            }
            mondel_changed();
        };
        App.Terminate = [] {
            if (Page)
                Page->End();
            mondel_changed();
        };
        Link = &StartPageHostLink(std::move(App));
    } catch (const std::exception& E) {
        Failure = E.what();
    }
}

EMSCRIPTEN_KEEPALIVE void mondel_spin()
{
    Guarded([] { Page->SpinStep(); });
}

EMSCRIPTEN_KEEPALIVE void mondel_press(int Button)
{
    if (Button >= 0 && Button < WebButtonCount)
        Guarded([&] { Page->Press(static_cast<TWebButton>(Button)); });
}

// The button under the mouse (as mondel_press numbers them), -1 for none.
EMSCRIPTEN_KEEPALIVE void mondel_hover(int Button)
{
    Guarded([&] {
        Page->Hover(Button >= 0 && Button < WebButtonCount
                        ? std::optional(static_cast<TWebButton>(Button))
                        : std::nullopt);
    });
}

// Returns 1 when the key was one of the page's, so the browser should not act on it too.
EMSCRIPTEN_KEEPALIVE int mondel_key(const char* Name, int Ctrl)
{
    return Guarded([&] { return Page->Key(Name, Ctrl != 0) ? 1 : 0; });
}

// Kind: 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void mondel_mouse(int Kind, int X, int Y, int LeftHeld)
{
    if (Kind >= 0 && Kind <= 2)
        Guarded([&] { Page->Mouse(static_cast<TWebMouse>(Kind), X, Y, LeftHeld != 0); });
}

// Whether texts are drawn: a picture without them is what the browser tests compare with the
// desktop's outside the glyphs.
EMSCRIPTEN_KEEPALIVE void mondel_draw_text(int On)
{
    SetTextEngine(On ? Text.get() : nullptr);
    Guarded([] { Page->Redraw(); });
}

// Returns 1 when the wheel scrolled the page's memo, so the browser should not scroll too.
EMSCRIPTEN_KEEPALIVE int mondel_wheel(int X, int Y, int Steps)
{
    return Guarded([&] { return Page->Wheel(X, Y, Steps) ? 1 : 0; });
}

// What to show anew: RGBA bytes, the picture's width wide without padding, that belong from row
// mondel_frame_top() down; valid until the next call.
EMSCRIPTEN_KEEPALIVE const void* mondel_frame()
{
    return Guarded([] {
        const TWebMondel::TFrame Frame = Page->Frame();
        FrameTop = Frame.Top;
        FrameChanged = {Frame.Changed.Left, Frame.Changed.Top, Frame.Changed.Right,
                        Frame.Changed.Bottom};
        return static_cast<const void*>(Frame.Image.Bits());
    });
}

EMSCRIPTEN_KEEPALIVE int mondel_frame_top()
{
    return FrameTop;
}

// The part of the last mondel_frame() that changed: four ints, left, top, right (exclusive) and
// bottom (exclusive) in the frame's own pixels; only that part needs to reach the canvas.
EMSCRIPTEN_KEEPALIVE const int* mondel_frame_changed()
{
    return FrameChanged.data();
}

// The page's state as JSON in UTF-8, for the accessible elements; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* mondel_state()
{
    State = Guarded([] { return StateJson(*Page); });
    // No form yet: the host has not said which translation, or asked the page to quit first.
    if (State.empty())
        State = std::string("{\"ended\":") + (Link && Link->Ended() ? "true" : "false") +
                ",\"failure\":" + Quoted(Failure) + "}";
    return State.c_str();
}

} // extern "C"
