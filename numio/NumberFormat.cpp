#include "numio/NumberFormat.h"

#include "common/StdCompat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr char DigitTable[] = "0123456789ABCDEF";

std::string Digits(std::uint32_t N, int Count, int MaxCount, int BitsPerDigit)
{
    Count = std::clamp(Count, 1, MaxCount);
    const std::uint32_t Mask = (1u << BitsPerDigit) - 1;
    std::string S(static_cast<std::size_t>(Count), '0');
    for (int I = Count - 1; I >= 0; --I) {
        S[static_cast<std::size_t>(I)] = DigitTable[N & Mask];
        N = BitsPerDigit < 32 ? N >> BitsPerDigit : 0;
    }
    return S;
}

std::string NonFiniteText(double V)
{
    if (std::isnan(V))
        return "Nan";
    return V > 0 ? "+Inf" : "-Inf";
}

// |V| in scientific notation with Decimals digits after the point, split into the mantissa
// ("d.ddd") and the decimal exponent.
struct TScientific {
    std::string Mantissa;
    int Exponent = 0;
};

TScientific Scientific(double V, int Decimals)
{
    std::array<char, 64> Buf{};
    const auto R = std::to_chars(Buf.data(), Buf.data() + Buf.size(), std::fabs(V),
                                 std::chars_format::scientific, Decimals);
    const std::string_view Out(Buf.data(), static_cast<std::size_t>(R.ptr - Buf.data()));
    const std::size_t E = Out.find('e');
    TScientific S;
    S.Mantissa = std::string(Out.substr(0, E));
    std::from_chars(Out.data() + E + (Out[E + 1] == '+' ? 2 : 1), Out.data() + Out.size(),
                    S.Exponent);
    return S;
}

// From 1E17 on a double is an integer whose exact expansion ends in digits nobody typed;
// the shortest digits that read back as V, padded with zeros, are written instead.
std::string ShortestIntegerText(double V, int DecPlaces)
{
    std::array<char, 64> Buf{};
    const auto R = std::to_chars(Buf.data(), Buf.data() + Buf.size(), std::fabs(V),
                                 std::chars_format::scientific);
    const std::string_view Out(Buf.data(), static_cast<std::size_t>(R.ptr - Buf.data()));
    const std::size_t E = Out.find('e');
    int Exponent = 0;
    std::from_chars(Out.data() + E + (Out[E + 1] == '+' ? 2 : 1), Out.data() + Out.size(),
                    Exponent);
    std::string Text = V < 0 ? "-" : "";
    for (char C : Out.substr(0, E))
        if (C != '.')
            Text += C;
    const std::size_t IntDigits = static_cast<std::size_t>(Exponent) + 1 + (V < 0 ? 1 : 0);
    Text.resize(IntDigits, '0');
    if (DecPlaces > 0)
        Text += '.' + std::string(static_cast<std::size_t>(DecPlaces), '0');
    return Text;
}

char SignPosition(double V)
{
    return V < 0 ? '-' : ' ';
}

std::string ExponentText(int Exponent, int Width)
{
    std::string Digits = std::to_string(std::abs(Exponent));
    if (static_cast<int>(Digits.size()) < Width)
        Digits.insert(0, static_cast<std::size_t>(Width) - Digits.size(), '0');
    return std::string(1, Exponent < 0 ? '-' : '+') + Digits;
}

} // namespace

std::string HexDigits(std::uint32_t N, int Count)
{
    return Digits(N, Count, 8, 4);
}
std::string OctDigits(std::uint32_t N, int Count)
{
    return Digits(N, Count, 11, 3);
}
std::string BinDigits(std::uint32_t N, int Count)
{
    return Digits(N, Count, 32, 1);
}

std::int64_t RoundToInt64(double V)
{
    if (std::isnan(V))
        return 0;
    const double R = std::nearbyint(V); // the default rounding mode: ties to even
    // 2^63 is the first double beyond the range; everything below it converts exactly.
    constexpr double Limit = 9223372036854775808.0;
    if (R >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (R < -Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(R);
}

std::string FormatExpText(double V, int SignificantDigits)
{
    const int D = std::clamp(SignificantDigits, 2, 18);
    if (!std::isfinite(V)) {
        std::string S = NonFiniteText(V);
        S.insert(0, static_cast<std::size_t>(D + 8) - S.size(), ' ');
        return S;
    }
    const TScientific Sci = Scientific(V, D - 1);
    if (std::abs(Sci.Exponent) > 99)
        return std::string(static_cast<std::size_t>(D + 6), '*');
    return SignPosition(V) + Sci.Mantissa + 'E' + ExponentText(Sci.Exponent, 2);
}

std::string FormatFixedText(double V, int DecPlaces)
{
    if (!std::isfinite(V))
        return NonFiniteText(V);
    if (std::fabs(V) >= 1E36) {
        const TScientific Sci = Scientific(V, 1);
        return SignPosition(V) + Sci.Mantissa + 'E' + ExponentText(Sci.Exponent, 4);
    }
    if (V == 0)
        V = 0; // no "-0.00" for a negative zero
    if (std::fabs(V) >= 1E17)
        return ShortestIntegerText(V, DecPlaces);
    // Below 1E36 at most 36 integer digits; the places are capped so the buffer always holds it.
    std::array<char, 96> Buf{};
    const auto R = std::to_chars(Buf.data(), Buf.data() + Buf.size(), V, std::chars_format::fixed,
                                 std::clamp(DecPlaces, 0, 40));
    return std::string(Buf.data(), R.ptr);
}

std::string FormatIntText(double V)
{
    return std::to_string(RoundToInt64(V));
}
