// Value <-> text of the number model: writing, reading, the readers' positions and the setters.

#include "numio/NumberText.h"

#include "numio/NumberFormat.h"
#include "numio/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the number model in both directions: SetValue must produce the listed text, and SetText
// followed by Value must give the listed number. Two parameterized tables cover this for the
// formats, with Model preparing a fresh object for each row. The reading and digit functions are
// then called directly, where a position counted from 1 goes in and comes back as the place
// reading stopped. The remaining tests cover defaults, refused texts, and how the setters clamp,
// reformat and adjust each other.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The setters' results are ignored on purpose: asking for the 2 places a new model already has
// returns false, which is no failure here.
TNumberText Model(TInFormat Format, int Places = 2, int Digits = 6)
{
    TNumberText M;
    M.SetInputFormat(Format);
    M.SetFixPointDecPlaces(Places);
    M.SetSignificantDigits(Digits);
    return M;
}

// Name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores.
struct TWriteCase {
    const char* Name;
    TInFormat Format;
    int Places, Digits;
    double V;
    const char* Text;
};

class ValueToText : public testing::TestWithParam<TWriteCase> {};

TEST_P(ValueToText, WritesText)
{
    const TWriteCase& C = GetParam();
    TNumberText M = Model(C.Format, C.Places, C.Digits);
    M.SetValue(C.V);
    EXPECT_EQ(M.Text(), C.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueToText,
    testing::Values(
        TWriteCase{"FloatTwoPlaces", itFloat, 2, 6, 0.8, "0.80"},
        TWriteCase{"FloatNegative", itFloat, 2, 6, -3, "-3.00"},
        TWriteCase{"FloatNegativeZero", itFloat, 2, 6, -0.0, "0.00"},
        TWriteCase{"FloatTinyNegative", itFloat, 2, 6, -0.001, "-0.00"},
        TWriteCase{"FixPointFifteen", itFixPoint, 15, 6, 0.5, "0.500000000000000"},
        TWriteCase{"FloatBelow1E36", itFloat, 1, 6, 1E35, "100000000000000000000000000000000000.0"},
        TWriteCase{"FloatLargeInteger", itFloat, 2, 6, -123456789012345678.0,
                   "-123456789012345680.00"},
        TWriteCase{"Float2Pow53", itFloat, 1, 6, 9007199254740993.0, "9007199254740992.0"},
        TWriteCase{"Float1E36", itFloat, 2, 6, 1E36, " 1.0E+0036"},
        TWriteCase{"FloatNeg1E300", itFloat, 2, 6, -1.5E300, "-1.5E+0300"},
        TWriteCase{"FloatNan", itFloat, 2, 6, NaN, "Nan"},
        TWriteCase{"FloatPlusInf", itFixPoint, 2, 6, Inf, "+Inf"},
        TWriteCase{"FloatMinusInf", itFloat, 2, 6, -Inf, "-Inf"},
        TWriteCase{"Exp", itExp, 2, 6, 1234.5, " 1.23450E+03"},
        TWriteCase{"ExpNegativeSmall", itExp, 2, 6, -0.00123, "-1.23000E-03"},
        TWriteCase{"ExpZero", itExp, 2, 6, 0, " 0.00000E+00"},
        TWriteCase{"ExpRoundsUpExponent", itExp, 2, 6, 9.9999996, " 1.00000E+01"},
        TWriteCase{"ExpEdge99", itExp, 2, 6, 1E99, " 1.00000E+99"},
        TWriteCase{"ExpBeyond99", itExp, 2, 6, 1.5E200, "************"},
        TWriteCase{"Exp1E100", itExp, 2, 6, 1E100, "************"},
        TWriteCase{"ExpSmallBeyond99", itExp, 2, 6, 1E-100, "************"},
        TWriteCase{"ExpOneDigitWritesTwo", itExp, 2, 1, 1234.5, " 1.2E+03"},
        TWriteCase{"ExpFifteen", itExp, 2, 15, 1.0 / 3, " 3.33333333333333E-01"},
        TWriteCase{"ExpNan", itExp, 2, 6, NaN, "           Nan"},
        TWriteCase{"ExpMinusInf", itExp, 2, 6, -Inf, "          -Inf"},
        TWriteCase{"IntTieDown", itInt, 2, 6, 2.5, "2"},
        TWriteCase{"IntTieUp", itInt, 2, 6, 3.5, "4"},
        TWriteCase{"IntNegativeTie", itInt, 2, 6, -2.5, "-2"},
        TWriteCase{"IntBeyond64Bits", itInt, 2, 6, 1E300, "9223372036854775807"},
        TWriteCase{"IntNan", itInt, 2, 6, NaN, "0"},
        TWriteCase{"DynamicRounds", itDynamic, 2, 6, 2.5, "2"},
        TWriteCase{"HexMinusOne", itHex, 2, 6, -1, "FFFFFFFF"},
        TWriteCase{"HexLow32Bits", itHex, 2, 6, 4294967296.0 + 26, "0000001A"},
        TWriteCase{"Oct8", itOct, 2, 6, 8, "00000000010"},
        TWriteCase{"OctMinusOne", itOct, 2, 6, -1, "37777777777"},
        TWriteCase{"Bin5", itBin, 2, 6, 5, "00000000000000000000000000000101"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Text is a std::string, unlike in TWriteCase, because one row builds its 300 digits at run time.
struct TReadCase {
    const char* Name;
    TInFormat Format;
    std::string Text;
    double V;
};

class TextToValue : public testing::TestWithParam<TReadCase> {};

TEST_P(TextToValue, ReadsValue)
{
    const TReadCase& C = GetParam();
    TNumberText M = Model(C.Format);
    // ASSERT, because a refused text leaves the old one in place and the value compared next would
    // belong to that.
    ASSERT_TRUE(M.SetText(C.Text));
    EXPECT_DOUBLE_EQ(M.Value(), C.V);
}

// Decimal integers clamp to the 32-bit range, while hex wraps: 1FFFFFFFF loses its top bit and the
// remaining FFFFFFFF reads as -1. Unfinished texts read as the number so far, so "-2.5E+" gives
// -2.5 and a lone sign or dot gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToValue,
    testing::Values(
        TReadCase{"CommaSeparator", itFloat, "1,5", 1.5},
        TReadCase{"TrailingDot", itFloat, "1.", 1}, TReadCase{"LoneDot", itFloat, ".", 0},
        TReadCase{"LoneMinus", itFloat, "-", 0}, TReadCase{"Empty", itFloat, "", 0},
        TReadCase{"TrailingE", itExp, "1E", 1}, TReadCase{"NegativeTrailingE", itExp, "-1E", -1},
        TReadCase{"TrailingESign", itExp, "-2.5E+", -2.5},
        TReadCase{"HugeExponent", itExp, "1E4200", 1.7E308},
        TReadCase{"LeadingBlanks", itExp, "  12", 12}, TReadCase{"PlusSign", itFloat, "+.5", 0.5},
        TReadCase{"ExpTextOfItself", itExp, " 1.23450E+03", 1234.5},
        TReadCase{"IntNegative", itInt, "-17", -17}, TReadCase{"IntPlus", itInt, "+17", 17},
        TReadCase{"IntClampsHigh", itInt, "99999999999", 2147483647},
        TReadCase{"IntClampsLow", itInt, "-99999999999", -2147483648.0},
        TReadCase{"IntManyDigits", itInt, std::string(300, '9'), 2147483647},
        TReadCase{"HexAllOnes", itHex, "FFFFFFFF", -1}, TReadCase{"HexLowerCase", itHex, "ff", 255},
        TReadCase{"HexWraps", itHex, "1FFFFFFFF", -1},
        TReadCase{"HexMinInt", itHex, "80000000", -2147483648.0}, TReadCase{"Oct", itOct, "17", 15},
        TReadCase{"Bin", itBin, "101", 5}, TReadCase{"DynamicHex", itDynamic, "$1F", 31},
        TReadCase{"DynamicBin", itDynamic, "%101", 5},
        TReadCase{"DynamicOct", itDynamic, "&17", 15},
        TReadCase{"DynamicFloat", itDynamic, "2.5", 2.5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Value reads the stored text rather than a number kept beside it, so stars, "Nan" and "+Inf" come
// back as 0.
TEST(NumberText, WrittenTextsThatAreNoNumbersReadZero)
{
    TNumberText M = Model(itExp);
    M.SetValue(1E200);
    EXPECT_EQ(M.Value(), 0);
    M.SetValue(NaN);
    EXPECT_EQ(M.Value(), 0);
    M.SetInputFormat(itFloat);
    M.SetValue(Inf);
    EXPECT_EQ(M.Value(), 0);
    // Stored as " 1.0E+0036". SetText would refuse the leading blank in itFloat, but SetValue
    // stores its own text and Value can read it.
    M.SetValue(1E36);
    EXPECT_DOUBLE_EQ(M.Value(), 1E36) << "a blank before the number is skipped";
}

TEST(ParseFloatText, EdgeValuesAndEndPosition)
{
    // End is the position of the first character not read, counted from 1, so "12" gives 3. An E
    // is consumed even when no exponent follows: "2EX" stops at 3, on the X. In "  -3,25e2x" the x
    // is character 10 and the value is -3.25 * 100. Results too large for the model stop at
    // 1.7E308 with their sign, and "1E-5000" becomes 0.
    struct {
        const char* S;
        double V;
        int End;
    } Cases[] = {
        {"12", 12, 3},
        {"12A", 12, 3},
        {"1.5+", 1.5, 4},
        {"1E5000", 1.7E308, 7},
        {"-1E5000", -1.7E308, 8},
        {"1E-5000", 0, 8},
        {"1E42000", 1.7E308, 8},
        {"-", 0, 2},
        {"", 0, 1},
        {"  -3,25e2x", -325, 10},
        {"1e", 1, 3},
        {"2EX", 2, 3},
        {"1E+X", 1, 4},
        {"..", 0, 2},
        {"-.E5", 0, 5},
        {"0.1E-320", 1E-321, 9},
        {"1.8E308", 1.7E308, 8},
    };
    for (const auto& C : Cases) {
        // P is both start and result, so it has to be set again for each case.
        int P = 1;
        EXPECT_DOUBLE_EQ(ParseFloatText(C.S, P, true, TSepMode::Both), C.V) << C.S;
        EXPECT_EQ(P, C.End) << C.S;
    }
}

TEST(ParseFloatText, ExponentNotAllowedEndsAtE)
{
    int P = 1;
    EXPECT_DOUBLE_EQ(ParseFloatText("2.5E3", P, false, TSepMode::Both), 2.5);
    // Position 4 is the E itself, left unread for the caller.
    EXPECT_EQ(P, 4);
}

TEST(ParseFloatText, SeparatorModeDecides)
{
    int P = 1;
    EXPECT_DOUBLE_EQ(ParseFloatText("1,5", P, true, TSepMode::Dot), 1);
    // In Dot mode the comma ends the number and P stays on it.
    EXPECT_EQ(P, 2);
    P = 1;
    EXPECT_DOUBLE_EQ(ParseFloatText("1.5", P, true, TSepMode::Comma), 1);
    // Starts on the 7, past the "x " that would otherwise end the reading at once.
    P = 3;
    EXPECT_DOUBLE_EQ(ParseFloatText("x 7.25", P, true, TSepMode::Both), 7.25);
}

TEST(ReadDigits, SkipBlanksDollarAndStopAtStranger)
{
    int P = 1;
    EXPECT_EQ(ReadHex("  1fG", P), 31);
    // Two blanks and two digits are consumed; P stops on the G.
    EXPECT_EQ(P, 5);
    P = 1;
    EXPECT_EQ(ReadHex("$FF", P), 255);
    // Starting at 2 puts the second '$' first in line, and there it is a stranger that ends the
    // reading with no digits.
    P = 2;
    EXPECT_EQ(ReadHex("$$FF", P), 0) << "a '$' counts only at position 1";
    P = 1;
    EXPECT_EQ(ReadHex("   ", P), 0) << "blanks are skipped only up to the last character";
    EXPECT_EQ(P, 3);
    P = 1;
    EXPECT_EQ(ReadOct("789", P), 7);
    EXPECT_EQ(P, 2);
    P = 1;
    // Reads 110, which is 6, and stops at the 2.
    EXPECT_EQ(ReadBin("1102", P), 6);
    P = 1;
    // Eleven sevens are 33 one-bits; the low 32 of them, taken as signed, are -1.
    EXPECT_EQ(ReadOct("77777777777", P), -1) << "wraps around in 32 bits";
    P = 1;
    EXPECT_EQ(ReadBin(std::string(40, '1'), P), -1);
}

TEST(DigitStrings, CountIsCappedAndRaised)
{
    // The count keeps the lowest digits, so four digits of 1234ABCD are ABCD. It is held between 1
    // and what 32 bits need: 8 hex, 11 octal or 32 binary digits.
    EXPECT_EQ(HexDigits(0x1234ABCD, 4), "ABCD");
    EXPECT_EQ(HexDigits(0x1234ABCD, 20), "1234ABCD");
    EXPECT_EQ(HexDigits(0xF, 0), "F");
    EXPECT_EQ(OctDigits(8, 2), "10");
    EXPECT_EQ(OctDigits(0xFFFFFFFF, 99), "37777777777");
    // A count of 0 is raised to 1, which leaves the last digit of 101.
    EXPECT_EQ(BinDigits(5, 0), "1");
    EXPECT_EQ(BinDigits(0x80000000, 40), "1" + std::string(31, '0'));
}

// Other tests build on these defaults without setting them, such as the range tests on the low end
// of 0.
TEST(NumberText, StartsEmptyReadingZeroWithDefaults)
{
    TNumberText M;
    EXPECT_EQ(M.Text(), "");
    EXPECT_EQ(M.Value(), 0);
    EXPECT_EQ(M.InputFormat(), itFloat);
    EXPECT_EQ(M.FixPointDecPlaces(), 2);
    EXPECT_EQ(M.SignificantDigits(), 6);
    EXPECT_EQ(M.DecPlaceSep(), dsBoth);
    EXPECT_EQ(M.RangeLow(), 0);
    EXPECT_EQ(M.RangeHigh(), 1000);
}

TEST(NumberText, SetTextAcceptsOnlyValidOrEmpty)
{
    TNumberText M = Model(itInt);
    // itInt refuses a lone sign, whereas itFloat takes it as the start of a number.
    EXPECT_FALSE(M.SetText("-"));
    EXPECT_FALSE(M.SetText("+"));
    EXPECT_FALSE(M.SetText("1.5"));
    EXPECT_TRUE(M.SetText("42"));
    EXPECT_FALSE(M.SetText("4 2"));
    // The refused "4 2" has left the earlier text untouched.
    EXPECT_EQ(M.Text(), "42");
    EXPECT_TRUE(M.SetText(""));
    EXPECT_EQ(M.Text(), "");
}

TEST(NumberText, InputFormatKeepsTheNumber)
{
    TNumberText M;
    ASSERT_TRUE(M.SetText("10.60"));
    // Switching reads the number under the old format and writes it in the new one. Hex has no
    // fraction, so 10.60 is rounded to 11, or B, and the later switches start from 11: the .60
    // does not come back.
    M.SetInputFormat(itHex);
    EXPECT_EQ(M.Text(), "0000000B");
    M.SetInputFormat(itHex); // unchanged: no reformatting
    EXPECT_EQ(M.Text(), "0000000B");
    M.SetInputFormat(itExp);
    EXPECT_EQ(M.Text(), " 1.10000E+01");
    M.SetInputFormat(itBin);
    EXPECT_EQ(M.Text(), std::string(28, '0') + "1011");
}

TEST(NumberText, DigitSettersCompareThenClampAndReformat)
{
    TNumberText M;
    M.SetValue(0.8);
    // Requests below 1 are refused and the current value counts as no change; both return false
    // and leave the setting alone.
    EXPECT_FALSE(M.SetFixPointDecPlaces(0));
    EXPECT_FALSE(M.SetFixPointDecPlaces(-3));
    EXPECT_FALSE(M.SetFixPointDecPlaces(2));
    EXPECT_EQ(M.FixPointDecPlaces(), 2);
    // 20 differs from 2, so it counts as a change, and is then cut to 15. The text is rewritten at
    // once from the 0.8 it held.
    EXPECT_TRUE(M.SetFixPointDecPlaces(20));
    EXPECT_EQ(M.FixPointDecPlaces(), 15);
    EXPECT_EQ(M.Text(), "0.800000000000000");
    EXPECT_TRUE(M.SetFixPointDecPlaces(1));
    EXPECT_EQ(M.Text(), "0.8");

    M.SetInputFormat(itExp);
    EXPECT_FALSE(M.SetSignificantDigits(0));
    EXPECT_TRUE(M.SetSignificantDigits(99));
    EXPECT_EQ(M.SignificantDigits(), 15);
    // Fifteen significant digits are one before the point and fourteen after it.
    EXPECT_EQ(M.Text(), " 8.00000000000000E-01");
}

TEST(NumberText, RangeEndsPullEachOther)
{
    TNumberText M;
    M.SetRangeHigh(2);
    // 5 lies above the high end of 2, so the high end moves up with it; the end set last wins, and
    // low never exceeds high.
    M.SetRangeLow(5);
    EXPECT_EQ(M.RangeLow(), 5);
    EXPECT_EQ(M.RangeHigh(), 5);
    M.SetRangeHigh(-1);
    EXPECT_EQ(M.RangeLow(), -1);
    EXPECT_EQ(M.RangeHigh(), -1);
    // The ends do not cross here, so the low end keeps the -1 it was pulled to.
    M.SetRangeHigh(3);
    EXPECT_EQ(M.RangeLow(), -1);
    EXPECT_EQ(M.RangeHigh(), 3);
}

TEST(NumberText, BothEndsBelongToTheRange)
{
    TNumberText M;
    M.SetRangeHigh(2);
    M.SetRangeLow(0.2);
    EXPECT_FALSE(M.IsOutOfRange(0.2));
    EXPECT_FALSE(M.IsOutOfRange(2));
    // The comparison has no tolerance: a value just past an end is already outside.
    EXPECT_TRUE(M.IsOutOfRange(2.0000001));
    EXPECT_TRUE(M.IsOutOfRange(0.1999999));
    // Comparisons with NaN are false, so testing just for "below low or above high" would count
    // NaN as inside; the check has to ask whether the value lies within.
    EXPECT_TRUE(M.IsOutOfRange(NaN));
}

} // namespace
