#pragma once
// Which translation file the program loads, by the desktop's rules: the language asked for on
// the command line; otherwise the file beside the executable (a portable copy carries its own);
// otherwise the first language of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that has a file
// DATA/mondel/translations/CODE/mondel.itl in the user's data directory, the install prefix's
// or the system's; otherwise English.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads an environment variable; nullptr when it is not set.
using TEnvironment = std::function<const char*(const char* Name)>;

struct TLanguageRequest {
    // The executable's full path: the portable file lies beside it, the prefix above it.
    std::string ExePath;
    // What --language named, if anything.
    std::optional<std::string> Language;
    TEnvironment Environment;
};

struct TLanguageChoice {
    // The file to load; empty when there is none at all (the texts then show their keys).
    std::string File;
    // Set when the language asked for has no translation, for the user to read.
    std::string Note;
};

TLanguageChoice ChooseTranslation(const TLanguageRequest& Request);

// The languages the environment asks for, best first: the list in LANGUAGE, then the locale of
// the first of LC_ALL, LC_MESSAGES and LANG that is set. Each locale such as de_AT.UTF-8 gives
// de_AT and then de; C and POSIX give en.
std::vector<std::string> DesktopLanguages(const TEnvironment& Environment);

// Two or three letters, optionally "_" and a territory of two letters or three digits (de,
// pt_BR, es_419): the shape of a language folder's name, so a code never leads out of it.
bool IsLanguageCode(const std::string& Code);
