#include "common/StdCompat.h"

#include "common/StrUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The C library's printf and strtod round exactly (ties to even) as the C++ library's
// conversions do, so they give the same digits; the C++ forms differ only in what they accept
// and in the shortest form, which printf lacks.

namespace {

std::string Printed(const char* Format, int Precision, double Value)
{
    const int Size = std::snprintf(nullptr, 0, Format, Precision, Value);
    std::string Text(static_cast<std::size_t>(Size) + 1, '\0');
    std::snprintf(Text.data(), Text.size(), Format, Precision, Value);
    Text.pop_back();
    return Text;
}

std::to_chars_result Emit(char* First, char* Last, std::string_view Text)
{
    if (Text.size() > static_cast<std::size_t>(Last - First))
        return {Last, std::errc::value_too_large};
    return {std::copy(Text.begin(), Text.end(), First), std::errc()};
}

bool ReadsBackAs(const std::string& Text, double Value)
{
    return std::strtod(Text.c_str(), nullptr) == Value;
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// "d.ddde+XX" with its last mantissa digit raised by one, the carry run through; a carry out of
// the first digit gives 1.000 at the next exponent, still with as many digits.
std::string RaisedLastDigit(const std::string& Text)
{
    const std::size_t E = Text.find('e');
    std::string Mantissa = Text.substr(0, E);
    int Exponent = std::atoi(Text.c_str() + E + 1);
    std::size_t I = Mantissa.size();
    bool Carry = true;
    while (Carry && I-- > 0) {
        if (!IsDigit(Mantissa[I]))
            continue;
        Carry = Mantissa[I] == '9';
        Mantissa[I] = Carry ? '0' : static_cast<char>(Mantissa[I] + 1);
    }
    if (Carry) {
        Mantissa[Mantissa.find('0')] = '1';
        ++Exponent;
    }
    const std::string Digits = std::to_string(std::abs(Exponent));
    return Mantissa + (Exponent < 0 ? "e-" : "e+") + (Digits.size() < 2 ? "0" : "") + Digits;
}

// The fewest digits that read back as Value, the nearest such text when several have as few.
std::string ShortestScientific(double Value)
{
    if (!std::isfinite(Value))
        return Printed("%.*e", 0, Value);
    for (int Precision = 0; Precision < 16; ++Precision) {
        const std::string Nearest = Printed("%.*e", Precision, Value);
        if (ReadsBackAs(Nearest, Value))
            return Nearest;
        // At a power of two the values that read back reach half as far below it as above, so
        // the nearest text may fall short below while the next one up still reads back.
        const std::string Above = RaisedLastDigit(Nearest);
        if (ReadsBackAs(Above, Value))
            return Above;
    }
    return Printed("%.*e", 16, Value); // 17 digits always read back
}

// The end of the longest unsigned number the general format accepts at First (digits with at
// most one point, at least one digit, then an exponent if digits follow its e and sign), First
// if there is none; NonZero tells whether a mantissa digit is not 0.
const char* DecimalEnd(const char* First, const char* Last, bool& NonZero)
{
    const char* P = First;
    int Digits = 0;
    NonZero = false;
    for (bool Point = false; P != Last && (IsDigit(*P) || (*P == '.' && !Point)); ++P) {
        Point = Point || *P == '.';
        Digits += IsDigit(*P) ? 1 : 0;
        NonZero = NonZero || (IsDigit(*P) && *P != '0');
    }
    if (Digits == 0)
        return First;
    if (P != Last && (*P == 'e' || *P == 'E')) {
        const char* Q = P + 1;
        if (Q != Last && (*Q == '+' || *Q == '-'))
            ++Q;
        if (Q != Last && IsDigit(*Q)) {
            while (Q != Last && IsDigit(*Q))
                ++Q;
            P = Q;
        }
    }
    return P;
}

} // namespace

std::to_chars_result stdcompat::ToChars(char* First, char* Last, double Value,
                                        std::chars_format Format, int Precision)
{
    switch (Format) {
    case std::chars_format::scientific:
        return Emit(First, Last, Printed("%.*e", Precision, Value));
    case std::chars_format::fixed:
        return Emit(First, Last, Printed("%.*f", Precision, Value));
    default:
        return {Last, std::errc::not_supported};
    }
}

std::to_chars_result stdcompat::ToChars(char* First, char* Last, double Value,
                                        std::chars_format Format)
{
    if (Format != std::chars_format::scientific)
        return {Last, std::errc::not_supported};
    return Emit(First, Last, ShortestScientific(Value));
}

std::from_chars_result stdcompat::FromChars(const char* First, const char* Last, double& Value)
{
    const char* Start = First != Last && *First == '-' ? First + 1 : First;
    if (Start != Last && (AsciiLower(*Start) == 'i' || AsciiLower(*Start) == 'n')) {
        // inf, infinity, nan and nan(chars): strtod reads these as from_chars does, but not
        // every C library gives a NaN the sign, so the sign is put on here.
        const std::string Text(Start, Last);
        char* End = nullptr;
        const double Read = std::strtod(Text.c_str(), &End);
        if (End == Text.c_str())
            return {First, std::errc::invalid_argument};
        Value = Start == First ? Read : -Read;
        return {Start + (End - Text.c_str()), std::errc()};
    }
    bool NonZero = false;
    const char* End = DecimalEnd(Start, Last, NonZero);
    if (End == Start)
        return {First, std::errc::invalid_argument};
    const double Read = std::strtod(std::string(First, End).c_str(), nullptr);
    if (std::isinf(Read) || (Read == 0 && NonZero))
        return {End, std::errc::result_out_of_range};
    Value = Read;
    return {End, std::errc()};
}
