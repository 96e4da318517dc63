#pragma once
// Text to value: the readers of the control's number texts. Positions are 1-based and are
// left on the first character not taken.

#include "numio/NumberTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

// Skip blanks while P is before the last character (ReadHex also skips a '$' at position 1),
// then take digits of the base, wrapping around in 32 bits; the result is the signed value,
// so "FFFFFFFF" reads -1.
std::int32_t ReadHex(std::string_view S, int& P);
std::int32_t ReadOct(std::string_view S, int& P);
std::int32_t ReadBin(std::string_view S, int& P);

// What the decimal-number automaton made of a text.
struct TFloatScan {
    bool Failed = false;
    // The exponent's digits stood for more than 4200 (its digits beyond that were dropped).
    bool ExponentTooLarge = false;
    // Position of the character that ended the number.
    int EndPos = 1;
    // The characters taken, with ',' turned into '.' and leading blanks left out.
    std::string Number;
};

// Runs the automaton over S from position P.
TFloatScan ScanFloatText(std::string_view S, int P, bool ExpAllowed, TSepMode Mode);

// Reads one decimal number from position P: 0 when the automaton fails, clamped into
// +-MaxNumIOMagnitude; P is left on the character that ended the number.
double ParseFloatText(std::string_view S, int& P, bool ExpAllowed, TSepMode Mode);

// The decimal value of a text of optional sign and digits, clamped into the signed 32-bit
// range; 0 for an empty text or one without digits.
std::int32_t ReadIntText(std::string_view S);
