/*
 * Decides whether a text is acceptable input for a format, without working out its value.
 * IsValidNumberText picks the check by format, and IsDynamicText picks again by the first
 * character. The exponential check runs the parser's own scanner, so checking and reading follow
 * the same automaton; the other checks look at the characters themselves. No state is kept between
 * calls.
 */
#include "numio/NumberGrammar.h"

#include "numio/NumberParse.h"

#include <algorithm>

namespace {

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsSep(char C, TSepMode Mode)
{
    return (C == '.' && Mode != TSepMode::Comma) || (C == ',' && Mode != TSepMode::Dot);
}

template <class Pred> bool NonEmptyAll(std::string_view S, Pred P)
{
    // all_of is true for an empty range, so emptiness is tested separately; this is what refuses a
    // bare '$' in IsDynamicText.
    return !S.empty() && std::all_of(S.begin(), S.end(), P);
}

} // namespace

bool IsExpText(std::string_view S, TSepMode Mode)
{
    if (S.empty())
        return false;
    const TFloatScan Scan = ScanFloatText(S, 1, true, Mode);
    return !Scan.Failed && !Scan.ExponentTooLarge;
}

// A sign counts only in Start, and a separator only while none has been seen. In Both mode "-,5"
// passes through AfterSign, AfterSep and FracDigits; the second '.' of "1.2.3" fits no branch and
// is refused.
bool IsFloatText(std::string_view S, TSepMode Mode)
{
    enum { Start, AfterSign, AfterSep, IntDigits, FracDigits } State = Start;
    for (char C : S) {
        if (State == Start && (C == '+' || C == '-'))
            State = AfterSign;
        else if (State != AfterSep && State != FracDigits && IsSep(C, Mode))
            State = AfterSep;
        else if (IsDigit(C))
            State = State == AfterSep || State == FracDigits ? FracDigits : IntDigits;
        else
            return false;
    }
    return !S.empty();
}

bool IsFixPointText(std::string_view S, TSepMode Mode, int DecPlaces)
{
    const std::size_t Dot = S.find('.');
    // DotPos is 1-based, with 0 for no '.'. With DecPlaces 2, "12.34" gives 3 == 5 - 2. Signed
    // arithmetic keeps a text shorter than DecPlaces from wrapping to a huge number.
    const long long DotPos = Dot == std::string_view::npos ? 0 : static_cast<long long>(Dot) + 1;
    return IsFloatText(S, Mode) && DotPos == static_cast<long long>(S.size()) - DecPlaces;
}

bool IsIntText(std::string_view S)
{
    if (S.empty())
        return false;
    if (S.size() == 1)
        return IsDigit(S[0]);
    return (S[0] == '+' || S[0] == '-' || IsDigit(S[0])) &&
           std::all_of(S.begin() + 1, S.end(), IsDigit);
}

bool IsHexText(std::string_view S)
{
    return NonEmptyAll(
        S, [](char C) { return IsDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); });
}

bool IsOctText(std::string_view S)
{
    return NonEmptyAll(S, [](char C) { return C >= '0' && C <= '7'; });
}

bool IsBinText(std::string_view S)
{
    return NonEmptyAll(S, [](char C) { return C == '0' || C == '1'; });
}

bool IsDynamicText(std::string_view S, TSepMode Mode)
{
    if (S.empty())
        return false;
    switch (S[0]) {
    case '$':
        return IsHexText(S.substr(1));
    case '%':
        return IsBinText(S.substr(1));
    case '&':
        return IsOctText(S.substr(1));
    default:
        return IsFloatText(S, Mode);
    }
}

bool IsValidNumberText(std::string_view S, TInFormat Format, TSepMode Mode, int DecPlaces)
{
    switch (Format) {
    case itExp:
        return IsExpText(S, Mode);
    case itFloat:
        return IsFloatText(S, Mode);
    case itFixPoint:
        return IsFixPointText(S, Mode, DecPlaces);
    case itInt:
        return IsIntText(S);
    case itHex:
        return IsHexText(S);
    case itOct:
        return IsOctText(S);
    case itBin:
        return IsBinText(S);
    case itDynamic:
        return IsDynamicText(S, Mode);
    }
    return false;
}
