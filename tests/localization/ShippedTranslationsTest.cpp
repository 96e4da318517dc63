// The translation files we ship: complete for every key the program asks, and well-formed.

#include "common/StrUtils.h"
#include "localization/Lexicor2000.h"
#include "tests/localization/TableStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written in lower case because the loader lowers the keys it reads. A key added to or dropped
// from the shipped files must be changed here too, as the sets are compared for equality.
const std::set<std::string> ProgramKeys = {"principal components",
                                           "exit",
                                           "next",
                                           "reset",
                                           "about",
                                           "compare",
                                           "zoom",
                                           "ok",
                                           "homepage",
                                           "homepageurl",
                                           "$dlglanguage$",
                                           "mmpointsonly",
                                           "mmaxes",
                                           "mm1stpc",
                                           "mm2ndpc",
                                           "mm3rdpc",
                                           "mmtoggle",
                                           "mmvariancelegend",
                                           "$decimalseparator$"};

// The placeholders a text may use: the shares of the spread (explanations with principal
// axes), the axis and its share (the legend line); no other text has any.
const std::map<std::string, std::set<std::string>, std::less<>> Placeholders = {
    {"mm1stpc", {"<%1%>", "<%2%>", "<%3%>"}},
    {"mm2ndpc", {"<%1%>", "<%2%>", "<%3%>"}},
    {"mm3rdpc", {"<%1%>", "<%2%>", "<%3%>"}},
    {"mmtoggle", {"<%1%>", "<%2%>", "<%3%>"}},
    {"mmvariancelegend", {"<%1%>", "<%2%>"}}};

// Repeated placeholders collapse in the set, so a text may use one twice, and their order is free
// to differ between languages.
std::set<std::string> PlaceholdersIn(std::string_view Text)
{
    std::set<std::string> Found;
    // The length runs up to and including "%>". In "<%1%>" the opening is at 0 and "%>" at 3, so 3
    // + 2 - 0 = 5 characters are taken.
    for (std::size_t At = Text.find("<%"); At != std::string::npos; At = Text.find("<%", At + 2))
        Found.emplace(Text.substr(At, Text.find("%>", At) + 2 - At));
    return Found;
}

// The keys whose texts are held to the memo's length limit below. Each must also be in
// ProgramKeys.
const std::set<std::string> Explanations = {"mmpointsonly", "mmaxes",  "mm1stpc",
                                            "mm2ndpc",      "mm3rdpc", "mmtoggle"};

// Binary mode keeps CR LF as it is on disk, which the line-end checks depend on. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// The parameter is a path relative to the translations folder. Bytes keeps the raw file for checks
// on its encoding, and L holds the table parsed from the same bytes.
class ShippedFile : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        Bytes = ReadFile(fs::path(MONDEL_TRANSLATIONS_DIR) / GetParam());
        // A fatal failure in SetUp keeps the test body from running, so a missing file is reported
        // once here and not as a run of follow-up errors.
        ASSERT_FALSE(Bytes.empty());
        std::istringstream In(Bytes);
        L.LoadFromStream(In);
    }
    std::string Bytes;
    TLexicor2000 L{""};
};

TEST_P(ShippedFile, HoldsEveryKeyOnceAndNothingElse)
{
    const std::vector<std::string> Listed = Strings(L.Keys());
    // The set shows missing and unknown keys but hides repeats. Comparing the size of the full
    // list afterwards brings those out.
    const std::set<std::string> Keys(Listed.begin(), Listed.end());
    EXPECT_EQ(Keys, ProgramKeys);
    EXPECT_EQ(L.Keys().size(), ProgramKeys.size()) << "a key is listed twice";
    for (std::size_t I = 0; I < L.Texts().size(); ++I) {
        const std::string_view Text = L.Texts()[I];
        EXPECT_FALSE(TrimBlanks(Text).empty());
        // A key without an entry must have no placeholders at all, so a stray one fails as surely
        // as a missing one.
        const auto Expected = Placeholders.find(L.Keys()[I]);
        EXPECT_EQ(PlaceholdersIn(Text),
                  Expected == Placeholders.end() ? std::set<std::string>{} : Expected->second)
            << Text;
        // The loader turns CR LF inside an entry into two blanks, so a double blank betrays a
        // wrapped line. Two blanks typed on purpose fail as well.
        EXPECT_EQ(Text.find("  "), std::string::npos) << "a line break inside: " << Text;
    }
}

TEST_P(ShippedFile, IsWindows1252WithCrLfLines)
{
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the comparison with
        // 0x20, so every accented letter would be rejected.
        const auto B = static_cast<unsigned char>(Bytes[I]);
        // CR and LF are accepted only as a pair, each checking its neighbour. Other control
        // characters, tabs included, fall to the last branch and fail, as do the five byte values
        // that Windows-1252 leaves unassigned.
        if (B == '\n')
            EXPECT_TRUE(I > 0 && Bytes[I - 1] == '\r') << "bare LF at " << I;
        else if (B == '\r')
            EXPECT_TRUE(I + 1 < Bytes.size() && Bytes[I + 1] == '\n') << "bare CR at " << I;
        else
            EXPECT_TRUE(B >= 0x20 && B != 0x7F && B != 0x81 && B != 0x8D && B != 0x8F &&
                        B != 0x90 && B != 0x9D && B != 0xC3)
                << "byte " << int(B) << " at " << I << " (0xC3 would mean UTF-8)";
    }
    EXPECT_TRUE(Bytes.ends_with("\r\n"));
}

// Lengths are measured after the shares are filled in, each "<%1%>" becoming the four characters
// "99.9". The texts have one byte per character, so size() counts characters.
TEST_P(ShippedFile, ExplanationsFitTheMemoAndAddressesArePlaceholders)
{
    // The memo shows about four lines of some ninety characters, shares of the spread included.
    for (const std::string& Key : Explanations)
        EXPECT_LE(L.Translate(Key, {"99.9", "99.9", "99.9"}).size(), 340u) << Key;
    // The key is asked in mixed case though the table holds it in lower case; lookup ignores the
    // case of ASCII letters.
    EXPECT_TRUE(L.Translate("HomePageURL").starts_with("https://www.example.org/"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFile,
                         testing::Values("Mondel.itl", "de/Mondel.itl", "fr/Mondel.itl",
                                         "es/Mondel.itl"),
                         [](const auto& Info) {
                             // googletest allows no slash in a test name, so "de/Mondel.itl" is
                             // shortened to "de". The file at the top has no folder and is named
                             // "en".
                             const std::string File = Info.param;
                             return File.find('/') == std::string::npos ? std::string("en")
                                                                        : File.substr(0, 2);
                         });

// Every language folder, including one added later and not yet listed anywhere else.
std::vector<fs::path> EveryShippedFile()
{
    // The English file must stay first, since callers take it with front(). The order of the
    // folders after it is unspecified.
    std::vector<fs::path> Files = {fs::path(MONDEL_TRANSLATIONS_DIR) / "Mondel.itl"};
    for (const auto& Entry : fs::directory_iterator(MONDEL_TRANSLATIONS_DIR))
        if (Entry.is_directory())
            Files.push_back(Entry.path() / "Mondel.itl");
    return Files;
}

// Returns a set, so order and repeats are lost. Only which keys exist is compared.
std::set<std::string> KeysOf(const fs::path& File)
{
    TLexicor2000 L("");
    std::ifstream In(File, std::ios::binary);
    L.LoadFromStream(In);
    const std::vector<std::string> Listed = Strings(L.Keys());
    return {Listed.begin(), Listed.end()};
}

TEST(ShippedLanguages, EveryFileHoldsTheKeysOfTheEnglishOne)
{
    const std::vector<fs::path> Files = EveryShippedFile();
    // Guards against passing on a nearly empty folder, where there would be little to compare.
    EXPECT_GE(Files.size(), 4u);
    const std::set<std::string> English = KeysOf(Files.front());
    for (const fs::path& File : Files)
        EXPECT_EQ(KeysOf(File), English) << File;
}

TEST(ShippedLanguages, TheGermanFileSelectsTheGermanAboutBox)
{
    // Loads a translator of its own for each file, and lowers the answer so that the letter case
    // used in the file does not matter.
    const auto Language = [](const char* File) {
        TLexicor2000 L("");
        std::ifstream In(fs::path(MONDEL_TRANSLATIONS_DIR) / File, std::ios::binary);
        L.LoadFromStream(In);
        return AsciiLowerCase(L.Translate("$dlglanguage$"));
    };
    EXPECT_EQ(Language("de/Mondel.itl"), "lggerman");
    EXPECT_NE(Language("Mondel.itl"), "lggerman");
}

// The built program chooses its language as the installed one does: from share/ beside its
// folder, with nothing beside itself that would win over the desktop's language.
TEST(ShippedLanguages, EveryLanguageLiesWhereTheBuiltProgramLooks)
{
    for (const fs::path& File : EveryShippedFile()) {
        // The English file lies at the top of the source folder but under "en" in the build. The
        // others keep their folder, so "de/Mondel.itl" is looked for under "de".
        const fs::path Folder = File.parent_path() == fs::path(MONDEL_TRANSLATIONS_DIR)
                                    ? fs::path("en")
                                    : File.parent_path().filename();
        // Compares whole contents, so a stale copy in the build folder fails and not just an
        // absent one.
        EXPECT_EQ(ReadFile(fs::path(MONDEL_BUILD_TRANSLATIONS) / Folder / MONDEL_ITL_NAME),
                  ReadFile(File))
            << Folder;
    }
    EXPECT_FALSE(fs::exists(MONDEL_ITL_BESIDE_PROGRAM));
}

} // namespace
