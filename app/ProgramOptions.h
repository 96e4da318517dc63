#pragma once
// The program's own command-line options, read before any window or message directory exists.
// Every argument that is not one of them goes on, unchanged and in order, to the parameter list
// the host link keeps (a viewer's "/serverhandle=..." included).

#include <cstdint>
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
    // The cloud's generator starts from this seed at every activation, so a class sees one
    // cloud.
    std::optional<std::uint32_t> Seed;
    // Render the stage pictures and their explanations into this directory, then end.
    std::optional<std::string> RenderStagesDir;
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
