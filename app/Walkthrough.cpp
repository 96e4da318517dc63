#include "app/Walkthrough.h"

#include "app/RuntimeRandom.h"
#include "localization/Lexicor2000.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, 6> ExplanationKeys = {"MMPointsonly", "MMAxes",  "MM1stPC",
                                                        "MM2ndPC",      "MM3rdPC", "MMToggle"};

} // namespace

TWalkthrough::TWalkthrough(TMatrix& Data, TRuntimeRandom& Random, TLexicor2000& Translator)
    : FData(Data), FRandom(Random), FTranslator(Translator)
{
    FData.SetNrOfColumns(3);
    FData.SetNrOfRows(NumPoints);
}

void TWalkthrough::Activate()
{
    FSpinAngle = 0;
    FStage = 0;
    FShowPCs = true;
    GenerateData();
    // The result flag is not examined: on failure the axes come from whatever the eigen
    // results hold.
    CalcPrincCompNorm(FData, 1, 3, 1, NumPoints, 1);
    FShares = VarianceShareTexts(FTranslator);
}

// A crescent: x spread evenly, y along 1.5 x, z bent up by the square of a mix of both.
void TWalkthrough::GenerateData()
{
    FRandom.Rewind();
    for (int I = 1; I <= NumPoints; ++I) {
        const double R1 = FRandom.Random();
        const double R2 = FRandom.Random();
        const double R3 = FRandom.Random();
        const double X = R1 * 300 - 150;
        const double Y = R2 * 50 + 1.5 * X - 25;
        const double Mix = 0.75 * X + 1.5 * Y;
        const double Z = R3 * 30 + Mix * Mix / 1400 - 30;
        FData.SetElem(1, I, X);
        FData.SetElem(2, I, Y);
        FData.SetElem(3, I, Z);
    }
}

void TWalkthrough::Next()
{
    if (FStage < LastStage)
        ++FStage;
    if (FStage == LastStage) {
        FNextEnabled = false;
        FCompareEnabled = true;
    }
}

void TWalkthrough::Compare()
{
    FShowPCs = !FShowPCs;
}

void TWalkthrough::Reset()
{
    FNextEnabled = true;
    FCompareEnabled = false;
    FStage = 0;
}

void TWalkthrough::JumpToLastStage()
{
    FCompareEnabled = true;
    FStage = LastStage;
}

int TWalkthrough::PrincipalAxesShown() const
{
    if (FStage == LastStage)
        return FShowPCs ? 3 : 0;
    return std::max(0, FStage - 1);
}

// A text without the placeholders stays as it is.
std::string TWalkthrough::Explanation() const
{
    return FTranslator.Translate(ExplanationKeys[FStage],
                                 FStage >= 2 ? FShares : std::vector<std::string>{});
}

const char* StageDescription(std::uint8_t Stage, bool ShowPCs)
{
    static constexpr std::array<const char*, 6> Texts = {
        "Stage 1 of 6: a cloud of 200 points in a cube, without axes.",
        "Stage 2 of 6: the points with the Cartesian axes X, Y and Z.",
        "Stage 3 of 6: the points with the first principal axis, in red.",
        "Stage 4 of 6: the points with the first two principal axes, red and green.",
        "Stage 5 of 6: the points with all three principal axes, red, green and blue.",
        "Stage 6 of 6, compare: the points with the three principal axes.",
    };
    if (Stage == TWalkthrough::LastStage && !ShowPCs)
        return "Stage 6 of 6, compare: the points with the Cartesian axes X, Y and Z.";
    return Texts[std::min<std::size_t>(Stage, Texts.size() - 1)];
}
