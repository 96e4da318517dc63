/*
 * Runs the lesson as a small state machine over one cloud. Activate fills the matrix, decomposes
 * it and sets the view; the button methods then change only the stage and flags, and Compose turns
 * that state into chart items and a legend. Activate must come before any Compose that draws
 * principal axes, since DrawAxis needs FShares filled. The axes themselves are read through
 * EigResult at drawing time, so a different decomposition in between would change them but not the
 * stored shares.
 */
#include "app/Walkthrough.h"

#include "app/RuntimeRandom.h"
#include "chart3d/Rot3DChart.h"
#include "localization/Lexicor2000.h"
#include "numerics/ZYL_math2.h"
#include "numerics/ZYL_matrix.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint8_t PointMark = 10;
constexpr TColor PointColor = 16711680;

// Per principal axis k = 1..3: colour, start of its line as a multiple of the eigenvector.
struct TAxisLook {
    TColor Color;
    double From;
};
// The first axis runs through the origin, from -320 to 320 times its eigenvector; the other two
// start at the origin. Red is the lowest byte of a colour: 255 is red, 32768 (0x008000) green,
// 16711680 (0xFF0000) blue.
constexpr std::array<TAxisLook, 3> AxisLooks = {{{255, -320}, {32768, 0}, {16711680, 0}}};
constexpr double AxisLineEnd = 320;
constexpr double AxisLabelAt = 360;

constexpr std::array<const char*, 6> ExplanationKeys = {"MMPointsonly", "MMAxes",  "MM1stPC",
                                                        "MM2ndPC",      "MM3rdPC", "MMToggle"};

} // namespace

TWalkthrough::TWalkthrough(TMatrix& Data, TRuntimeRandom& Random, TLexicor2000& Translator)
    : FData(Data), FRandom(Random), FTranslator(Translator)
{
    FData.SetNrOfColumns(3);
    FData.SetNrOfRows(NumPoints);
}

void TWalkthrough::Activate(TRot3DChart& Chart)
{
    FSpinAngle = 0;
    FStage = 0;
    FShowPCs = true;
    GenerateData();
    // The result flag is not examined: on failure the axes come from whatever the eigen
    // results hold.
    CalcPrincCompNorm(FData, 1, 3, 1, NumPoints, 1);
    // Has to follow the decomposition, whose results these texts are made from.
    FShares = VarianceShareTexts(FTranslator);
    // SetUpChart leaves automatic scaling on; it goes off here so that the fixed factors hold.
    Chart.SetAutoScale(false);
    Chart.SetScaleFactors(DesignScale, DesignScale, DesignScale);
    SetDesignView(Chart);
}

// A crescent: x spread evenly, y along 1.5 x, z bent up by the square of a mix of both.
void TWalkthrough::GenerateData()
{
    FRandom.Rewind();
    for (int I = 1; I <= NumPoints; ++I) {
        // Separate statements fix the order of the three draws. Inside one expression the compiler
        // could choose the order, and the same seed could then give another cloud.
        const double R1 = FRandom.Random();
        const double R2 = FRandom.Random();
        const double R3 = FRandom.Random();
        // X lies from -150 to just under 150, and Y within 25 of 1.5 X. With R1 = 0.9 and R2 = R3
        // = 0.5, X is 120, Y 180, Mix 360 and Z about 77.6; with all three at 0.5, X and Y are 0
        // and Z is -15.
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
    // Tested after the increment, so the step that reaches the last stage also switches the
    // buttons; a further call only sets them again.
    if (FStage == LastStage) {
        FNextEnabled = false;
        FCompareEnabled = true;
    }
}

void TWalkthrough::Compare()
{
    // Flips in whatever stage it is called, but PrincipalAxesShown and StageDescription consult
    // the flag only in the last one.
    FShowPCs = !FShowPCs;
}

void TWalkthrough::Reset()
{
    FNextEnabled = true;
    FCompareEnabled = false;
    // FShowPCs is left alone, so the last stage later comes back with the axes Compare had chosen.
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
    // Stages 0 and 1 give 0, stages 2, 3 and 4 give 1, 2 and 3 axes.
    return std::max(0, FStage - 1);
}

void TWalkthrough::Compose(TRot3DChart& Chart)
{
    Chart.Clear();
    FLegend.Clear();
    if (FStage == 1) {
        Chart.SetAxNameX("X");
        Chart.SetAxNameY("Y");
        Chart.SetAxNameZ("Z");
    }
    // The first principal axis takes the coordinate axes away again.
    Chart.SetShowAxes(FStage != 0);
    Chart.SetDataColor(PointColor);
    for (int I = 1; I <= NumPoints; ++I)
        Chart.MarkAt(FData.Elem(1, I), FData.Elem(2, I), FData.Elem(3, I), PointMark);
    // With no principal axis to draw, DrawAxis never hides the coordinate axes, which is how
    // Compare gets them back in the last stage.
    for (int K = 1; K <= PrincipalAxesShown(); ++K)
        DrawAxis(Chart, K);
    Chart.BuildDisplayList();
}

void TWalkthrough::DrawAxis(TRot3DChart& Chart, int K)
{
    // In row K of the eigen results, columns 1 to 3 hold the direction; column 0 holds the share
    // that VarianceShareTexts reads.
    const double E1 = EigResult(K, 1), E2 = EigResult(K, 2), E3 = EigResult(K, 3);
    const TAxisLook& Look = AxisLooks[K - 1];
    if (K == 1)
        Chart.SetShowAxes(false);
    Chart.SetDataColor(Look.Color);
    Chart.MoveTo(Look.From * E1, Look.From * E2, Look.From * E3);
    Chart.DrawTo(AxisLineEnd * E1, AxisLineEnd * E2, AxisLineEnd * E3);
    // At 360 the mark stands 40 beyond the end of the line, with its own code for each axis: 201,
    // 202 or 203.
    Chart.MarkAt(AxisLabelAt * E1, AxisLabelAt * E2, AxisLabelAt * E3,
                 static_cast<std::uint8_t>(200 + K));
    FLegend.AddAxis(FTranslator, FShares, K, Look.Color);
}

void TWalkthrough::SetUpChart(TRot3DChart& Chart)
{
    TFont Font;
    Font.Name = "Arial";
    Font.SetHeight(-23);
    Font.Color = clBlack;
    Chart.SetFont(Font);
    Chart.SetAllocSize(1000);
    Chart.SetColorChart(16777197);
    Chart.SetColorScheme(csBWG);
    Chart.SetColorCubeFrame(4210752);
    Chart.SetColorCubeHidLin(11579568);
    Chart.SetColorCubeFaceLow(13684944);
    Chart.SetColorCubeFaceHigh(15658734);
    Chart.SetIsoMetric(true);
    Chart.SetAutoOrigin(false);
    Chart.SetAutoScale(true);
    Chart.SetFrameStyle(fsRaised);
    Chart.SetMagnification(DesignZoom);
    // The mouse does nothing until SpinStep switches it to rotation.
    Chart.SetMouseAction(maNone);
    Chart.SetMouseRot3Axes(false);
    Chart.SetBoundBoxStyle(bbFaces);
    Chart.SetBoundBoxSize(1000);
    Chart.SetAxDir(adLeftHanded);
    Chart.SetAxSize(700);
    Chart.SetAxNameX("X");
    Chart.SetAxNameY("Y");
    Chart.SetAxNameZ("Z");
    Chart.SetShowAxes(true);
    Chart.SetTextFontStyle(0);
    Chart.SetTextMarkSize(14);
    Chart.SetViewAngles(DesignAngleX, DesignAngleY, DesignAngleZ);
    Chart.SetOriginX(5);
    Chart.SetOriginY(5);
    Chart.SetOriginZ(1);
}

void TWalkthrough::SetDesignView(TRot3DChart& Chart)
{
    Chart.SetViewAngleX(DesignAngleX);
    Chart.SetViewAngleY(DesignAngleY);
    Chart.SetViewAngleZ(DesignAngleZ);
    Chart.SetMagnification(DesignZoom);
}

void TWalkthrough::TurnView(TRot3DChart& Chart, double DegreesX, double DegreesZ)
{
    Chart.SetViewAngles(Chart.ViewAngleX() + DegreesX, Chart.ViewAngleY(),
                        Chart.ViewAngleZ() + DegreesZ);
}

bool TWalkthrough::SpinStep(TRot3DChart& Chart)
{
    // A step is a full turn, so the first call after Activate goes from 0 to 360 and sets the
    // angles 470, 530 and 90. The first two equal the design's 110 and 170; only Z visibly moves,
    // from 60 to 90.
    FSpinAngle += 360;
    Chart.SetViewAngles(FSpinAngle + DesignAngleX, FSpinAngle + DesignAngleY, 90);
    if (FSpinAngle < 360)
        return false;
    Chart.SetMouseAction(maRotate);
    return true;
}

// A text without the placeholders stays as it is.
std::string TWalkthrough::Explanation() const
{
    // Next and JumpToLastStage keep FStage at 5 at most, which this index into six keys relies on.
    // Stages 0 and 1 pass no shares.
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
    // A stage above 5 gets the last text instead of reading past the array. The texts are
    // literals, so the pointer stays valid and the caller frees nothing.
    return Texts[std::min<std::size_t>(Stage, Texts.size() - 1)];
}
