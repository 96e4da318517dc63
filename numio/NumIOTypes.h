#pragma once
// Event types of the numeric input control.

#include "platform/Component.h"

#include <cstdint>
#include <functional>

// Which buttons and modifier keys were held.
enum TShiftStateBit : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = std::uint8_t; // an OR of TShiftStateBit

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// The value the gauge was dragged to; raised for every move of a drag.
using TOnGaugeChangeEvent =
    std::function<void(TObject* Sender, TShiftState Shift, double GaugeValue)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Key is the virtual key code.
using TKeyEvent = std::function<void(TObject* Sender, int Key, TShiftState Shift)>;
// Key is the typed character (Windows-1252).
using TKeyPressEvent = std::function<void(TObject* Sender, char Key)>;
