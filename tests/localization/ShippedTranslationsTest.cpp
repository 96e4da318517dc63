// The translation files we ship: complete for every key the program asks, and well-formed.

#include "common/StrUtils.h"
#include "localization/Lexicor2000.h"
#include "tests/localization/TableStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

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
                                           "mmtoggle"};

const std::set<std::string> Explanations = {"mmpointsonly", "mmaxes",  "mm1stpc",
                                            "mm2ndpc",      "mm3rdpc", "mmtoggle"};

std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

class ShippedFile : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        Bytes = ReadFile(fs::path(MONDEL_TRANSLATIONS_DIR) / GetParam());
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
    const std::set<std::string> Keys(Listed.begin(), Listed.end());
    EXPECT_EQ(Keys, ProgramKeys);
    EXPECT_EQ(L.Keys().size(), ProgramKeys.size()) << "a key is listed twice";
    for (const std::string_view Text : L.Texts()) {
        EXPECT_FALSE(TrimBlanks(Text).empty());
        EXPECT_EQ(Text.find("<%"), std::string::npos) << Text;
        EXPECT_EQ(Text.find("  "), std::string::npos) << "a line break inside: " << Text;
    }
}

TEST_P(ShippedFile, IsWindows1252WithCrLfLines)
{
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        const auto B = static_cast<unsigned char>(Bytes[I]);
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

TEST_P(ShippedFile, ExplanationsFitTheMemoAndAddressesArePlaceholders)
{
    // The memo shows about four lines of some ninety characters.
    for (const std::string& Key : Explanations)
        EXPECT_LE(L.Translate(Key).size(), 300u) << Key;
    EXPECT_TRUE(L.Translate("HomePageURL").starts_with("https://www.example.org/"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFile, testing::Values("Mondel.itl", "de/Mondel.itl"),
                         [](const auto& Info) {
                             return std::string(Info.param[0] == 'd' ? "German" : "English");
                         });

TEST(ShippedLanguages, TheGermanFileSelectsTheGermanAboutBox)
{
    const auto Language = [](const char* File) {
        TLexicor2000 L("");
        std::ifstream In(fs::path(MONDEL_TRANSLATIONS_DIR) / File, std::ios::binary);
        L.LoadFromStream(In);
        return AsciiLowerCase(L.Translate("$dlglanguage$"));
    };
    EXPECT_EQ(Language("de/Mondel.itl"), "lggerman");
    EXPECT_NE(Language("Mondel.itl"), "lggerman");
}

TEST(ShippedLanguages, EnglishFileLiesBesideTheBuiltProgram)
{
    EXPECT_EQ(ReadFile(MONDEL_ITL_BESIDE_PROGRAM),
              ReadFile(fs::path(MONDEL_TRANSLATIONS_DIR) / "Mondel.itl"));
}

} // namespace
