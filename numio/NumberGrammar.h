#pragma once
// The texts each input format accepts. Besides whole numbers, the decimal grammars accept the
// partial texts met while typing one ('-', '5.', '.').

#include "numio/NumberTypes.h"

#include <string_view>

// Non-empty, and the decimal automaton (exponent allowed) ends a number without failing and
// with an exponent of at most 4200; what follows a complete number is not examined.
bool IsExpText(std::string_view S, TSepMode Mode);
// Non-empty: an optional sign, digits, at most one separator and digits; no blanks, no exponent.
bool IsFloatText(std::string_view S, TSepMode Mode);
// IsFloatText, and exactly DecPlaces characters follow the first '.' (a text without '.'
// passes only when it is DecPlaces long).
bool IsFixPointText(std::string_view S, TSepMode Mode, int DecPlaces);
// Non-empty: '+', '-' or a digit, then digits; a one-character text must be a digit.
bool IsIntText(std::string_view S);
bool IsHexText(std::string_view S);
bool IsOctText(std::string_view S);
bool IsBinText(std::string_view S);
// '$' hexadecimal, '%' binary, '&' octal digits, or otherwise IsFloatText.
bool IsDynamicText(std::string_view S, TSepMode Mode);

// The grammar check of Format.
bool IsValidNumberText(std::string_view S, TInFormat Format, TSepMode Mode, int DecPlaces);
