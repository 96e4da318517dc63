#pragma once
// The six-stage walkthrough without a window: the cloud of 200 points, its principal axes, the
// stage with its explanation and legend, and which of Next and Compare may be pressed. The
// desktop's main form and the web page both drive one of these and show what it composes.

#include "app/VarianceShares.h"

#include <cstdint>
#include <string>
#include <vector>

class TLexicor2000;
class TMatrix;
class TRot3DChart;
class TRuntimeRandom;

class TWalkthrough {
public:
    static constexpr int NumPoints = 200;
    static constexpr int LastStage = 5;
    // The view a class starts from, and Reset returns to.
    static constexpr double DesignAngleX = 110;
    static constexpr double DesignAngleY = 170;
    static constexpr double DesignAngleZ = 60;
    static constexpr double DesignZoom = 0.8;
    static constexpr double DesignScale = 2.5;
    // Degrees one view key turns the view by.
    static constexpr double TurnStep = 5;

    // Data holds the cloud (3 columns, NumPoints rows); Random draws it; Translator gives the
    // explanations and the legend. All three outlive the walkthrough.
    TWalkthrough(TMatrix& Data, TRuntimeRandom& Random, TLexicor2000& Translator);

    // A new cloud and its principal axes, shown in Chart at the design's scale and view;
    // stage 0, Compare showing the principal axes, the spin to come again. Which buttons may
    // be pressed stays as it was. Compose shows the stage.
    void Activate(TRot3DChart& Chart);
    // One stage on, up to the last; reaching it hands the walk over from Next to Compare.
    void Next();
    // In the last stage: the principal axes or the coordinate axes.
    void Compare();
    // Back to stage 0 with the same cloud; Next may be pressed again, Compare not.
    void Reset();
    // The hidden shortcut: the last stage at once; Next keeps its state.
    void JumpToLastStage();

    std::uint8_t Stage() const { return FStage; }
    bool ShowPCs() const { return FShowPCs; }
    bool NextEnabled() const { return FNextEnabled; }
    bool CompareEnabled() const { return FCompareEnabled; }
    // How many principal axes the stage draws (0..3), the first ones first.
    int PrincipalAxesShown() const;

    // The stage's explanation; the stages with principal axes fill in their shares.
    std::string Explanation() const;
    // Composes the stage's picture into Chart (the item store, the coordinate axes, the legend)
    // and builds its display list.
    void Compose(TRot3DChart& Chart);
    // The legend of the principal axes shown, drawn over the chart.
    TVarianceLegend& Legend() { return FLegend; }
    const TVarianceLegend& Legend() const { return FLegend; }

    // The chart's look as the main form is designed: fonts, colours, cube, axes, view. The
    // centre is left to whoever places the chart.
    static void SetUpChart(TRot3DChart& Chart);
    // The view a class starts from: the design's angles and magnification.
    static void SetDesignView(TRot3DChart& Chart);
    // Turns the view as a drag does: DegreesX about the screen's horizontal axis, DegreesZ
    // about its vertical one.
    static void TurnView(TRot3DChart& Chart, double DegreesX, double DegreesZ);
    // One step of the spin that follows the start: a full turn about X and Y (so the view looks
    // unchanged there) standing Z at 90 degrees. The first step ends the spin and hands the
    // mouse to rotation; returns whether the spin is over.
    bool SpinStep(TRot3DChart& Chart);
    int SpinAngle() const { return FSpinAngle; }

private:
    void GenerateData();
    void DrawAxis(TRot3DChart& Chart, int K);

    TMatrix& FData;
    TRuntimeRandom& FRandom;
    TLexicor2000& FTranslator;
    std::vector<std::string> FShares;
    TVarianceLegend FLegend;
    std::uint8_t FStage = 0;
    bool FShowPCs = false;
    bool FNextEnabled = true;
    bool FCompareEnabled = false;
    int FSpinAngle = 0;
};

// A sentence for screen readers saying what the chart shows at Stage (0..5); at the last stage
// ShowPCs tells the principal axes from the Cartesian ones.
const char* StageDescription(std::uint8_t Stage, bool ShowPCs);
