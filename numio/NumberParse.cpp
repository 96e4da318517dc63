/*
 * Reads numbers out of text in two ways. The base readers share one digit loop that accumulates in
 * 32 bits. Decimal numbers go through an automaton: each character is classified, Next gives the
 * following state, and ScanFloatText collects a normalised copy, which ConvertNumber then turns
 * into a clamped double. Callers who only want to know whether a text is well formed can stop
 * after the scan.
 */
#include "numio/NumberParse.h"

#include "common/StdCompat.h"
#include "common/StrUtils.h"

#include <algorithm>
#include <limits>

namespace {

// ---- 32-bit digit readers ----

std::int32_t ReadBase(std::string_view S, int& P, int Base, bool SkipDollar)
{
    const int Len = static_cast<int>(S.size());
    P = std::max(P, 1);
    // The last character is never skipped as a blank, so a text of blanks stops on its final one
    // and reads 0.
    while (P < Len && S[static_cast<std::size_t>(P - 1)] == ' ')
        ++P;
    // Only a '$' at position 1 is skipped: "$1F" reads 31, while " $1F" stops on the '$' with 0.
    if (SkipDollar && P == 1 && Len >= 1 && S[0] == '$')
        ++P;
    std::uint32_t R = 0; // unsigned, so overflow wraps around as intended
    while (P <= Len) {
        const int D = HexDigitValue(S[static_cast<std::size_t>(P - 1)]);
        // A digit too large for the base ends the number like any foreign character: "128" in base
        // 8 reads 10 and leaves P on 3.
        if (D < 0 || D >= Base)
            break;
        R = R * static_cast<std::uint32_t>(Base) + static_cast<std::uint32_t>(D);
        ++P;
    }
    return static_cast<std::int32_t>(R);
}

// ---- the decimal-number automaton ----

enum class TState {
    Start,
    AfterSign,
    IntDigits,
    AfterSep,
    FracDigits,
    AfterE,
    AfterExpSign,
    ExpDigits,
    // Fail and End have no way out; the scanner stops on either.
    Fail,
    End
};
enum class TClass { Sep, Sign, Blank, Digit, E, Other };

constexpr int MaxExponentDigitsValue = 4200;

TClass Classify(char C, bool AtEnd, TSepMode Mode)
{
    // The end of the text is classed Other, so it takes the same transitions as an unknown
    // character: after "5" the number ends, after a lone "-" it fails.
    if (AtEnd)
        return TClass::Other;
    if ((C == '.' && Mode != TSepMode::Comma) || (C == ',' && Mode != TSepMode::Dot))
        return TClass::Sep;
    if (C == '+' || C == '-')
        return TClass::Sign;
    if (C == ' ')
        return TClass::Blank;
    if (C >= '0' && C <= '9')
        return TClass::Digit;
    if (C == 'E' || C == 'e')
        return TClass::E;
    return TClass::Other;
}

TState Next(TState S, TClass C, bool ExpAllowed)
{
    // Where no exponent is allowed, 'E' simply ends the number in front of it.
    const TState ExpOrEnd = ExpAllowed ? TState::AfterE : TState::End;
    switch (S) {
    case TState::Start:
        switch (C) {
        case TClass::Sep:
            return TState::AfterSep;
        case TClass::Sign:
            return TState::AfterSign;
        case TClass::Blank:
            return TState::Start;
        case TClass::Digit:
            return TState::IntDigits;
        default:
            return TState::Fail;
        }
    case TState::AfterSign:
        if (C == TClass::Sep)
            return TState::AfterSep;
        return C == TClass::Digit ? TState::IntDigits : TState::Fail;
    case TState::IntDigits:
        if (C == TClass::Sep)
            return TState::AfterSep;
        if (C == TClass::Digit)
            return TState::IntDigits;
        return C == TClass::E ? ExpOrEnd : TState::End;
    case TState::AfterSep:
    case TState::FracDigits:
        if (C == TClass::Sep)
            return TState::Fail;
        if (C == TClass::Digit)
            return TState::FracDigits;
        return C == TClass::E ? ExpOrEnd : TState::End;
    case TState::AfterE:
        if (C == TClass::Sign)
            return TState::AfterExpSign;
        if (C == TClass::Digit)
            return TState::ExpDigits;
        // An exponent may still be missing when the text ends, so "5E" is a number; a blank is not
        // Other, so "5E " fails.
        return C == TClass::Other ? TState::End : TState::Fail;
    case TState::AfterExpSign:
        if (C == TClass::Digit)
            return TState::ExpDigits;
        return C == TClass::Other ? TState::End : TState::Fail;
    case TState::ExpDigits:
        return C == TClass::Digit ? TState::ExpDigits : TState::End;
    case TState::Fail:
    case TState::End:
        break;
    }
    return S;
}

// For a number the conversion found out of range: whether it is too large (rather than too
// small). Both limits lie hundreds of decades from 1, so the decade of the leading digit is
// precise enough.
bool TooLarge(std::string_view T)
{
    const std::size_t EPos = T.find('E');
    const std::string_view Mantissa = T.substr(0, EPos);
    int Decade = 0;
    bool Seen = false, AfterPoint = false;
    for (char C : Mantissa) {
        if (C == '.') {
            AfterPoint = true;
        } else if (C >= '0' && C <= '9') {
            // Zeros in front of the first other digit do not raise the decade, but after the point
            // each lowers it: "120" gives 3 and "0.001" gives -2. With E400 both sums are above 0,
            // with E-400 both are below.
            Seen = Seen || C != '0';
            if (!AfterPoint && Seen)
                ++Decade;
            else if (AfterPoint && !Seen)
                --Decade;
        }
    }
    int Exponent = 0;
    if (EPos != std::string_view::npos) {
        std::string_view E = T.substr(EPos + 1);
        const bool Negative = !E.empty() && E[0] == '-';
        for (char C : E)
            if (C >= '0' && C <= '9')
                Exponent = std::min(Exponent * 10 + (C - '0'), 100000);
        Exponent = Negative ? -Exponent : Exponent;
    }
    return Decade + Exponent > 0;
}

// Expects the scanner's normalised text, with '.' and 'E', and edits it in place. "5E+" becomes
// "5" and "5." becomes "5.0". A lone "-" is no number to from_chars and gives 0.
double ConvertNumber(std::string& T)
{
    // A trailing exponent marker without digits counts as no exponent.
    if (!T.empty() && (T.back() == '+' || T.back() == '-') && T.size() >= 2 &&
        T[T.size() - 2] == 'E')
        T.resize(T.size() - 2);
    else if (!T.empty() && T.back() == 'E')
        T.pop_back();
    if (!T.empty() && T.back() == '.')
        T += '0';
    const char* First = T.data();
    const char* Last = T.data() + T.size();
    if (First != Last && *First == '+')
        ++First; // from_chars takes no plus sign
    double V = 0;
    const auto R = std::from_chars(First, Last, V);
    // from_chars reports overflow and underflow with the same code and leaves V unchanged, so the
    // text itself has to decide. "1E400" becomes infinity, which the clamp turns into 1.7E308;
    // "1E-400" becomes 0.
    if (R.ec == std::errc::result_out_of_range) {
        const bool Negative = *First == '-';
        V = TooLarge(T) ? std::numeric_limits<double>::infinity() : 0.0;
        V = Negative ? -V : V;
    } else if (R.ec != std::errc()) {
        V = 0;
    }
    return std::clamp(V, -MaxNumIOMagnitude, MaxNumIOMagnitude);
}

} // namespace

std::int32_t ReadHex(std::string_view S, int& P)
{
    return ReadBase(S, P, 16, true);
}
std::int32_t ReadOct(std::string_view S, int& P)
{
    return ReadBase(S, P, 8, false);
}
std::int32_t ReadBin(std::string_view S, int& P)
{
    return ReadBase(S, P, 2, false);
}

TFloatScan ScanFloatText(std::string_view S, int P, bool ExpAllowed, TSepMode Mode)
{
    // For "12,5e3x" in Both mode, with exponents allowed, Number becomes "12.5E3" and EndPos 7,
    // the position of the 'x'.
    TFloatScan R;
    P = std::max(P, 1);
    const int Len = static_cast<int>(S.size());
    TState St = TState::Start;
    int Exponent = 0; // saturates just above the limit
    for (;;) {
        // The loop takes one step past the last character. Every state leads to End or Fail there,
        // so the loop is sure to stop.
        const bool AtEnd = P > Len;
        const char C = AtEnd ? '\0' : S[static_cast<std::size_t>(P - 1)];
        ++P;
        const TClass Cls = Classify(C, AtEnd, Mode);
        const TState N = Next(St, Cls, ExpAllowed);
        if (N == TState::Fail) {
            R.Failed = true;
            break;
        }
        if (N == TState::End)
            break;
        // Exponent digits beyond the limit are dropped, so the conversion never sees them.
        const bool Skipped = St == TState::Start && Cls == TClass::Blank;
        if (!Skipped && Exponent <= MaxExponentDigitsValue)
            R.Number += C == ',' ? '.' : (C == 'e' ? 'E' : C);
        // The digit that crosses the limit is still kept, and the flag then stays set: "1E99999"
        // leaves "1E9999", since 9999 already blocks the fifth digit.
        if (N == TState::ExpDigits && Exponent <= MaxExponentDigitsValue) {
            Exponent = Exponent * 10 + (C - '0');
            R.ExponentTooLarge = Exponent > MaxExponentDigitsValue;
        }
        St = N;
    }
    // P has already moved past the character that stopped the loop. For a text read to its end
    // EndPos is its length plus 1.
    R.EndPos = P - 1;
    return R;
}

double ParseFloatText(std::string_view S, int& P, bool ExpAllowed, TSepMode Mode)
{
    TFloatScan Scan = ScanFloatText(S, P, ExpAllowed, Mode);
    // P moves on failure too, to the refused character, so a caller cannot tell a failed read from
    // a real 0 by the result alone.
    P = Scan.EndPos;
    return Scan.Failed ? 0.0 : ConvertNumber(Scan.Number);
}

std::int32_t ReadIntText(std::string_view S)
{
    std::size_t I = 0;
    const bool Negative = !S.empty() && S[0] == '-';
    if (!S.empty() && (S[0] == '-' || S[0] == '+'))
        I = 1;
    // Saturates one past the 32-bit range, which is all the clamp below needs.
    constexpr std::int64_t Cap = std::int64_t{1} << 32;
    std::int64_t Magnitude = 0;
    // Reading stops at the first character that is no digit. "3000000000" stays below Cap and is
    // brought down to 2147483647 by the clamp.
    for (; I < S.size() && S[I] >= '0' && S[I] <= '9'; ++I)
        Magnitude = std::min(Magnitude * 10 + (S[I] - '0'), Cap);
    const std::int64_t V = Negative ? -Magnitude : Magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        V, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
