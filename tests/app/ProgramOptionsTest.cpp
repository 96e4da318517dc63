// The command line: the program's options are taken out, everything else goes on unchanged.

#include "app/ProgramOptions.h"

#include "app/BuildInfo.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(ProgramOptions, OtherArgumentsGoOnUnchangedAndInOrder)
{
    // "--languages=fr" begins like a known option but is not one, so it is passed on, as is the
    // empty argument. The program's own options stand among the others to show that taking them
    // out keeps the order of the rest.
    const Args Given = {"/serverhandle=1A2B", "--language=de",  "chapter 3", "--unknown",
                        "-platform",          "--languages=fr", "",          "--host"};
    const TParsedCommandLine Parsed = ParseCommandLine(Given);
    ASSERT_EQ(Parsed.Error, "");
    EXPECT_EQ(Parsed.Options.Parameters, (Args{"/serverhandle=1A2B", "chapter 3", "--unknown",
                                               "-platform", "--languages=fr", ""}));
    EXPECT_EQ(Parsed.Options.Language, "de");
    EXPECT_TRUE(Parsed.Options.Host);
    EXPECT_FALSE(Parsed.Options.Help || Parsed.Options.Version ||
                 Parsed.Options.WriteTranslationTemplate);
}

TEST(ProgramOptions, EachSwitchSetsItsOwnFlag)
{
    // Returns all four flags in a fixed order, so each comparison also shows that the other three
    // stayed off.
    const auto Flags = [](const std::string& Argument) {
        const TProgramOptions O = ParseCommandLine({Argument}).Options;
        return std::vector<bool>{O.Help, O.Version, O.Host, O.WriteTranslationTemplate};
    };
    EXPECT_EQ(Flags("--help"), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Flags("--version"), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Flags("--host"), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Flags("--write-translation-template"),
              (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(ParseCommandLine({}).Options.Parameters, Args{});
}

TEST(ProgramOptions, SeedAndPictureDirectoryTakeTheirValues)
{
    // 4294967295 is the largest value 32 bits can hold. The directory keeps its space, slash and
    // non-ASCII letters unchanged.
    const TProgramOptions O =
        ParseCommandLine({"--seed=4294967295", "--render-stages=Blätter/Woche 3"}).Options;
    EXPECT_EQ(O.Seed, 4294967295u);
    EXPECT_EQ(O.RenderStagesDir, "Blätter/Woche 3");
    EXPECT_EQ(ParseCommandLine({"--seed=0"}).Options.Seed, 0u);
    // Without the option the directory has no value at all, which differs from an empty one.
    EXPECT_FALSE(ParseCommandLine({}).Options.Seed || ParseCommandLine({}).Options.RenderStagesDir);
}

TEST(ProgramOptions, MisusedOptionsAreNamed)
{
    // A missing value and an empty one get the same message, while a switch rejects even an empty
    // value, as in "--host=". A bad value is quoted back as typed. For the seed, 4294967296 is one
    // past the limit, and "42x" shows that digits followed by other text are not cut short to 42.
    const struct {
        const char* Argument;
        const char* Error;
    } Cases[] = {
        {"--language", "--language needs a value: --language=CODE"},
        {"--language=", "--language needs a value: --language=CODE"},
        {"--language=../de", "--language wants a language code such as de or pt_BR, not \"../de\""},
        {"--language=de_DE.UTF-8", "--language wants a language code such as de or pt_BR, not "
                                   "\"de_DE.UTF-8\""},
        {"--help=yes", "--help takes no value"},
        {"--host=", "--host takes no value"},
        {"--seed=", "--seed needs a value: --seed=N"},
        {"--seed=-1", "--seed wants a whole number from 0 to 4294967295, not \"-1\""},
        {"--seed=4294967296", "--seed wants a whole number from 0 to 4294967295, not "
                              "\"4294967296\""},
        {"--seed=42x", "--seed wants a whole number from 0 to 4294967295, not \"42x\""},
        {"--render-stages", "--render-stages needs a value: --render-stages=DIR"},
    };
    // The ordinary argument in front shows that parsing goes on past it to the faulty option.
    for (const auto& Case : Cases)
        EXPECT_EQ(ParseCommandLine({"chapter", Case.Argument}).Error, Case.Error) << Case.Argument;
}

TEST(ProgramOptions, UsageListsEveryOptionAndVersionNamesTheBuild)
{
    const std::string Usage = UsageText();
    EXPECT_TRUE(Usage.starts_with("Usage: mondel [OPTION]... [PARAMETER]...\n"));
    // The leading spaces and the trailing one tie each match to an entry of the option list, so a
    // mention inside a sentence or a longer option name does not count.
    for (const char* Option :
         {"  --help ", "  --version ", "  --language=CODE ", "  --host ",
          "  --write-translation-template ", "  --seed=N ", "  --render-stages=DIR "})
        EXPECT_NE(Usage.find(Option), std::string::npos) << Option;
    std::size_t Start = 0;
    // Walks the text from newline to newline; End - Start leaves the newline out, so each such
    // line may have 79 characters at most, which fits a terminal of 80 columns.
    for (std::size_t End; (End = Usage.find('\n', Start)) != std::string::npos; Start = End + 1)
        EXPECT_LE(End - Start, 79u) << Usage.substr(Start, End - Start);
    // The version is joined to the name as adjacent string literals, so MONDEL_VERSION must itself
    // be a quoted literal.
    EXPECT_EQ(VersionText(), "Mondel " MONDEL_VERSION);
}

} // namespace
