#pragma once
// The main form of the web page: the walkthrough, the chart, the zoom control, the memo and
// the About box, drawn by our own code into one picture the page shows as it is. The page
// passes its input in here and reads back what its accessible elements must say.

#include "app/RuntimeRandom.h"
#include "app/Walkthrough.h"
#include "chart3d/Rot3DChart.h"
#include "localization/Lexicor2000.h"
#include "numerics/ZYL_matrix.h"
#include "platform/gui/Image.h"
#include "web/WebAbout.h"
#include "web/WebLayout.h"
#include "web/WebZoom.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class TWebMouse : std::uint8_t { Down, Move, Up };

// The chart as the page shows it: a change only marks the picture stale, and the page renders
// it once when it draws its next frame.
class TWebChart : public TRot3DChart {
public:
    bool Stale = true;
    void Paint() override { Stale = true; }
};

class TWebMondel {
public:
    // Seed fixes the cloud (every activation draws the same); without one it comes from
    // Clock. Itl is the translation file's bytes (empty or unreadable: none, the keys are
    // shown).
    TWebMondel(std::optional<std::uint32_t> Seed, std::uint32_t Clock, std::string_view Itl);

    // Shows the About box as the desktop does when its window first opens; closing it
    // activates the walkthrough.
    void Start();
    // The one step of the spin that follows the start.
    void SpinStep();

    void Press(TWebButton Button);
    // What Exit does: ends the program at once unless set (the host link signs off first and
    // then calls End).
    std::function<void()> OnExit;
    void End();
    // A key as the browser names it (KeyboardEvent.key); returns whether it was ours.
    bool Key(std::string_view Name, bool Ctrl);
    // The button under the mouse (none: nullopt), which stands raised.
    void Hover(std::optional<TWebButton> Button);
    // A pointer event at (X, Y) in the picture, LeftHeld while the main button is down.
    void Mouse(TWebMouse Kind, int X, int Y, bool LeftHeld);

    // The wheel turned by Steps (positive: down) over (X, Y); returns whether it scrolled.
    bool Wheel(int X, int Y, int Steps);

    // The picture, drawn again when something changed.
    const TImage& Picture();
    // What the page must show anew: while only the chart changed (a drag), the chart's own
    // picture, which belongs at row Top; else the whole picture with Top 0.
    struct TFrame {
        const TImage& Image;
        int Top;
        TRect Changed; // the part of Image that differs from what the page shows
    };
    TFrame Frame();
    // Draws the whole picture again at the next Picture, as after a change of the text engine.
    void Redraw();

    bool Ended() const { return FEnded; }
    bool AboutOpen() const { return FAboutOpen; }
    bool Enabled(TWebButton Button) const;
    // The translated caption (Windows-1252).
    std::string Caption(TWebButton Button);
    const TWalkthrough& Walkthrough() const { return FWalk; }
    std::string Explanation() const { return FWalk.Explanation(); }
    const TWebZoom& Zoom() const { return FZoom; }
    TLexicor2000& Translator() { return FTranslator; }
    const TRot3DChart& Chart() const { return FChart; }
    const TWebAbout& About() const { return FAbout; }

private:
    void Activate();
    void CloseAbout();
    void Reset();
    void RestoreView();
    void SetZoom(double Value);
    void ZoomMouse(TWebMouse Kind, int X, int Y, bool LeftHeld);
    void Render();

    TLexicor2000 FTranslator{"Mondel"};
    TRuntimeRandom FRandom;
    TMatrix FData;
    TWalkthrough FWalk{FData, FRandom, FTranslator};
    TWebChart FChart;
    TWebZoom FZoom;
    TWebAbout FAbout;
    TImage FPicture;
    bool FDirty = true; // the controls around the chart
    bool FAboutOpen = false;
    bool FEnded = false;
    bool FSpinning = true;
    bool FZoomDragging = false;
    // The memo's first line shown, and how far it may go, for the text last drawn.
    std::optional<TWebButton> FHot;
    bool FChartUnshown = false; // the chart's picture is newer than the whole picture's
    int FMemoTop = 0;
    int FMemoLast = 0;
    std::string FMemoText;
};
