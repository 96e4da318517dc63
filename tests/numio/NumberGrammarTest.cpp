// Accepted texts per format, the separator modes, and the model's behaviour on arbitrary bytes.

#include "numio/NumberGrammar.h"

#include "numio/NumberText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks which texts count as numbers, first through the grammar functions and then through the
// TNumberText model built on them. The table test passes each text straight to IsValidNumberText,
// with SepModeOf turning the separator setting into a mode. The separator tests change a setting
// shared by the whole process, so their fixture puts it back after each test. The last two tests
// push random and megabyte-long texts through SetText and read them back with Value.
struct TGrammarCase {
    TInFormat Format;
    TDecPSep Sep;
    int Places;
    const char* Text;
    bool Valid;
};

// Format and separator print as their integer values, because std::to_string takes the unscoped
// enumerators as numbers.
std::string Describe(const TGrammarCase& C)
{
    return "format " + std::to_string(C.Format) + " sep " + std::to_string(C.Sep) + " places " +
           std::to_string(C.Places) + " text '" + C.Text + "'";
}

TEST(Grammar, AcceptsAndRefusesPerFormat)
{
    // Several rows come in pairs that pin a limit from both sides: exponent 4200 passes and 4201
    // does not. No row uses dsSystem, since its result would depend on the shared system
    // separator.
    const TGrammarCase Cases[] = {
        // itExp: the automaton must end a number; what follows is not examined.
        {itExp, dsBoth, 2, "1.5E+03", true},
        {itExp, dsBoth, 2, "12A", true},
        {itExp, dsBoth, 2, "1.5+", true},
        {itExp, dsBoth, 2, "  -1,5e-7", true},
        {itExp, dsBoth, 2, "1E", true},
        {itExp, dsBoth, 2, "1E4200", true},
        {itExp, dsBoth, 2, "1E4201", false},
        {itExp, dsBoth, 2, "1E-99999", false},
        {itExp, dsBoth, 2, "", false},
        {itExp, dsBoth, 2, "-", false},
        {itExp, dsBoth, 2, "E5", false},
        {itExp, dsBoth, 2, "1..", false},
        {itExp, dsBoth, 2, "1E 5", false},
        {itExp, dsDot, 2, "1,5", true}, // ends at the comma
        {itExp, dsDot, 2, ",5", false},
        // itFloat: sign, digits, one separator, digits; partial texts pass.
        {itFloat, dsBoth, 2, "-", true},
        {itFloat, dsBoth, 2, "+", true},
        {itFloat, dsBoth, 2, "5.", true},
        {itFloat, dsBoth, 2, ".", true},
        {itFloat, dsBoth, 2, "-.5", true},
        {itFloat, dsBoth, 2, "1,5", true},
        {itFloat, dsBoth, 2, "1.50.", false},
        {itFloat, dsBoth, 2, "1.5,", false},
        {itFloat, dsBoth, 2, "--1", false},
        {itFloat, dsBoth, 2, "1-", false},
        {itFloat, dsBoth, 2, " 1", false},
        {itFloat, dsBoth, 2, "1E5", false},
        {itFloat, dsBoth, 2, "", false},
        {itFloat, dsDot, 2, "1,5", false},
        {itFloat, dsComma, 2, "1.5", false},
        {itFloat, dsComma, 2, "1,5", true},
        // itFixPoint: exactly the places after the first '.'.
        {itFixPoint, dsBoth, 2, "12.34", true},
        {itFixPoint, dsBoth, 2, "12.3", false},
        {itFixPoint, dsBoth, 2, "12,34", false},
        {itFixPoint, dsBoth, 2, "12", true},
        {itFixPoint, dsBoth, 2, "123", false},
        {itFixPoint, dsBoth, 2, "-.50", true},
        {itFixPoint, dsBoth, 3, "1.500", true},
        // itInt
        {itInt, dsBoth, 2, "7", true},
        {itInt, dsBoth, 2, "-7", true},
        {itInt, dsBoth, 2, "+7", true},
        {itInt, dsBoth, 2, "-", false},
        {itInt, dsBoth, 2, "+", false},
        {itInt, dsBoth, 2, "7-", false},
        {itInt, dsBoth, 2, "1.0", false},
        // digit formats
        {itHex, dsBoth, 2, "09afAF", true},
        {itHex, dsBoth, 2, "G", false},
        {itHex, dsBoth, 2, "$1F", false},
        {itOct, dsBoth, 2, "01234567", true},
        {itOct, dsBoth, 2, "8", false},
        {itBin, dsBoth, 2, "0101", true},
        {itBin, dsBoth, 2, "2", false},
        {itBin, dsBoth, 2, "", false},
        // itDynamic prefixes
        {itDynamic, dsBoth, 2, "$1F", true},
        {itDynamic, dsBoth, 2, "$", false},
        {itDynamic, dsBoth, 2, "$1G", false},
        {itDynamic, dsBoth, 2, "%101", true},
        {itDynamic, dsBoth, 2, "%2", false},
        {itDynamic, dsBoth, 2, "&17", true},
        {itDynamic, dsBoth, 2, "&8", false},
        {itDynamic, dsBoth, 2, "2.5", true},
        {itDynamic, dsBoth, 2, "1F", false},
    };
    for (const TGrammarCase& C : Cases) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports all failing rows, each
        // with its own description.
        EXPECT_EQ(IsValidNumberText(C.Text, C.Format, SepModeOf(C.Sep), C.Places), C.Valid)
            << Describe(C);
    }
}

class SystemSeparator : public testing::Test {
protected:
    // Without this reset, a ',' or '\'' left by one test would change what dsSystem means for
    // later tests in the same process, among them the random one below.
    void TearDown() override { SetSystemDecimalSeparator('.'); }
};

TEST_F(SystemSeparator, DecidesTheSystemMode)
{
    SetSystemDecimalSeparator(',');
    EXPECT_EQ(SepModeOf(dsSystem), TSepMode::Comma);
    EXPECT_TRUE(IsFloatText("1,5", SepModeOf(dsSystem)));
    EXPECT_FALSE(IsFloatText("1.5", SepModeOf(dsSystem)));
    SetSystemDecimalSeparator('.');
    EXPECT_EQ(SepModeOf(dsSystem), TSepMode::Dot);
    SetSystemDecimalSeparator('\''); // any other character counts as ','
    EXPECT_EQ(SepModeOf(dsSystem), TSepMode::Comma);
}

TEST_F(SystemSeparator, ChangingTheModeRewritesTheText)
{
    TNumberText M;
    ASSERT_TRUE(M.SetText("1.50"));
    M.SetDecPlaceSep(dsComma);
    EXPECT_EQ(M.Text(), "1,50");
    // dsBoth accepts either character, so there is nothing to replace and the comma stays.
    M.SetDecPlaceSep(dsBoth);
    EXPECT_EQ(M.Text(), "1,50");
    M.SetDecPlaceSep(dsDot);
    EXPECT_EQ(M.Text(), "1.50");
    // Must come before SetDecPlaceSep(dsSystem), which rewrites the text to the separator in force
    // at that moment.
    SetSystemDecimalSeparator(',');
    M.SetDecPlaceSep(dsSystem);
    EXPECT_EQ(M.Text(), "1,50");
    M.SetDecPlaceSep(dsComma); // the same character: nothing to replace
    EXPECT_EQ(M.Text(), "1,50");
    EXPECT_EQ(M.DecPlaceSep(), dsComma);
    EXPECT_DOUBLE_EQ(M.Value(), 1.5) << "reading accepts both separators";
    M.SetValue(2.25);
    EXPECT_EQ(M.Text(), "2.25") << "writing always uses '.'";
}

TEST_F(SystemSeparator, LocaleDoesNotChangeWrittenOrReadNumbers)
{
    SetSystemDecimalSeparator(',');
    TNumberText M;
    M.SetValue(1234.5);
    EXPECT_EQ(M.Text(), "1234.50");
    EXPECT_DOUBLE_EQ(M.Value(), 1234.5);
}

// Whatever bytes are offered, the model never crashes, stores only what its grammar accepts
// and keeps its text otherwise.
TEST(Grammar, ArbitraryBytesNeverLeaveAnInvalidText)
{
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may map the numbers differently in another one.
    std::mt19937 Rng(12345);
    // Mixes number characters with strangers. The bytes \xC4 and \xFF are negative where char is
    // signed, which catches code that uses a char as an index or passes it unconverted to a
    // character test.
    const std::string Alphabet = "0123456789+-.,eE $%&ABCDEFabcxyz\t\x01\xC4\xFF";
    std::uniform_int_distribution<std::size_t> Pick(0, Alphabet.size() - 1);
    std::uniform_int_distribution<int> Len(0, 12);
    // Relies on itExp being the first and itDynamic the last enumerator with no gaps between; a
    // format added outside these ends would not be drawn.
    std::uniform_int_distribution<int> Fmt(itExp, itDynamic);
    std::uniform_int_distribution<int> Sep(dsSystem, dsBoth);
    for (int Round = 0; Round < 20000; ++Round) {
        TNumberText M;
        M.SetInputFormat(static_cast<TInFormat>(Fmt(Rng)));
        M.SetDecPlaceSep(static_cast<TDecPSep>(Sep(Rng)));
        std::string S;
        // The length is drawn once, in the initializer; 0 gives the empty text.
        for (int I = Len(Rng); I > 0; --I)
            S += Alphabet[Pick(Rng)];
        const std::string Before = M.Text();
        const bool Accepted = M.SetText(S);
        EXPECT_EQ(M.Text(), Accepted ? S : Before);
        // The empty text needs its own term: the grammar refuses it, yet SetText takes it to clear
        // the model.
        EXPECT_EQ(Accepted, S.empty() || M.IsValidText(S)) << S;
        const double V = M.Value();
        // Written as two comparisons that must hold, so a NaN fails here as well.
        EXPECT_TRUE(V >= -MaxNumIOMagnitude && V <= MaxNumIOMagnitude) << S;
    }
}

TEST(Grammar, MegabyteTextsAreHandled)
{
    TNumberText M;
    M.SetInputFormat(itExp);
    // 1 << 20 is 1048576 digits, far beyond a double, so the value stops at 1.7E308.
    const std::string Digits(1 << 20, '7');
    EXPECT_TRUE(M.SetText(Digits));
    EXPECT_DOUBLE_EQ(M.Value(), 1.7E308);
    // The same digits as an exponent would overflow an integer that simply added them up; the text
    // has to be refused as above 4200.
    EXPECT_FALSE(M.SetText("1E" + Digits));
    // The 1 stands at decimal place 1048577, so the number is 10 to the power 4200 - 1048577 =
    // -1044377, which reads as 0.
    EXPECT_TRUE(M.SetText("0." + std::string(1 << 20, '0') + "1E+4200"));
    EXPECT_DOUBLE_EQ(M.Value(), 0);
}

} // namespace
