// The view's setters: magnification, centre, sizes and the chart's area clamp; angles rebuild
// the matrix only when they change, and a non-finite one is refused.

#include "ChartFixture.h"
#include "common/Exceptions.h"

#include <limits>

namespace {

using ViewTest = ChartFixture;

// The divisor expected after a magnification is set; the magnification read back is 4000 divided
// by it.
struct TMagCase {
    double Value;
    std::int32_t MagDiv;
};

// The divisor stays within 800 to 40000, so the magnification runs from 0.1 to 5, and NaN ends at
// the low limit. The divisor is a whole number: 4000 / 0.3 = 13333.3 is kept as 13333, so the
// value read back is slightly above 0.3. That is why the readback is compared with 4000 / MagDiv
// and not with the value set.
TEST_F(ViewTest, MagnificationClampsAndReadsBackTheDivisor)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    for (const TMagCase& C : {TMagCase{0, 40000},
                              {-1, 40000},
                              {NaN, 40000},
                              {-Inf, 40000},
                              {7, 800},
                              {Inf, 800},
                              {0.8, 5000},
                              {0.3, 13333}}) {
        Chart.SetMagnification(C.Value);
        EXPECT_EQ(Chart.MagDiv(), C.MagDiv) << C.Value;
        EXPECT_DOUBLE_EQ(Chart.GetMagnification(), 4000.0 / C.MagDiv) << C.Value;
    }
}

TEST_F(ViewTest, GeometrySettersClamp)
{
    Chart.SetCentX(-3);
    EXPECT_EQ(Chart.CentX(), 0);
    // The upper limit is the client width itself, not the last pixel column.
    Chart.SetCentX(W + 10);
    EXPECT_EQ(Chart.CentX(), W);
    Chart.SetCentY(H + 1);
    EXPECT_EQ(Chart.CentY(), H);

    // Sizes are held to 0..4000 and made even, 801 becoming 800, so that the corners at plus and
    // minus half the size are whole numbers.
    for (const auto& [Value, Size] :
         {std::pair{5000, 4000}, {801, 800}, {-5, 0}, {4001, 4000}, {4000, 4000}, {1001, 1000}}) {
        Chart.SetBoundBoxSize(Value);
        EXPECT_EQ(Chart.GetBoundBoxSize(), Size) << Value;
        EXPECT_EQ(Chart.Corners()[7].Y, Size / 2) << Value;
        EXPECT_EQ(Chart.Corners()[0].Z, -Size / 2) << Value;
    }
    // The loop ended with 1001, kept as 1000, so this writes the value already held and must not
    // render.
    Paints = 0;
    Chart.SetBoundBoxSize(1000);
    EXPECT_EQ(Paints, 0);

    Chart.SetAxSize(-1);
    EXPECT_EQ(Chart.AxSize(), 0);
    Chart.SetAxSize(4001);
    EXPECT_EQ(Chart.AxSize(), 4000);
}

TEST_F(ViewTest, ClientSizeRendersAtTheNewSize)
{
    Chart.SetClientSize(120, 80);
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(Chart.Bitmap().Width(), 120);
    EXPECT_EQ(Chart.Bitmap().Height(), 80);
    // The clamp follows the new client width of 120, not the one the fixture started with.
    Chart.SetCentX(500);
    EXPECT_EQ(Chart.CentX(), 120);
    // A negative size counts as none, over which the mouse drags nothing.
    Chart.SetClientSize(-5, 40);
    EXPECT_EQ(Chart.ClientWidth(), 0);
    EXPECT_EQ(Chart.Bitmap().Width(), 0);
    Chart.SetMouseAction(maPan);
    Paints = 0;
    Chart.MouseMove(TMouseButtons::None, 0, 0);
    // A ten-pixel move with the left button down under maPan; the centre must stay at CY and
    // nothing may render.
    Chart.MouseMove(TMouseButtons::Left, 0, 10);
    EXPECT_EQ(Paints, 0);
    EXPECT_EQ(Chart.CentY(), CY);
}

// Counts the matrix rebuilds.
class CountingChart : public TRot3DChart {
public:
    // Counts from zero even if the base constructor builds a matrix: a virtual call made there
    // does not reach these overrides.
    int Rebuilds = 0;
    int Rebuilds3 = 0;

protected:
    void CalcRotMatrix() override
    {
        ++Rebuilds;
        // The base still does the work, as the test compares the matrix it builds.
        TRot3DChart::CalcRotMatrix();
    }
    void CalcRotMatrix3Axes() override
    {
        ++Rebuilds3;
        TRot3DChart::CalcRotMatrix3Axes();
    }
};

TEST(Rot3DViewAngles, UnchangedAnglesNeitherRebuildNorRepaint)
{
    CountingChart C;
    int Paints = 0;
    C.OnDataRendered = [&](TObject*, TCanvas*&) { ++Paints; };
    // These are the angles a new chart already holds, so neither the joint setter nor the single
    // ones find a change.
    C.SetViewAngles(110, 150, 210);
    C.SetViewAngleX(110);
    C.SetViewAngleZ(210);
    EXPECT_EQ(C.Rebuilds, 0);
    EXPECT_EQ(Paints, 0);
    // Two angles change in one call, yet there is one rebuild and one paint.
    C.SetViewAngles(110, 170, 60);
    EXPECT_EQ(C.Rebuilds, 1);
    EXPECT_EQ(Paints, 1);
    // The two-angle matrix takes X and Z; the 170 for Y plays no part until three-axis rotation is
    // switched on below.
    EXPECT_EQ(C.RotMatrix(), RotMatrixTwoAngles(110, 60, adLeftHanded));
    C.SetMouseRot3Axes(true);
    EXPECT_EQ(C.Rebuilds3, 1);
    EXPECT_EQ(C.RotMatrix(), RotMatrixThreeAngles(110, 170, 60, adLeftHanded));
    C.SetAxDir(adRightHanded);
    EXPECT_EQ(C.RotMatrix(), RotMatrixThreeAngles(110, 170, 60, adRightHanded));
}

TEST_F(ViewTest, YAngleAloneLeavesTheTwoAnglePicture)
{
    const TImage Before = Chart.Bitmap().Image();
    const TRotMatrix M = Chart.RotMatrix();
    // The new angle is stored but does not enter the two-angle matrix, so matrix and pixels must
    // stay as they were.
    Chart.SetViewAngleY(-75);
    EXPECT_EQ(Chart.RotMatrix(), M);
    EXPECT_TRUE(Chart.Bitmap().Image() == Before);
}

TEST_F(ViewTest, NonFiniteAngleRaisesAndChangesNothing)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    const TRotMatrix M = Chart.RotMatrix();
    Paints = 0;
    EXPECT_THROW(Chart.SetViewAngleX(NaN), EIntOverflow);
    EXPECT_THROW(Chart.SetViewAngleZ(-Inf), EIntOverflow);
    // Not used by the two-angle construction, but it would break a switch to the other.
    EXPECT_THROW(Chart.SetViewAngles(0, Inf, 0), EIntOverflow);
    EXPECT_EQ(Chart.ViewAngleX(), 110);
    EXPECT_EQ(Chart.ViewAngleY(), 150);
    EXPECT_EQ(Chart.ViewAngleZ(), 210);
    EXPECT_EQ(Chart.RotMatrix(), M);
    EXPECT_EQ(Paints, 0);
    // Switching constructions now uses the stored Y angle, so a matrix built with 150 shows that
    // the infinity was not kept.
    Chart.SetMouseRot3Axes(true);
    EXPECT_EQ(Chart.RotMatrix(), RotMatrixThreeAngles(110, 150, 210, adLeftHanded));
}

} // namespace
