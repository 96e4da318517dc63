#pragma once
// The six-stage walkthrough without a window: the cloud of 200 points, its principal axes, the
// stage with its explanation and legend, and which of Next and Compare may be pressed. The
// desktop's main form and the web page both drive one of these and show what it composes.

#include "app/VarianceShares.h"
#include "chart3d/Rot3DTypes.h"
#include "common/Color.h"
#include "numerics/ZYL_math2.h"
#include "numerics/ZYL_matrix.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLexicor2000;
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

    // Data holds the cloud (3 columns, NumPoints rows); Random draws it; Translator gives the
    // explanations and the legend. All three outlive the walkthrough.
    TWalkthrough(TMatrix& Data, TRuntimeRandom& Random, TLexicor2000& Translator);

    // A new cloud and its principal axes; stage 0, Compare showing the principal axes, the
    // spin to come again. Which buttons may be pressed stays as it was.
    void Activate();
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
    // The view a class starts from: the design's angles and magnification.
    template <class TChart> static void SetDesignView(TChart& Chart)
    {
        Chart.SetViewAngleX(DesignAngleX);
        Chart.SetViewAngleY(DesignAngleY);
        Chart.SetViewAngleZ(DesignAngleZ);
        Chart.SetMagnification(DesignZoom);
    }
    // One step of the spin that follows the start: a full turn about X and Y (so the view looks
    // unchanged there) standing Z at 90 degrees. The first step ends the spin and hands the
    // mouse to rotation; returns whether the spin is over.
    template <class TChart> bool SpinStep(TChart& Chart)
    {
        FSpinAngle += 360;
        Chart.SetViewAngles(FSpinAngle + DesignAngleX, FSpinAngle + DesignAngleY, 90);
        if (FSpinAngle < 360)
            return false;
        Chart.SetMouseAction(maRotate);
        return true;
    }
    int SpinAngle() const { return FSpinAngle; }
    // The stage's explanation; the stages with principal axes fill in their shares.
    std::string Explanation() const;
    // Composes the stage's picture into Chart (the item store, the coordinate axes, the legend)
    // and builds its display list.
    template <class TChart> void Compose(TChart& Chart);
    // The legend of the principal axes shown, drawn over the chart.
    TVarianceLegend& Legend() { return FLegend; }
    const TVarianceLegend& Legend() const { return FLegend; }

private:
    void GenerateData();
    template <class TChart> void DrawAxis(TChart& Chart, int K);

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

namespace walkthrough {

inline constexpr std::uint8_t PointMark = 10;
inline constexpr TColor PointColor = 16711680;

// Per principal axis k = 1..3: colour, start of its line as a multiple of the eigenvector.
struct TAxisLook {
    TColor Color;
    double From;
};
inline constexpr std::array<TAxisLook, 3> AxisLooks = {{{255, -320}, {32768, 0}, {16711680, 0}}};
inline constexpr double AxisLineEnd = 320;
inline constexpr double AxisLabelAt = 360;

} // namespace walkthrough

template <class TChart> void TWalkthrough::Compose(TChart& Chart)
{
    using namespace walkthrough;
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
    for (int K = 1; K <= PrincipalAxesShown(); ++K)
        DrawAxis(Chart, K);
    Chart.BuildDisplayList();
}

template <class TChart> void TWalkthrough::DrawAxis(TChart& Chart, int K)
{
    using namespace walkthrough;
    const double E1 = EigResult(K, 1), E2 = EigResult(K, 2), E3 = EigResult(K, 3);
    const TAxisLook& Look = AxisLooks[K - 1];
    if (K == 1)
        Chart.SetShowAxes(false);
    Chart.SetDataColor(Look.Color);
    Chart.MoveTo(Look.From * E1, Look.From * E2, Look.From * E3);
    Chart.DrawTo(AxisLineEnd * E1, AxisLineEnd * E2, AxisLineEnd * E3);
    Chart.MarkAt(AxisLabelAt * E1, AxisLabelAt * E2, AxisLabelAt * E3,
                 static_cast<std::uint8_t>(200 + K));
    FLegend.AddAxis(FTranslator, FShares, K, Look.Color);
}
