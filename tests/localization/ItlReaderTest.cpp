// How a file's bytes become keys and texts.

#include "localization/Lexicor2000.h"
#include "tests/localization/TableStrings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One input file and the table expected from it. Keys and Texts run in parallel, in file order.
struct TReadCase {
    const char* Name;
    // A std::string and not a char pointer, because one case has NUL bytes inside the file.
    std::string File;
    std::vector<std::string> Keys;
    std::vector<std::string> Texts;
    std::string AppName = "";
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const TReadCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class ItlReader : public testing::TestWithParam<TReadCase> {};

TEST_P(ItlReader, CutsKeysAndTexts)
{
    const TReadCase& C = GetParam();
    TLexicor2000 L(C.AppName);
    std::istringstream In(C.File);
    L.LoadFromStream(In);
    EXPECT_EQ(Strings(L.Keys()), C.Keys);
    EXPECT_EQ(Strings(L.Texts()), C.Texts);
}

using V = std::vector<std::string>;

// An entry's key runs from the first "[" to the first "]=", its text from there to "|$$". So " see
// [here\r\n[B]=2|$$" gives the key "here [b": the stray bracket opens it, and the line break folds
// to one blank. Real line breaks in a text become blanks before the two characters "\n" become CR
// LF; the other order would wipe out the breaks just made. That is why TwoLineExample ends in two
// blanks. The explicit length 11 in the last case keeps the literal from ending at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, ItlReader,
    testing::Values(
        TReadCase{"TwoLineExample", "[Exit]=Close|$$\r\n[MMAxes]=First line\\nsecond line.\r\n|$$",
                  V{"exit", "mmaxes"}, V{"Close", "First line\r\nsecond line.  "}},
        TReadCase{"Empty", "", V{}, V{}}, TReadCase{"NoTerminator", "[Exit]=Close\r\n", V{}, V{}},
        TReadCase{"LastEntryWithoutTerminatorIsLost", "[A]=1|$$[B]=2", V{"a"}, V{"1"}},
        TReadCase{"DuplicatesKept", "[Exit]=First|$$[EXIT]=Second|$$", V{"exit", "exit"},
                  V{"First", "Second"}},
        TReadCase{"KeyOverTwoLines", "[Main\r\n  Menu]=File|$$", V{"main menu"}, V{"File"}},
        TReadCase{"KeyTabsAndRunsFolded", "[\t A \t\tB  ]=x|$$", V{"a b "}, V{"x"}},
        TReadCase{"KeyTrailingBlankKept", "[Exit ]=Close|$$", V{"exit "}, V{"Close"}},
        TReadCase{"KeyOnlyAsciiLowered", "[\xC4Xy]=t|$$", V{"\xC4xy"}, V{"t"}},
        TReadCase{"DollarSignsInKey", "[$DlgLanguage$]=lggerman|$$", V{"$dlglanguage$"},
                  V{"lggerman"}},
        TReadCase{"FreeTextBetweenEntriesIgnored",
                  "[A]=1|$$\r\nnotes for translators\r\n\r\n[B]=2|$$", V{"a", "b"}, V{"1", "2"}},
        TReadCase{"BracketInFreeTextSpoilsNextKey", "[A]=1|$$ see [here\r\n[B]=2|$$",
                  V{"a", "here [b"}, V{"1", "2"}},
        TReadCase{"NoBracketKeyFromFirstByte", "Exit]=Close|$$", V{"exit"}, V{"Close"}},
        TReadCase{"NoAssignEmptyKeyTextFromSecondByte", "[Exit|$$", V{""}, V{"Exit"}},
        TReadCase{"AssignBeforeBracketEmptyKey", "a]=b[c|$$", V{""}, V{"b[c"}},
        TReadCase{"EmptyKeyAndText", "[]=|$$", V{""}, V{""}},
        TReadCase{"BareTerminator", "|$$", V{""}, V{""}},
        TReadCase{"TextLineBreaksBecomeSpaces", "[K]=a\r\nb\nc\rd\te|$$", V{"k"}, V{"a  b c d\te"}},
        TReadCase{"BackslashNIsLineBreak", "[K]=a\\nb|$$", V{"k"}, V{"a\r\nb"}},
        TReadCase{"BackslashCapitalNStays", "[K]=a\\Nb|$$", V{"k"}, V{"a\\Nb"}},
        TReadCase{"DoubleBackslashN", "[K]=a\\\\nb|$$", V{"k"}, V{"a\\\r\nb"}},
        TReadCase{"PlaceholdersStayInText", "[K]=<%1%> <%2%>|$$", V{"k"}, V{"<%1%> <%2%>"}},
        TReadCase{"AppNameAnyCase", "[K]=<%AppName%> and <%APPNAME%>|$$", V{"k"},
                  V{"Mondel and Mondel"}, "Mondel"},
        TReadCase{"EmptyAppNameVanishes", "[K]=Run <%appname%>!|$$", V{"k"}, V{"Run !"}},
        TReadCase{"AppNameNotReplacedTwice", "[K]=<%APPNAME%>|$$", V{"k"}, V{"<%appname%>"},
                  "<%appname%>"},
        TReadCase{"AssignInsideText", "[K]=a]=b|$$", V{"k"}, V{"a]=b"}},
        TReadCase{"NulBytesAreCharacters", std::string("[K\0]=a\0b|$$", 11),
                  V{std::string("k\0", 2)}, V{std::string("a\0b", 3)}}),
    [](const testing::TestParamInfo<TReadCase>& Info) { return std::string(Info.param.Name); });

TEST(ItlReaderReload, ReplacesTheTableButKeepsMissingEntries)
{
    TLexicor2000 L("");
    // Needed before Translate, since a missing key is recorded only while this is on. With no
    // table loaded yet, "Foo" is sure to be missing.
    L.SetAutoCreateItlFile(true);
    L.Translate("Foo");
    std::istringstream First("[A]=1|$$[B]=2|$$");
    L.LoadFromStream(First);
    std::istringstream Second("[C]=3|$$");
    L.LoadFromStream(Second);
    // Only the second file's entry is left: loading replaces the table and does not append to it.
    EXPECT_EQ(Strings(L.Keys()), (V{"c"}));
    EXPECT_EQ(Strings(L.Texts()), (V{"3"}));
    EXPECT_EQ(L.MissingEntries(), (V{"[Foo]=Foo|$$"}));
    // Otherwise freeing L would try to write a skeleton file.
    L.SetAutoCreateItlFile(false);
}

TEST(ItlReaderReload, ReadsFromTheStartWhateverThePosition)
{
    TLexicor2000 L("");
    std::istringstream In("[A]=1|$$[B]=2|$$");
    // The first entry takes bytes 0 to 7, so position 9 is the "B" of the second. Reading on from
    // there would yield the single key "b".
    In.seekg(9);
    L.LoadFromStream(In);
    EXPECT_EQ(Strings(L.Keys()), (V{"a", "b"}));
}

TEST(ItlFileName, NamedAfterTheExecutable)
{
    // Both kinds of slash end the folder part, and ".exe" is dropped in any letter case. Another
    // extension stays, so "mondel.x" becomes "mondel.x.itl". A path without a file name gives an
    // empty result and not a bare ".itl".
    EXPECT_EQ(ItlFileNameFor("C:\\Apps\\Mondel.exe"), "Mondel.itl");
    EXPECT_EQ(ItlFileNameFor("/opt/mondel/bin/Mondel.EXE"), "Mondel.itl");
    EXPECT_EQ(ItlFileNameFor("/usr/bin/mondel"), "mondel.itl");
    EXPECT_EQ(ItlFileNameFor("mondel.x"), "mondel.x.itl");
    EXPECT_EQ(ItlFileNameFor("/usr/bin/"), "");
    EXPECT_EQ(ItlFileNameFor(""), "");
}

} // namespace
