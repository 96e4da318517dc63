#pragma once
// The About box of the web page, drawn over the main form: the desktop box's panels, labels,
// links and OK button in their places, with the texts the main form fills in.

#include "common/Geometry.h"

#include <string>
#include <vector>

class TCanvas;
class TLexicor2000;

struct TWebLink {
    TRect Bounds; // in the picture
    std::string Caption;
    std::string URL;
};

class TWebAbout {
public:
    // Fills the texts from Translator as the main form does when the box is first shown.
    explicit TWebAbout(TLexicor2000& Translator);

    // The home-page link shows only when the translation names it; otherwise the two others
    // sit centred in their panel.
    const std::vector<TWebLink>& Links() const { return FLinks; }
    const std::string& OKCaption() const { return FOK; }
    const std::string& Caption() const { return FCaption; }
    const std::string& Description() const { return FDescription; }

    void Paint(TCanvas& Canvas) const;

private:
    std::string FCaption;
    std::string FWebSite;
    std::string FDescription;
    std::string FOK;
    std::vector<TWebLink> FLinks;
};
