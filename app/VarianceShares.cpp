/*
 * Formats the eigenvalue shares as texts and paints the legend lines made from them. The shares
 * are read through EigResult, so the decomposition must have run before VarianceShareTexts;
 * TWalkthrough keeps the texts and passes them to AddAxis for each axis it draws.
 */
#include "app/VarianceShares.h"

#include "common/StrUtils.h"
#include "localization/Lexicor2000.h"
#include "numerics/ZYL_math2.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* LegendKey = "MMVarianceLegend";
constexpr const char* DecimalSeparatorKey = "$decimalseparator$";
constexpr int LegendLeft = 12;
constexpr int LegendTop = 10;
constexpr int LegendFontHeight = 15;

char DecimalSeparator(const TLexicor2000& Translator)
{
    const std::optional<std::string> Text = Translator.Entry(DecimalSeparatorKey);
    return Text && !Text->empty() ? Text->front() : '.';
}

} // namespace

std::vector<std::string> VarianceShareTexts(const TLexicor2000& Translator)
{
    const char Separator = DecimalSeparator(Translator);
    std::vector<std::string> Shares;
    for (int Axis = 1; Axis <= 3; ++Axis) {
        const double Percent = 100 * EigResult(Axis, 0);
        char Text[32];
        // A share of 0.8734 gives "87.3". NaN or infinity, which would otherwise print as a word,
        // is shown as 0.0.
        std::snprintf(Text, sizeof Text, "%.1f", std::isfinite(Percent) ? Percent : 0.0);
        Shares.push_back(ReplaceSubstring(Text, ".", std::string(1, Separator), false));
    }
    return Shares;
}

void TVarianceLegend::AddAxis(TLexicor2000& Translator, const std::vector<std::string>& Shares,
                              int Axis, TColor Color)
{
    // Without a legend entry the list stays empty and Draw paints nothing. Axis counts from 1,
    // hence the index Axis - 1.
    if (Translator.Entry(LegendKey))
        FLines.push_back(
            {Translator.Translate(LegendKey, {std::to_string(Axis), Shares[Axis - 1]}), Color});
}

void TVarianceLegend::Draw(TCanvas& Canvas)
{
    if (FLines.empty())
        return;
    const TFont ChartFont = Canvas.Font;
    Canvas.Font.Name = "Arial";
    Canvas.Font.SetHeight(-LegendFontHeight);
    Canvas.Font.Style = fsBold;
    int Y = LegendTop;
    for (const TLine& Line : FLines) {
        Canvas.Font.Color = Line.Color;
        // At returns the distance to move down, so the next line starts below this one.
        Y += FStamps.At(Canvas, LegendLeft, Y, Line.Text);
    }
    Canvas.Font = ChartFont;
}
