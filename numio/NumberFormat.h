#pragma once
// Value to text: the notations the control writes. Separators are always '.', whatever the
// locale or the control's separator mode.

#include <cstdint>
#include <string>

// Count digits of N in base 16, 8 or 2, least significant last, with leading zeros. Count is
// capped at 8, 11 and 32 and raised to 1 when below 1; higher digits are dropped.
std::string HexDigits(std::uint32_t N, int Count);
std::string OctDigits(std::uint32_t N, int Count);
std::string BinDigits(std::uint32_t N, int Count);

// V rounded to the nearest integer, ties to even, held in 64 bits: beyond that range it is
// the nearest end, and NaN is 0.
std::int64_t RoundToInt64(double V);

// Exponential notation, always D + 6 characters with D = max(SignificantDigits, 2):
// a sign position (blank or '-'), D mantissa digits, 'E', the exponent's sign and two digits.
// Beyond an exponent of +-99 every character is '*'. Non-finite values give "Nan", "+Inf"
// or "-Inf" behind blanks up to D + 8 characters.
std::string FormatExpText(double V, int SignificantDigits);

// Fixed notation with exactly DecPlaces decimals and no grouping; from 1E36 on the magnitude
// is written as ' 1.0E+0036' (two mantissa digits, four exponent digits).
std::string FormatFixedText(double V, int DecPlaces);

// V rounded as RoundToInt64, in decimal.
std::string FormatIntText(double V);
