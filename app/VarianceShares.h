#pragma once
// How much of the cloud's spread each principal axis carries, for the explanations and the
// chart's legend. A translation opts in: its explanations hold the placeholders <%1%>..<%3%>,
// its "MMVarianceLegend" entry is the legend line ("<%1%>" the axis, "<%2%>" its share) and
// its "$decimalseparator$" entry the separator (a full stop without one).

#include "chart3d/Rot3DText.h"
#include "platform/gui/Canvas.h"

#include <string>
#include <vector>

class TLexicor2000;

// The eigenvalue shares 1..3 of the last decomposition in per cent with one decimal.
std::vector<std::string> VarianceShareTexts(const TLexicor2000& Translator);

// The lines drawn over the chart, one per principal axis shown, in the axis's colour.
class TVarianceLegend {
public:
    struct TLine {
        std::string Text;
        TColor Color;
    };

    void Clear() { FLines.clear(); }
    // Adds the line of principal axis Axis (1..3) when Translator has a legend entry.
    void AddAxis(TLexicor2000& Translator, const std::vector<std::string>& Shares, int Axis,
                 TColor Color);
    const std::vector<TLine>& Lines() const { return FLines; }
    // In the chart's top-left corner, over whatever lies there.
    void Draw(TCanvas& Canvas);

private:
    std::vector<TLine> FLines;
    TTextStamps FStamps; // the lines as drawn last, so a frame shapes no text
};
