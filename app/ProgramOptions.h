#pragma once
// The program's own command-line options, read before any window or message directory exists.
// Every argument that is not one of them goes on, unchanged and in order, to the parameter list
// the host link keeps (a viewer's "/serverhandle=..." included).

#include <optional>
#include <string>
#include <vector>

struct TProgramOptions {
    bool Help = false;
    bool Version = false;
    // The translation the user asked for, e.g. "de" or "pt_BR".
    std::optional<std::string> Language;
    // Work through the viewer: announce the program and load its translation from it.
    bool Host = false;
    // Record the texts asked for and not found, and write a skeleton translation at exit.
    bool WriteTranslationTemplate = false;
    // Every other argument, as given.
    std::vector<std::string> Parameters;
};

struct TParsedCommandLine {
    TProgramOptions Options;
    // Set when an option was misused; the program then names it and stops.
    std::string Error;
};

// Reads the arguments after the program's name.
TParsedCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// What --help prints, generated from the same table the parser reads.
std::string UsageText();

// What --version prints, without a line break.
std::string VersionText();
