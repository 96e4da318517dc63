/*
 * Finds the translation file to load by combining a list of data directories with a list of
 * language codes. ChooseTranslation builds the directories, takes the codes from the request or
 * from the environment, and searches for the first existing file, with English as the last resort.
 * Codes become part of a path, so AddLocale lets through only those that IsLanguageCode accepts.
 * Nothing is opened here; the files are only tested for existence.
 */
#include "app/LanguageChoice.h"

#include "app/BuildInfo.h"
#include "hostlink/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string EnglishCode = "en";

bool IsRegularFile(const std::string& Path)
{
    // With an error code the test does not throw on a file system error, so a path that cannot be
    // examined counts as having no file.
    std::error_code Error;
    return fs::is_regular_file(Path, Error);
}

// An unset variable, an empty one and a missing Environment function all give an empty string, so
// the callers treat them alike.
std::string Variable(const TEnvironment& Environment, const char* Name)
{
    const char* Value = Environment ? Environment(Name) : nullptr;
    return Value ? Value : "";
}

// Empty parts are kept: "a::b" gives "a", "" and "b", and an empty text gives one empty part. The
// callers' checks for absolute paths and language codes drop them.
std::vector<std::string> Split(const std::string& Text, char Separator)
{
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find(Separator, Start)) != std::string::npos; Start = End + 1)
        Parts.push_back(Text.substr(Start, End - Start));
    Parts.push_back(Text.substr(Start));
    return Parts;
}

bool IsLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Does no range check: From + Count must not exceed the length of Text.
bool AllOf(const std::string& Text, std::size_t From, std::size_t Count, bool (*Test)(char))
{
    const auto Begin = Text.begin() + static_cast<std::ptrdiff_t>(From);
    return std::all_of(Begin, Begin + static_cast<std::ptrdiff_t>(Count), Test);
}

// de_AT.UTF-8@euro gives de_AT and de; a value of another shape gives nothing.
void AddLocale(std::vector<std::string>& Codes, std::string Locale)
{
    if (Locale == "C" || Locale.starts_with("C.") || Locale == "POSIX") {
        Codes.push_back(EnglishCode);
        return;
    }
    // When neither mark occurs, the position is npos and substr keeps the whole text.
    Locale = Locale.substr(0, Locale.find_first_of(".@"));
    if (!IsLanguageCode(Locale))
        return;
    Codes.push_back(Locale);
    if (const std::size_t Cut = Locale.find('_'); Cut != std::string::npos)
        Codes.push_back(Locale.substr(0, Cut));
}

void AddAbsolute(std::vector<std::string>& Roots, const std::string& Dir)
{
    // A relative directory would depend on where the program was started, so it is left out, as is
    // an empty one.
    if (fs::path(Dir).is_absolute())
        Roots.push_back(Dir);
}

// The data directories, most personal first: the user's, the install prefix's (found from the
// executable, so an installed tree can be moved), the system's.
std::vector<std::string> DataRoots(const TLanguageRequest& Request)
{
    std::vector<std::string> Roots;
    // HOME counts only when XDG_DATA_HOME is unset or empty. A relative XDG_DATA_HOME adds no
    // directory and does not bring HOME into play.
    if (const std::string Home = Variable(Request.Environment, "XDG_DATA_HOME"); !Home.empty())
        AddAbsolute(Roots, Home);
    else if (const std::string User = Variable(Request.Environment, "HOME"); !User.empty())
        AddAbsolute(Roots, User + "/.local/share");
    Roots.push_back(
        (fs::path(Request.ExePath).parent_path() / MONDEL_DATADIR_FROM_BINDIR).string());
    std::string System = Variable(Request.Environment, "XDG_DATA_DIRS");
    if (System.empty())
        System = "/usr/local/share:/usr/share";
    for (const std::string& Dir : Split(System, ':'))
        AddAbsolute(Roots, Dir);
    return Roots;
}

// The first language of Codes that has a file in one of the roots; empty when none has.
std::string FindTranslation(const std::vector<std::string>& Roots,
                            const std::vector<std::string>& Codes)
{
    // Language goes before directory: with the codes de_AT and de, a de_AT file in the last root
    // wins over a de file in the first.
    for (const std::string& Code : Codes)
        for (const std::string& Root : Roots) {
            const std::string File = Root + "/mondel/translations/" + Code + "/" MONDEL_ITL_NAME;
            if (IsRegularFile(File))
                return File;
        }
    return {};
}

} // namespace

bool IsLanguageCode(const std::string& Code)
{
    // Without an underscore find gives npos, which min turns into the length, so Cut is the length
    // of the language part in both cases.
    const std::size_t Cut = std::min(Code.find('_'), Code.size());
    if (Cut < 2 || Cut > 3 || !AllOf(Code, 0, Cut, IsLetter))
        return false;
    // For "es_419" Cut is 2 and Territory 6 - 3 = 3. For "de" the inner min keeps the unsigned
    // subtraction from wrapping and gives 0. "de_" also gives 0, but Cut is not its length, so it
    // is refused.
    const std::size_t Territory = Code.size() - std::min(Cut + 1, Code.size());
    return Cut == Code.size() || (Territory == 2 && AllOf(Code, Cut + 1, 2, IsLetter)) ||
           (Territory == 3 && AllOf(Code, Cut + 1, 3, IsDigit));
}

std::vector<std::string> DesktopLanguages(const TEnvironment& Environment)
{
    std::vector<std::string> Codes;
    if (const std::string List = Variable(Environment, "LANGUAGE"); !List.empty())
        for (const std::string& Entry : Split(List, ':'))
            AddLocale(Codes, Entry);
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string Locale = Variable(Environment, Name); !Locale.empty()) {
            AddLocale(Codes, Locale);
            // The first variable that is set settles the matter, even if its value yields no code.
            break;
        }
    }
    return Codes;
}

TLanguageChoice ChooseTranslation(const TLanguageRequest& Request)
{
    const std::vector<std::string> Roots = DataRoots(Request);
    TLanguageChoice Choice;
    // A language asked for explicitly bypasses both the file beside the executable and the
    // desktop's languages. If de_AT is asked for and only de exists, de is used without a note.
    if (Request.Language) {
        std::vector<std::string> Asked;
        AddLocale(Asked, *Request.Language);
        Choice.File = FindTranslation(Roots, Asked);
        if (Choice.File.empty())
            Choice.Note = "no translation for \"" + *Request.Language + "\"; showing English";
    } else if (const std::string Beside = ItlFileName(Request.ExePath); IsRegularFile(Beside)) {
        Choice.File = Beside;
    } else {
        Choice.File = FindTranslation(Roots, DesktopLanguages(Request.Environment));
    }
    // Also reached after a failed request, so Note may be set while File names the English
    // translation. File stays empty if that is not found either.
    if (Choice.File.empty())
        Choice.File = FindTranslation(Roots, {EnglishCode});
    return Choice;
}
