#pragma once
// The fixed texts of the About box in its two languages (Windows-1252), and its fixed links.

#include "platform/gui/Canvas.h"

#include <string>

struct TAboutTexts {
    std::string WebSite;
    std::string Description;
};

// German when Language (already lower-cased) is "lggerman", English otherwise.
TAboutTexts AboutTextsFor(const std::string& Language);

inline constexpr const char* ProgramName = "PCA - Mondel";
inline constexpr const char* ProgramVersion = "Version 1.2";
inline constexpr const char* CopyrightText = "Copyright \xA9 the Mondel authors";

// The placeholder pages of the component suite and of the family of simulations.
inline constexpr const char* SuiteCaption = "ZYL Component Suite";
inline constexpr const char* SuiteURL = "http://www.example.org/zyl-component-suite/";
inline constexpr const char* SimulationsCaption = "Simulora";
inline constexpr const char* SimulationsURL = "http://www.example.org/simulora/";

// The links' look: bold blue Courier New, red and underlined under the mouse.
TFont AboutLinkFont();
TFont AboutLinkActiveFont();
