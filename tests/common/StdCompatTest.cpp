// The fallbacks against the library: natively every text is compared with libstdc++'s own and
// the digests below are libstdc++'s, so the WebAssembly run, where the fallbacks stand in for
// the library, proves the same bytes.

#include "common/StdCompat.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr auto Sci = std::chars_format::scientific;
constexpr auto Fixed = std::chars_format::fixed;
// Stands for "no precision given" and selects the overload without that argument; real precisions
// start at 0, so the two cannot clash.
constexpr int Shortest = -1;

// The buffer has room for the longest text asked for here: DBL_MAX in fixed form with 40 decimals
// takes 309 digits, a point and 40 more, 350 characters. The string is cut at the returned
// pointer, since the rest of the buffer is not part of the number.
std::string Fallback(double V, std::chars_format Format, int Precision)
{
    std::array<char, 512> Buf{};
    const auto R = Precision == Shortest
                       ? stdcompat::ToChars(Buf.data(), Buf.data() + Buf.size(), V, Format)
                       : stdcompat::ToChars(Buf.data(), Buf.data() + Buf.size(), V, Format, Precision);
    EXPECT_EQ(R.ec, std::errc()) << V;
    return std::string(Buf.data(), R.ptr);
}

#ifdef __cpp_lib_to_chars
// Built where the standard library has floating-point to_chars. Elsewhere the tests rely on the
// expected texts and the digests.
std::string Library(double V, std::chars_format Format, int Precision)
{
    std::array<char, 512> Buf{};
    const auto R = Precision == Shortest
                       ? std::to_chars(Buf.data(), Buf.data() + Buf.size(), V, Format)
                       : std::to_chars(Buf.data(), Buf.data() + Buf.size(), V, Format, Precision);
    return std::string(Buf.data(), R.ptr);
}
#endif

// Comparing bit patterns tells -0.0 from 0.0, which == treats as equal.
std::uint64_t Bits(double V)
{
    std::uint64_t B = 0;
    std::memcpy(&B, &V, sizeof B);
    return B;
}

double FromBits(std::uint64_t B)
{
    double V = 0;
    std::memcpy(&V, &B, sizeof V);
    return V;
}

// 64-bit FNV-1a: xor with the byte first, then multiply, wrapping modulo 2^64 as unsigned
// arithmetic does. The bytes are read as unsigned char so that none is sign-extended. The result
// depends on the order of the text, so reordering values or forms changes the digests expected
// below.
std::uint64_t Fnv1a(const std::string& Text)
{
    std::uint64_t H = 14695981039346656037ull;
    for (unsigned char C : Text)
        H = (H ^ C) * 1099511628211ull;
    return H;
}

// Every form the number model writes: the shortest, scientific with 1 to 17 decimals, fixed
// with 0 to 40.
template <class F>
std::string EveryForm(double V, F Format)
{
    // The line break keeps neighbouring texts apart, so a digit moving from one to the next
    // changes the digest. Each value gives 1 + 17 + 41 = 59 lines.
    std::string All = Format(V, Sci, Shortest) + '\n';
    for (int P = 1; P <= 17; ++P)
        All += Format(V, Sci, P) + '\n';
    for (int P = 0; P <= 40; ++P)
        All += Format(V, Fixed, P) + '\n';
    return All;
}

struct TToCharsCase {
    const char* Name;
    double Value;
    std::chars_format Format;
    int Precision;
    const char* Expected;
};

const TToCharsCase ToCharsCases[] = {
    {"0.1 + 0.2", 0.1 + 0.2, Sci, Shortest, "3.0000000000000004e-01"},
    {"1e22 is exact", 1e22, Sci, Shortest, "1e+22"},
    {"1e23 is not", 1e23, Sci, Shortest, "1e+23"},
    {"1e23 in 17 digits", 1e23, Sci, 16, "9.9999999999999992e+22"},
    {"tie rounds to even, down", 0.125, Sci, 1, "1.2e-01"},
    {"tie rounds to even, up", 0.375, Sci, 1, "3.8e-01"},
    {"fixed tie 2.5", 2.5, Fixed, 0, "2"},
    {"fixed tie 3.5", 3.5, Fixed, 0, "4"},
    {"fixed tie 0.5", 0.5, Fixed, 0, "0"},
    {"1.005 lies below the tie", 1.005, Fixed, 2, "1.00"},
    {"rounding carries into the exponent", 9.96, Sci, 1, "1.0e+01"},
    {"negative", -1.5, Sci, 3, "-1.500e+00"},
    {"zero", 0.0, Sci, Shortest, "0e+00"},
    {"negative zero", -0.0, Sci, Shortest, "-0e+00"},
    {"smallest subnormal", 4.9406564584124654e-324, Sci, Shortest, "5e-324"},
    {"smallest subnormal in 17 digits", 4.9406564584124654e-324, Sci, 16, "4.9406564584124654e-324"},
    {"largest subnormal", 2.2250738585072009e-308, Sci, Shortest, "2.225073858507201e-308"},
    {"smallest normal", DBL_MIN, Sci, Shortest, "2.2250738585072014e-308"},
    {"largest", DBL_MAX, Sci, Shortest, "1.7976931348623157e+308"},
    {"three-digit exponent", 1e-100, Sci, 2, "1.00e-100"},
    {"huge with one decimal", 1e300, Sci, 1, "1.0e+300"},
    {"tiny at forty places", 1e-300, Fixed, 40, "0.0000000000000000000000000000000000000000"},
    {"0.1 at forty places", 0.1, Fixed, 40, "0.1000000000000000055511151231257827021182"},
    {"2^-1017: the nearest 16 digits do not read back, the next ones up do",
     std::ldexp(1.0, -1017), Sci, Shortest, "7.120236347223045e-307"},
    {"infinity", HUGE_VAL, Sci, Shortest, "inf"},
    {"negative infinity", -HUGE_VAL, Sci, 3, "-inf"},
};

// The hard values in every form, and a sweep: powers of two (where the values that read back
// reach unequally far either side) and random bit patterns of every exponent.
const double HardValues[] = {0.1 + 0.2, 1e22, 1e23, 0.125, 2.5, 1.005, 9.96, -1.5, 0.0, -0.0,
                             4.9406564584124654e-324, 2.2250738585072009e-308, DBL_MIN, DBL_MAX,
                             1e-100, 1e300, 1e-300, 1e17, 123456789.125, 5e-7};

// The powers of two from the smallest subnormal to 2^1023 give 2098 values; random finite ones
// fill up to 6000.
std::vector<double> SweepValues()
{
    std::vector<double> Values;
    for (int E = -1074; E <= 1023; ++E)
        Values.push_back(std::ldexp(1.0, E));
    // The standard fixes this generator's output for a given seed, so every platform sweeps the
    // same values. A new seed or count needs a new digest.
    std::mt19937_64 Random(2026);
    while (Values.size() < 6000) {
        const double V = FromBits(Random());
        // Random bits can also form infinities and NaNs; these are dropped and drawn again.
        if (std::isfinite(V))
            Values.push_back(V);
    }
    return Values;
}

template <class F>
std::string Sweep(F Format)
{
    std::string All;
    int I = 0;
    for (double V : SweepValues()) {
        // The precisions cycle with the index: 1 to 17 for scientific, 0 to 40 for fixed. As 17
        // and 41 share no factor, the pairing shifts from round to round: value 17 is back at one
        // scientific decimal but has 17 fixed ones.
        All += Format(V, Sci, Shortest) + '\n';
        All += Format(V, Sci, I % 17 + 1) + '\n';
        All += Format(V, Fixed, I % 41) + '\n';
        ++I;
    }
    return All;
}

} // namespace

TEST(StdCompat, ToCharsHardCases)
{
    for (const auto& C : ToCharsCases) {
        EXPECT_EQ(Fallback(C.Value, C.Format, C.Precision), C.Expected) << C.Name;
#ifdef __cpp_lib_to_chars
        // The library must give the same text, which checks the table itself as well.
        EXPECT_EQ(Library(C.Value, C.Format, C.Precision), C.Expected) << C.Name;
#endif
    }
}

TEST(StdCompat, ToCharsEveryFormOfTheHardValues)
{
    std::string All;
    for (double V : HardValues) {
        All += EveryForm(V, Fallback);
#ifdef __cpp_lib_to_chars
        EXPECT_EQ(EveryForm(V, Fallback), EveryForm(V, Library)) << V;
#endif
    }
    // Where the library comparison is not compiled, this digest alone checks these texts.
    EXPECT_EQ(Fnv1a(All), 15745929315886976485u);
}

TEST(StdCompat, ToCharsSweep)
{
    const std::string All = Sweep(Fallback);
#ifdef __cpp_lib_to_chars
    // Comparing the full texts first shows where they differ, which the digest cannot.
    EXPECT_EQ(All, Sweep(Library));
#endif
    EXPECT_EQ(Fnv1a(All), 13768737120303211191u);
}

TEST(StdCompat, ToCharsRefusesWhatDoesNotFit)
{
    std::array<char, 5> Buf{};
    // "1.500e+00" needs nine characters and the buffer has five. The error then comes with a
    // pointer to the buffer's end, as with std::to_chars.
    const auto R = stdcompat::ToChars(Buf.data(), Buf.data() + Buf.size(), 1.5, Sci, 3);
    EXPECT_EQ(R.ec, std::errc::value_too_large);
    EXPECT_EQ(R.ptr, Buf.data() + Buf.size());
}

struct TFromCharsCase {
    const char* Text;
    std::errc Error;
    // Characters consumed, counted from the start of the text. A number out of range still counts
    // in full; an invalid text counts 0.
    int Used;
    double Expected; // for the cases without error
};

// Put into the variable before each call: a failed read must leave it there, so the error cases
// expect it back.
constexpr double Untouched = -7.0;

// Reading stops at the longest valid number: "0x10" gives 0 after one character, and "1e+" gives
// 1, as an exponent without digits is not consumed. The pair ending in 28e-324 and 27e-324 lies
// either side of half the smallest subnormal: the first rounds up to it, the second would round to
// zero and is out of range. A zero mantissa is in range whatever its exponent.
const TFromCharsCase FromCharsCases[] = {
    {"0.1", std::errc(), 3, 0.1},
    {"00012", std::errc(), 5, 12.0},
    {".5", std::errc(), 2, 0.5},
    {"5.", std::errc(), 2, 5.0},
    {"1.e5", std::errc(), 4, 1e5},
    {"-0", std::errc(), 2, -0.0},
    {"1e", std::errc(), 1, 1.0},
    {"1e+", std::errc(), 1, 1.0},
    {"0x10", std::errc(), 1, 0.0},
    {"0e99999", std::errc(), 7, 0.0},
    {"1e-310", std::errc(), 6, 1e-310},
    {"2.4703282292062328e-324", std::errc(), 23, 4.9406564584124654e-324},
    {"1.7976931348623158e308", std::errc(), 22, DBL_MAX},
    // 1 + 2^-53 exactly: a tie, to even; one more digit lifts it to 1 + 2^-52.
    {"1.00000000000000011102230246251565404236316680908203125", std::errc(), 55, 1.0},
    {"1.000000000000000111022302462515654042363166809082031251", std::errc(), 56, 1.0000000000000002},
    {"9007199254740993", std::errc(), 16, 9007199254740992.0},
    {"inf", std::errc(), 3, HUGE_VAL},
    {"infinityx", std::errc(), 8, HUGE_VAL},
    {"-infx", std::errc(), 4, -HUGE_VAL},
    {"2.4703282292062327e-324", std::errc::result_out_of_range, 23, Untouched},
    {"1e-400", std::errc::result_out_of_range, 6, Untouched},
    {"1e400", std::errc::result_out_of_range, 5, Untouched},
    {"-1.7976931348623159e308", std::errc::result_out_of_range, 23, Untouched},
    {"1e99999999999999999999", std::errc::result_out_of_range, 22, Untouched},
    {"+1", std::errc::invalid_argument, 0, Untouched},
    {" 1", std::errc::invalid_argument, 0, Untouched},
    {"-", std::errc::invalid_argument, 0, Untouched},
    {".", std::errc::invalid_argument, 0, Untouched},
    {".e5", std::errc::invalid_argument, 0, Untouched},
    {"", std::errc::invalid_argument, 0, Untouched},
};

TEST(StdCompat, FromChars)
{
    for (const auto& C : FromCharsCases) {
        const std::string Text = C.Text;
        double V = Untouched;
        const auto R = stdcompat::FromChars(Text.data(), Text.data() + Text.size(), V);
        EXPECT_EQ(R.ec, C.Error) << Text;
        EXPECT_EQ(R.ptr - Text.data(), C.Used) << Text;
        // By bits, so that "-0" must give a negative zero.
        EXPECT_EQ(Bits(V), Bits(C.Expected)) << Text;
#ifdef __cpp_lib_to_chars
        double Lib = Untouched;
        const auto L = std::from_chars(Text.data(), Text.data() + Text.size(), Lib);
        EXPECT_EQ(L.ec, R.ec) << Text;
        EXPECT_EQ(L.ptr, R.ptr) << Text;
        EXPECT_EQ(Bits(Lib), Bits(V)) << Text;
#endif
    }
}

// Kept out of the table because a NaN's bit pattern is not a single value; the test asks for a NaN
// with the right sign.
TEST(StdCompat, FromCharsNotANumber)
{
    for (const char* Text : {"nan", "-nan", "nan(123)", "nanq"}) {
        double V = Untouched;
        // As a string_view, the comparison with "nanq" below is by characters, not by pointers.
        const std::string_view T = Text;
        const auto R = stdcompat::FromChars(T.data(), T.data() + T.size(), V);
        EXPECT_EQ(R.ec, std::errc()) << Text;
        EXPECT_TRUE(std::isnan(V)) << Text;
        EXPECT_EQ(std::signbit(V), T[0] == '-') << Text;
        // In "nanq" the q is left unread, while "nan(123)" is consumed with its brackets.
        EXPECT_EQ(R.ptr - T.data(), T == "nanq" ? 3 : static_cast<long>(T.size())) << Text;
    }
}
