/*
 * Keeps a number as text and converts on demand. Value picks a reader by the input format and
 * SetValue picks the matching formatter, so a change of format or digit count is a read followed
 * by a write. SetText is the checked way in, while values written by SetValue skip the grammar
 * check. The range is only stored here and does not limit the number.
 */
#include "numio/NumberText.h"

#include "common/StrUtils.h"
#include "numio/NumberFormat.h"
#include "numio/NumberGrammar.h"
#include "numio/NumberParse.h"

#include <algorithm>

namespace {

constexpr int MaxDigitsSetting = 15;

double ReadDecimal(std::string_view S)
{
    // Both separators are read whatever the mode, because SetValue writes '.' even when the mode
    // is dsComma.
    int P = 1;
    return ParseFloatText(S, P, true, TSepMode::Both);
}

template <class Reader> double ReadDigits(std::string_view S, Reader Read)
{
    int P = 1;
    return Read(S, P);
}

double ReadDynamic(std::string_view S)
{
    if (S.empty())
        return 0;
    switch (S[0]) {
    case '$':
        return ReadDigits(S.substr(1), ReadHex);
    case '%':
        return ReadDigits(S.substr(1), ReadBin);
    case '&':
        return ReadDigits(S.substr(1), ReadOct);
    default:
        return ReadDecimal(S);
    }
}

std::uint32_t Low32(double V)
{
    // Going through 64 bits keeps negative values as their two's complement: -1 becomes FFFFFFFF,
    // which ReadHex reads as -1 again.
    return static_cast<std::uint32_t>(RoundToInt64(V));
}

} // namespace

bool TNumberText::SetText(std::string_view S)
{
    // The grammars refuse an empty text, so it is let through here; a refused text leaves the old
    // one in place.
    if (!S.empty() && !IsValidText(S))
        return false;
    FText = S;
    return true;
}

double TNumberText::Value() const
{
    switch (FInputFormat) {
    case itExp:
    case itFloat:
    case itFixPoint:
        return ReadDecimal(FText);
    case itInt:
        // ReadIntText would take the leading digits of "12x"; the check makes such a text, which
        // SetEditedText can store, count as 0.
        return IsIntText(FText) ? ReadIntText(FText) : 0;
    case itHex:
        return ReadDigits(FText, ReadHex);
    case itOct:
        return ReadDigits(FText, ReadOct);
    case itBin:
        return ReadDigits(FText, ReadBin);
    case itDynamic:
        return ReadDynamic(FText);
    }
    return 0;
}

void TNumberText::SetValue(double V)
{
    switch (FInputFormat) {
    case itExp:
        FText = FormatExpText(V, FSignificantDigits);
        break;
    case itFloat:
    case itFixPoint:
        FText = FormatFixedText(V, FFixPointDecPlaces);
        break;
    case itInt:
    case itDynamic:
        // The dynamic format is written without a prefix, so rewriting "$FF" gives "255".
        FText = FormatIntText(V);
        break;
    case itHex:
        FText = HexDigits(Low32(V), 8);
        break;
    case itOct:
        FText = OctDigits(Low32(V), 11);
        break;
    case itBin:
        FText = BinDigits(Low32(V), 32);
        break;
    }
}

void TNumberText::SetInputFormat(TInFormat Format)
{
    if (Format == FInputFormat)
        return;
    // The number must be read before the format changes, or the old text would be read by the new
    // format's rules: "10" in itHex is 16, in itInt it is 10.
    const double V = Value();
    FInputFormat = Format;
    SetValue(V);
}

bool TNumberText::SetFixPointDecPlaces(int N)
{
    if (N == FFixPointDecPlaces || N <= 0)
        return false;
    // The test above compares N as given, so 20 on top of a stored 15 still reformats and returns
    // true.
    FFixPointDecPlaces = std::min(N, MaxDigitsSetting);
    SetValue(Value());
    return true;
}

bool TNumberText::SetSignificantDigits(int N)
{
    if (N == FSignificantDigits || N <= 0)
        return false;
    FSignificantDigits = std::min(N, MaxDigitsSetting);
    SetValue(Value());
    return true;
}

void TNumberText::SetDecPlaceSep(TDecPSep Sep)
{
    if (Sep == FDecPlaceSep)
        return;
    if (Sep != dsBoth) {
        const char NewChar = SeparatorCharOf(Sep);
        // Text entered under dsBoth may hold either character, so both are replaced; from any
        // other mode only the old mode's character is.
        if (FDecPlaceSep == dsBoth) {
            FText = SubstituteChar(SubstituteChar(FText, '.', NewChar), ',', NewChar);
        } else {
            const char OldChar = SeparatorCharOf(FDecPlaceSep);
            if (OldChar != NewChar)
                FText = SubstituteChar(FText, OldChar, NewChar);
        }
    }
    FDecPlaceSep = Sep;
}

void TNumberText::SetRangeLow(double V)
{
    FRangeLow = V;
    // With a range of 0 to 1000, a low end of 2000 moves the high end to 2000 as well.
    if (!(V <= FRangeHigh))
        FRangeHigh = V;
}

void TNumberText::SetRangeHigh(double V)
{
    FRangeHigh = V;
    if (V < FRangeLow)
        FRangeLow = V;
}

bool TNumberText::IsValidText(std::string_view S) const
{
    return IsValidNumberText(S, FInputFormat, SepMode(), FFixPointDecPlaces);
}
