#pragma once
// The fixed texts of the About box in its two languages.

#include <QString>

#include <string>

struct TAboutTexts {
    QString WebSite;
    QString Description;
};

// German when Language (already lower-cased) is "lggerman", English otherwise.
TAboutTexts AboutTextsFor(const std::string& Language);

inline constexpr const char* ProgramName = "PCA - Mondel";
inline constexpr const char* ProgramVersion = "Version 1.2";
