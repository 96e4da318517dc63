/*
 * Turns the command line into a TProgramOptions, driven by one table that both the parser and the
 * usage text walk. ParseCommandLine splits an argument at its first '=', looks the left part up in
 * the table and lets the row's Apply function store the value or return an error text. Arguments
 * that match no row are collected in order as parameters, so an unknown "--name" is not an error
 * here. The first error ends the parsing.
 */
#include "app/ProgramOptions.h"

#include "app/BuildInfo.h"
#include "app/LanguageChoice.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace {

// One option: its name, the name of its value in the usage text (empty when it takes none),
// its help text and what it does to the options. Apply returns an error text, empty when it
// took the value.
struct TOptionRow {
    std::string_view Name;
    std::string_view ValueName;
    std::string_view Help;
    std::string (*Apply)(TProgramOptions& Options, const std::string& Value);
};

// Instantiated once per flag, so a member pointer fits the table's plain function pointer. The
// value can be ignored because ParseCommandLine refuses one for rows with an empty ValueName.
template <bool TProgramOptions::*Flag>
std::string Switch(TProgramOptions& Options, const std::string&)
{
    Options.*Flag = true;
    return {};
}

std::string SetLanguage(TProgramOptions& Options, const std::string& Code)
{
    if (!IsLanguageCode(Code))
        return "--language wants a language code such as de or pt_BR, not \"" + Code + "\"";
    Options.Language = Code;
    return {};
}

std::string SetSeed(TProgramOptions& Options, const std::string& Text)
{
    std::uint32_t Seed = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Seed);
    // For an unsigned type from_chars accepts neither a sign nor leading blanks, and 4294967296
    // comes back as out of range. The test of End refuses trailing text: "42x" reads 42 but stops
    // before the x.
    if (Error != std::errc() || End != Text.data() + Text.size())
        return "--seed wants a whole number from 0 to 4294967295, not \"" + Text + "\"";
    Options.Seed = Seed;
    return {};
}

std::string SetRenderStagesDir(TProgramOptions& Options, const std::string& Dir)
{
    Options.RenderStagesDir = Dir;
    return {};
}

// The options in the order --help lists them; a new option is a row here and its field in
// TProgramOptions.
constexpr TOptionRow OptionTable[] = {
    {"--help", "", "show this help and exit", Switch<&TProgramOptions::Help>},
    {"--version", "", "show the version and exit", Switch<&TProgramOptions::Version>},
    {"--language", "CODE", "show the texts of this language: de, en, es, fr, ...", SetLanguage},
    {"--host", "",
     "work through the e-textbook viewer: announce the program to it and load the translation "
     "from it (the viewer's window is named by /serverhandle=TEXT)",
     Switch<&TProgramOptions::Host>},
    {"--write-translation-template", "",
     "at exit, write mondel.itl into the current directory: every text that had no "
     "translation, then every text loaded",
     Switch<&TProgramOptions::WriteTranslationTemplate>},
    {"--seed", "N",
     "draw the same cloud at every start and every return from the About box, from the seed N: "
     "mondel --seed=42 gives every student the same cloud",
     SetSeed},
    {"--render-stages", "DIR",
     "write the window at every stage into DIR/stage0.png ... stage5.png and stage5-axes.png "
     "(stage 5 after Compare), the explanation shown into DIR/stage0.txt ..., then exit; "
     "needs no display",
     SetRenderStagesDir},
};

const TOptionRow* FindOption(std::string_view Name)
{
    // The name must match a row in full, without abbreviations; nullptr tells the parser that the
    // argument is not an option of the program.
    const auto It = std::find_if(std::begin(OptionTable), std::end(OptionTable),
                                 [Name](const TOptionRow& Row) { return Row.Name == Name; });
    return It == std::end(OptionTable) ? nullptr : &*It;
}

// Text after a column of Indent characters, its words wrapped before column Width.
std::string Wrapped(std::string_view Text, std::size_t Indent, std::size_t Width)
{
    std::string Out;
    std::size_t Column = Indent;
    while (!Text.empty()) {
        // Without a further space find returns npos, which min turns into the length, so the last
        // word is the whole rest.
        const std::size_t End = std::min(Text.find(' '), Text.size());
        const std::string_view Word = Text.substr(0, End);
        // The 1 counts the space before the word: at column 70 with Width 79 a word of 8 letters
        // still fits, one of 9 moves to the next line. The first word of a line is never moved, so
        // a word longer than the room runs over the width.
        if (Column > Indent && Column + 1 + Word.size() > Width) {
            Out += '\n' + std::string(Indent, ' ');
            Column = Indent;
        } else if (Column > Indent) {
            Out += ' ';
            ++Column;
        }
        Out += Word;
        Column += Word.size();
        // Skips the word and its space; the clamp matters for the last word, where End + 1 would
        // pass the end of the view, which remove_prefix does not allow.
        Text.remove_prefix(std::min(End + 1, Text.size()));
    }
    return Out;
}

} // namespace

TParsedCommandLine ParseCommandLine(const std::vector<std::string>& Arguments)
{
    TParsedCommandLine Result;
    for (const std::string& Argument : Arguments) {
        const std::size_t Equals = Argument.find('=');
        // Without '=' Equals is npos and substr yields the whole argument as the name. Later '='
        // signs stay in the value: "--render-stages=a=b" names the directory a=b.
        const TOptionRow* Row = Argument.starts_with("--")
                                    ? FindOption(std::string_view(Argument).substr(0, Equals))
                                    : nullptr;
        if (!Row) {
            Result.Options.Parameters.push_back(Argument);
            continue;
        }
        const bool HasValue = Equals != std::string::npos;
        const std::string Value = HasValue ? Argument.substr(Equals + 1) : std::string();
        // A value must be attached with '=': "--seed" and "--seed=" both count as lacking one, and
        // "--help=" is refused because the '=' alone sets HasValue. When an option is repeated,
        // the last value wins.
        if (Row->ValueName.empty() && HasValue)
            Result.Error = std::string(Row->Name) + " takes no value";
        else if (!Row->ValueName.empty() && Value.empty())
            Result.Error = std::string(Row->Name) + " needs a value: " + std::string(Row->Name) +
                           "=" + std::string(Row->ValueName);
        else
            Result.Error = Row->Apply(Result.Options, Value);
        // Options applied before the error stay in Result, so a caller has to look at Error before
        // using them.
        if (!Result.Error.empty())
            return Result;
    }
    return Result;
}

std::string UsageText()
{
    constexpr std::size_t HelpColumn = 32, Width = 79;
    std::string Text = "Usage: mondel [OPTION]... [PARAMETER]...\n"
                       "A teaching simulation of principal component analysis.\n\nOptions:\n";
    for (const TOptionRow& Row : OptionTable) {
        std::string Left = "  " + std::string(Row.Name);
        if (!Row.ValueName.empty())
            Left += "=" + std::string(Row.ValueName);
        // Leaves at least two blanks before the help text: "  --seed=N" is padded from 10
        // characters to 32, and the 30 of "  --write-translation-template" just reach that column.
        // A longer name would push its own help to the right, and Wrapped then indents by that
        // wider column.
        Left.resize(std::max(Left.size() + 2, HelpColumn), ' ');
        Text += Left + Wrapped(Row.Help, Left.size(), Width) + "\n";
    }
    Text += "\n" +
            Wrapped("Every other argument goes unchanged to the program's parameter list, which a "
                    "viewer reads.",
                    0, Width) +
            "\n\n" +
            Wrapped("The language is the one --language names; otherwise that of mondel.itl "
                    "beside the program; otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES "
                    "and LANG that has a translation in share/mondel/translations; otherwise "
                    "English.",
                    0, Width) +
            "\n";
    return Text;
}

std::string VersionText()
{
    // The two texts are joined as adjacent literals, so MONDEL_VERSION has to expand to a string
    // literal.
    return "Mondel " MONDEL_VERSION;
}
