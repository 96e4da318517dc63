// Which translation the program loads: --language, then the file beside the program, then the
// desktop's languages, then English; looked for in the user's, the prefix's and the system's
// data folders.

#include "app/LanguageChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

using Codes = std::vector<std::string>;
using Variables = std::map<std::string, std::string>;

// The returned lambda owns the map, so the pointers it hands out stay valid as long as that copy
// of the lambda lives. A name missing from the map gives null, as getenv does, while a variable
// set to "" gives an empty string. The tests need that difference.
TEnvironment EnvironmentOf(Variables Values)
{
    return [Values = std::move(Values)](const char* Name) -> const char* {
        const auto It = Values.find(Name);
        return It == Values.end() ? nullptr : It->second.c_str();
    };
}

TEST(LanguageChoice, LanguageCodesHaveTheShapeOfAFolderName)
{
    // Two or three small letters, alone or followed by an underscore and either two capitals or
    // three digits.
    for (const char* Good : {"de", "ast", "pt_BR", "es_419"})
        EXPECT_TRUE(IsLanguageCode(Good)) << Good;
    // The code becomes a folder name in the search path, so "../de" and "de/x" must fail or the
    // lookup could leave the translations folder. An encoding suffix fails here too;
    // DesktopLanguages has to strip it first.
    for (const char* Bad : {"", "d", "deut", "de_", "de_D", "de_DEU", "de-DE", "de_41", "../de",
                            "de/x", "d1", "de_DE.UTF-8", "C"})
        EXPECT_FALSE(IsLanguageCode(Bad)) << Bad;
}

TEST(LanguageChoice, DesktopLanguagesFollowTheLocaleVariables)
{
    // A code with a region is followed by its bare language: "fr:de_AT" with LANG es_ES.UTF-8
    // gives fr, de_AT, de, es_ES, es. A filled LC_ALL hides LANG, but an empty one passes the
    // choice on to LC_MESSAGES. C and POSIX mean English, and malformed entries such as "x/y" are
    // dropped without ending the list.
    const struct {
        Variables Environment;
        Codes Expected;
    } Cases[] = {
        {{}, {}},
        {{{"LANGUAGE", "fr:de_AT"}, {"LANG", "es_ES.UTF-8"}}, {"fr", "de_AT", "de", "es_ES", "es"}},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {"en"}},
        {{{"LC_ALL", "C.UTF-8"}}, {"en"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE@euro"}, {"LANG", "fr_FR"}}, {"de_DE", "de"}},
        {{{"LANGUAGE", ":x/y:pt_BR"}, {"LANG", "POSIX"}}, {"pt_BR", "pt", "en"}},
        {{{"LANG", "../../etc"}}, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(DesktopLanguages(EnvironmentOf(Case.Environment)), Case.Expected);
}

class LanguageFolders : public testing::Test {
protected:
    void SetUp() override
    {
        Root = fs::temp_directory_path() /
               ("mondel-languages-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name.
        fs::remove_all(Root);
        // The bin folder must exist before the first Put, because "prefix/bin/../share" is
        // resolved through it.
        fs::create_directories(Root / "prefix/bin");
        // German lies in both the prefix and the user folder, so it shows which is searched first.
        // The other languages lie in one place each, so their path tells which folder was reached.
        Put("prefix/bin/../share", "en");
        Put("prefix/bin/../share", "de");
        Put("user", "fr");
        Put("user", "de");
        Put("system", "es");
    }
    void TearDown() override { fs::remove_all(Root); }

    // DIR/mondel/translations/CODE/mondel.itl, holding its own path.
    void Put(const std::string& Dir, const std::string& Code)
    {
        const fs::path File = Root / Dir / "mondel/translations" / Code / "mondel.itl";
        fs::create_directories(File.parent_path());
        std::ofstream(File) << File.string();
    }
    // The ".." is kept as written, since the tests compare this path with the chosen one without
    // normalising either.
    std::string Path(const std::string& Dir, const std::string& Code) const
    {
        return (Root / Dir / "mondel/translations" / Code / "mondel.itl").string();
    }

    TLanguageChoice Choose(std::optional<std::string> Language, Variables Environment = {})
    {
        // emplace leaves an existing entry alone, so a test can pass its own XDG values; otherwise
        // the lookup is pointed at the folders made in SetUp.
        Environment.emplace("XDG_DATA_HOME", (Root / "user").string());
        Environment.emplace("XDG_DATA_DIRS", (Root / "system").string());
        return ChooseTranslation({Exe(), std::move(Language), EnvironmentOf(Environment)});
    }
    std::string Exe() const { return (Root / "prefix/bin/mondel").string(); }

    fs::path Root;
};

TEST_F(LanguageFolders, TheLanguageAskedForWinsAndAnUnknownOneGivesEnglish)
{
    EXPECT_EQ(Choose("fr", {{"LANGUAGE", "de"}}).File, Path("user", "fr"));
    // There is no es_MX folder, so the bare language es is tried.
    EXPECT_EQ(Choose("es_MX").File, Path("system", "es"));
    // An unknown request goes straight to English: the desktop's German is available here but must
    // not be taken.
    const TLanguageChoice Unknown = Choose("xx", {{"LANGUAGE", "de"}});
    EXPECT_EQ(Unknown.File, Path("prefix/bin/../share", "en"));
    EXPECT_EQ(Unknown.Note, "no translation for \"xx\"; showing English");
    EXPECT_EQ(Choose("fr").Note, "");
}

TEST_F(LanguageFolders, TheUsersFolderComesBeforeThePrefixAndTheSystem)
{
    EXPECT_EQ(Choose(std::nullopt, {{"LANG", "de_DE.UTF-8"}}).File, Path("user", "de"));
    // Italian is found nowhere, so the next language in the list is used instead of English.
    EXPECT_EQ(Choose(std::nullopt, {{"LANGUAGE", "it:es"}}).File, Path("system", "es"));
    EXPECT_EQ(Choose(std::nullopt, {{"LC_ALL", "C"}}).File, Path("prefix/bin/../share", "en"));
    EXPECT_EQ(Choose(std::nullopt).File, Path("prefix/bin/../share", "en"));
}

TEST_F(LanguageFolders, AFileBesideTheProgramWinsOverTheDesktopOnly)
{
    // Only the name of the executable counts; no such program exists in the folder.
    std::ofstream(Exe() + ".itl") << "portable";
    EXPECT_EQ(Choose(std::nullopt, {{"LANGUAGE", "de"}}).File, Exe() + ".itl");
    EXPECT_EQ(Choose("fr").File, Path("user", "fr"));
}

TEST_F(LanguageFolders, RelativeDataFoldersAreIgnoredAndNothingFoundLeavesNoFile)
{
    const fs::path Current = fs::current_path();
    // From Root, the relative names "user" and "system" would lead to real folders holding fr and
    // es. An empty result therefore shows that they were skipped, not merely that they were
    // missing.
    fs::current_path(Root);
    const TLanguageChoice Choice = ChooseTranslation({"/nowhere/bin/mondel", std::nullopt,
                                                      EnvironmentOf({{"XDG_DATA_HOME", "user"},
                                                                     {"XDG_DATA_DIRS", "system:"},
                                                                     {"HOME", "/nowhere"},
                                                                     {"LANGUAGE", "fr:es"}})});
    // The working directory belongs to the whole process, so it is put back before TearDown
    // deletes Root.
    fs::current_path(Current);
    EXPECT_EQ(Choice.File, "");
}

} // namespace
