#pragma once
// The enumerations and limits shared by the number model and the control.

#include <cstdint>

// How the control shows and reads its number.
enum TInFormat : std::uint8_t { itExp, itFloat, itFixPoint, itInt, itHex, itOct, itBin, itDynamic };

// Which decimal separator typed text may use.
enum TDecPSep : std::uint8_t { dsSystem, dsDot, dsComma, dsBoth };

// The separators one grammar check accepts, derived from TDecPSep.
enum class TSepMode : std::uint8_t { Dot, Comma, Both };

// Every number read from text is clamped into [-MaxNumIOMagnitude, +MaxNumIOMagnitude].
constexpr double MaxNumIOMagnitude = 1.7E308;

// The system's decimal separator. It starts as the C library's current locale says (or '.')
// and can be forced, so that results do not depend on the machine.
char SystemDecimalSeparator();
void SetSystemDecimalSeparator(char Sep);

// dsSystem accepts '.' when the system separator is '.', and ',' otherwise.
TSepMode SepModeOf(TDecPSep Sep);

// The character a mode other than dsBoth writes into the text.
char SeparatorCharOf(TDecPSep Sep);
