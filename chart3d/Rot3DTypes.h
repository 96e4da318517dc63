#pragma once
// The value types of the 3-D chart: its enumerations, the mouse buttons, one recorded drawing
// command, and the owner-drawing hook.

#include "common/Color.h"

#include <cstdint>
#include <functional>

class TObject;
class TCanvas;

// Handedness of the axes; adRightHanded swaps the X and Y columns of the matrix (a mirror).
enum TAxDir : std::uint8_t { adLeftHanded, adRightHanded };

enum TBoundingBox : std::uint8_t { bbNone, bbFrame, bbFaces };

// The suite's mouse modes. The chart acts on maPan, maZoom, maRotate and maRotAndZoom only.
enum TMouseActMode : std::uint8_t {
    maNone,
    maPan,
    maPanHoriz,
    maPanVert,
    maRubberBand,
    maZoom,
    maZoomWind,
    maZoomWindPos,
    maZoomDrag,
    maDragCrossH,
    maDragLabel,
    maRotate,
    maRotAndZoom,
    maRotXOnly,
    maRotZOnly
};

// The mouse buttons held during a move: an OR of them.
enum class TMouseButtons : std::uint8_t { None = 0, Left = 1, Right = 2 };
constexpr TMouseButtons operator|(TMouseButtons A, TMouseButtons B)
{
    return static_cast<TMouseButtons>(static_cast<std::uint8_t>(A) | static_cast<std::uint8_t>(B));
}
constexpr bool Holds(TMouseButtons Held, TMouseButtons Button)
{
    return (static_cast<std::uint8_t>(Held) & static_cast<std::uint8_t>(Button)) != 0;
}

// Kinds of recorded commands.
enum : std::uint8_t { ikMark = 1, ikLine = 2, ikMove = 4 };

// One drawing command in world coordinates. Param is the mark code of a mark and the line
// width of a line.
struct TRot3DItem {
    double X = 0;
    double Y = 0;
    double Z = 0;
    TColor Color = clBlack;
    std::uint8_t Kind = 0;
    std::uint8_t Param = 0;
};

// Called with the canvas that is about to be drawn on; a handler may point Canvas elsewhere and
// everything after it draws there.
using TRenderEvent = std::function<void(TObject* Sender, TCanvas*& Canvas)>;
