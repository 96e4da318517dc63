/*
 * Drives the main form through its six stages by calling its handlers or sending key and mouse
 * events, then reads back the chart's item store, the view settings and the button states. Each
 * test starts from a seeded generator and one activation, which draws the 200 points and computes
 * their principal axes. The item store holds the points first and then three items per principal
 * axis, and many checks index it on that basis. The forms and their private directory come from
 * MondelFixture.
 */
#include "MondelFixture.h"
#include "app/RuntimeRandom.h"
#include "chart3d/ZYL_Rot3D.h"
#include "numerics/ZYL_math2.h"
#include "numerics/ZYL_matrix.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/Memo.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/Timer.h"
#include "platform/gui/QtImage.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Red sits in the lowest byte: 255 is pure red, 16711680 is 255 * 65536 and so blue, and 32768 is
// 128 * 256, the half-bright green that the picture test looks for as qRgb(0, 128, 0).
constexpr TColor Blue = 16711680, Red = 255, Green = 32768;

class Walkthrough : public MondelFixture {
protected:
    // The seed has to be set before FormActivate, which takes the cloud's random draws; otherwise
    // the points would differ from what the seed gives.
    void SetUp() override
    {
        CreateForms();
        RuntimeRandom().SetSeed(12345);
        Form->FormActivate(Form.get());
    }
    // Calls the handler directly, so it also works while the button is disabled; tests that depend
    // on the disabled state click the widget instead.
    void Next(int Times = 1)
    {
        for (int I = 0; I < Times; ++I)
            Form->SBButNextClick(Form->BButNext);
    }
    // Returns a copy, so a test can keep the items from before a reset and compare them with those
    // after it.
    std::vector<TRot3DItem> Items() const
    {
        const auto S = Form->Rot3D1->Items();
        return {S.begin(), S.end()};
    }
    QString Explanation() const { return Form->MMExplain->Text(); }
};

// One expected principal axis in the store: move, line, label mark, all in its colour.
struct TAxisItems {
    TColor Color;
};

struct TStageRow {
    const char* Name;
    int NextClicks;
    bool ToggleCompare;
    const char* Key;
    bool ShowAxes;
    std::vector<TColor> Axes;
};

class StageTable : public Walkthrough, public testing::WithParamInterface<TStageRow> {};

// Moves a fresh form to the row's stage, toggles the comparison if asked, and checks the
// explanation, the Cartesian axes and the whole item store.
TEST_P(StageTable, ComposesExplanationAxesAndItems)
{
    const TStageRow& Row = GetParam();
    Next(Row.NextClicks);
    if (Row.ToggleCompare)
        Form->SBButCompareClick(Form->BButCompare);
    EXPECT_EQ(Explanation(), QString::fromLatin1(Row.Key)) << "the key itself without an ITL";
    EXPECT_EQ(Form->Rot3D1->ShowAxes(), Row.ShowAxes);

    const auto All = Items();
    // Fatal on a mismatch, because the loops below index up to this size. With three axes it is
    // 200 + 3 * 3 = 209.
    ASSERT_EQ(All.size(), 200 + 3 * Row.Axes.size());
    for (int I = 0; I < 200; ++I) {
        EXPECT_EQ(All[I].Kind, ikMark);
        EXPECT_EQ(All[I].Param, 10);
        EXPECT_EQ(All[I].Color, Blue);
        // Data is counted from 1, with the coordinate first and the point second, while the item
        // list is counted from 0.
        EXPECT_EQ(All[I].X, Form->Data->Elem(1, I + 1));
        EXPECT_EQ(All[I].Z, Form->Data->Elem(3, I + 1));
    }
    for (std::size_t K = 0; K < Row.Axes.size(); ++K) {
        const TRot3DItem* A = &All[200 + 3 * K];
        EXPECT_EQ(A[0].Kind, ikMove);
        EXPECT_EQ(A[1].Kind, ikLine);
        EXPECT_EQ(A[1].Param, 1) << "line width";
        EXPECT_EQ(A[2].Kind, ikMark);
        // The label marks carry 201, 202 and 203 for axes 1 to 3, where the points carry 10.
        EXPECT_EQ(A[2].Param, 201 + K);
        for (int J = 0; J < 3; ++J)
            EXPECT_EQ(A[J].Color, Row.Axes[K]) << "axis " << K + 1;
    }
}

// The last two rows share stage 5 and its text. Entering the stage shows the principal axes; one
// toggle removes their nine items and turns the Cartesian axes on.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageTable,
    testing::Values(TStageRow{"PointsOnly", 0, false, "MMPointsonly", false, {}},
                    TStageRow{"Axes", 1, false, "MMAxes", true, {}},
                    TStageRow{"FirstPC", 2, false, "MM1stPC", false, {Red}},
                    TStageRow{"SecondPC", 3, false, "MM2ndPC", false, {Red, Green}},
                    TStageRow{"ThirdPC", 4, false, "MM3rdPC", false, {Red, Green, Blue}},
                    TStageRow{"ComparePCs", 5, false, "MMToggle", false, {Red, Green, Blue}},
                    TStageRow{"CompareAxes", 5, true, "MMToggle", true, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Walkthrough, StageOneNamesTheAxes)
{
    // A different name is set first, so the check proves that stage 1 writes the names and does
    // not just find them there.
    Form->Rot3D1->SetAxNameX("a");
    Next();
    EXPECT_EQ(Form->Rot3D1->AxNameX(), "X");
    EXPECT_EQ(Form->Rot3D1->AxNameY(), "Y");
    EXPECT_EQ(Form->Rot3D1->AxNameZ(), "Z");
}

TEST_F(Walkthrough, NextFiveTimesReachesTheCompareStage)
{
    EXPECT_TRUE(Form->BButNext->isEnabled());
    EXPECT_FALSE(Form->BButCompare->isEnabled());
    Next(4);
    EXPECT_EQ(Form->Stage(), 4);
    EXPECT_TRUE(Form->BButNext->isEnabled());
    Next();
    EXPECT_EQ(Form->Stage(), 5);
    EXPECT_FALSE(Form->BButNext->isEnabled());
    EXPECT_TRUE(Form->BButCompare->isEnabled());
    QTest::mouseClick(Form->BButNext, Qt::LeftButton); // disabled: no effect
    EXPECT_EQ(Form->Stage(), 5);
}

TEST_F(Walkthrough, CompareAlternatesBetweenPrincipalAndCartesianAxes)
{
    Next(5);
    // Stage 5 starts with 209 items, so the first toggle goes down to the 200 points and the
    // second brings the nine axis items back.
    const std::size_t Sizes[] = {200, 209, 200};
    for (const std::size_t Size : Sizes) {
        Form->SBButCompareClick(Form->BButCompare);
        EXPECT_EQ(Items().size(), Size);
        EXPECT_EQ(Form->Rot3D1->ShowAxes(), Size == 200);
    }
}

TEST_F(Walkthrough, CtrlGJumpsToTheLastStageFromAnyStage)
{
    for (int Stage = 0; Stage <= 4; ++Stage) {
        // Reset makes each round independent: it returns to stage 0 and enables Next again.
        Form->SBButResetClick(Form->BButReset);
        Next(Stage);
        QTest::keyClick(Form.get(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Form->Stage(), 5) << "from stage " << Stage;
        EXPECT_EQ(Items().size(), 209u) << "principal axes, as FShowPCs is set";
        EXPECT_TRUE(Form->BButCompare->isEnabled());
        EXPECT_TRUE(Form->BButNext->isEnabled()) << "Next keeps its state";
    }
    // Next at the last stage does not go further, but it does disable the button, which the
    // shortcut had left enabled.
    Next();
    EXPECT_EQ(Form->Stage(), 5);
    EXPECT_FALSE(Form->BButNext->isEnabled());
    EXPECT_TRUE(Form->BButCompare->isEnabled());

    // Neither Ctrl with another letter nor G without Ctrl may act.
    QTest::keyClick(Form.get(), Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(Form.get(), Qt::Key_G);
    EXPECT_EQ(Form->Stage(), 5) << "other keys change nothing";
}

TEST_F(Walkthrough, ResetDuringStageThreeReturnsToThePointsWithTheSameCloud)
{
    Next(3);
    const auto Before = Items();
    // View, magnification and mouse action are moved off their starting values, so that the checks
    // below can tell what Reset restores from what it leaves alone.
    Form->Rot3D1->SetViewAngles(1, 2, 3);
    Form->Rot3D1->SetMagnification(1.7);
    Form->NIOZoom->SetValue(1.7);
    Form->Rot3D1->SetMouseAction(maPan);
    Form->SBButResetClick(Form->BButReset);

    EXPECT_EQ(Form->Stage(), 0);
    EXPECT_EQ(Form->Rot3D1->ViewAngleX(), 110);
    EXPECT_EQ(Form->Rot3D1->ViewAngleY(), 170);
    EXPECT_EQ(Form->Rot3D1->ViewAngleZ(), 60);
    EXPECT_DOUBLE_EQ(Form->Rot3D1->GetMagnification(), 0.8);
    EXPECT_EQ(Form->NIOZoom->Text(), "0.80");
    EXPECT_EQ(Form->Rot3D1->CentX(), Form->Rot3D1->width() / 2);
    EXPECT_EQ(Form->Rot3D1->CentY(), Form->Rot3D1->height() / 2);
    EXPECT_EQ(Form->Rot3D1->MouseAction(), maPan) << "the mouse action is kept";
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_TRUE(Form->BButNext->isEnabled());
    EXPECT_FALSE(Form->BButCompare->isEnabled());
    ASSERT_EQ(Items().size(), 200u);
    // Equal coordinates show that Reset reuses the cloud instead of drawing a new one.
    for (int I = 0; I < 200; ++I)
        EXPECT_EQ(Items()[I].Y, Before[I].Y);

    Next();
    EXPECT_TRUE(Form->Rot3D1->ShowAxes());
    EXPECT_EQ(Explanation(), QStringLiteral("MMAxes"));
}

TEST_F(Walkthrough, PrincipalAxisLinesAreUnitEigenvectorsScaled)
{
    Next(4);
    const auto All = Items();
    const auto Length = [](const TRot3DItem& A, const TRot3DItem& B) {
        return std::hypot(B.X - A.X, B.Y - A.Y, B.Z - A.Z);
    };
    // Axis 1 runs from -320 to 320 along its unit vector, so it is 640 long. Axes 2 and 3 start at
    // the origin and are 320 long.
    const double Lengths[] = {640, 320, 320};
    for (int K = 0; K < 3; ++K) {
        const TRot3DItem* A = &All[200 + 3 * K];
        EXPECT_NEAR(Length(A[0], A[1]), Lengths[K], 1e-9) << "axis " << K + 1;
        // The label mark stands at 360 from the origin, 40 beyond the end of the line.
        EXPECT_NEAR(std::hypot(A[2].X, A[2].Y, A[2].Z), 360, 1e-9);
        // EigResult takes the axis first; columns 1 to 3 are the vector's components, and column 0
        // is used further down as the value the axes are sorted by.
        EXPECT_NEAR(A[1].X, 320 * EigResult(K + 1, 1), 1e-12);
        EXPECT_NEAR(A[2].Z, 360 * EigResult(K + 1, 3), 1e-12);
    }
    EXPECT_NEAR(All[200].X, -320 * EigResult(1, 1), 1e-12) << "axis 1 runs through the origin";
    // Item 203 is the move that opens axis 2, as 200 + 3 * 1.
    EXPECT_EQ(All[203].X, 0.0);
}

TEST_F(Walkthrough, EveryActivationDrawsANewCloudAndShowsStageZero)
{
    Next(5);
    const double FirstX = Form->Data->Elem(1, 1);
    Form->Rot3D1->SetViewAngleX(20);
    Form->FormActivate(Form.get());
    EXPECT_EQ(Form->Stage(), 0);
    EXPECT_TRUE(Form->ShowPCs());
    EXPECT_NE(Form->Data->Elem(1, 1), FirstX);
    EXPECT_EQ(Form->Rot3D1->ViewAngleX(), 110);
    EXPECT_FALSE(Form->Rot3D1->AutoScale());
    EXPECT_DOUBLE_EQ(Form->Rot3D1->ScaleX(), 2.5);
    // Stage 0 with Next disabled is the expected state here: only Reset and the Next handler
    // change that button back and forth, so a new activation keeps what stage 5 left.
    EXPECT_FALSE(Form->BButNext->isEnabled()) << "activation leaves the buttons alone";
    EXPECT_TRUE(Form->BButCompare->isEnabled());
}

// The generator is replayed here by its definition, so the test also pins the order of the
// three draws per point.
TEST_F(Walkthrough, CloudFollowsTheCrescentFormulasForKnownDraws)
{
    for (const std::uint32_t Seed : {0u, 987654321u}) {
        RuntimeRandom().SetSeed(Seed);
        Form->FormActivate(Form.get());
        std::uint32_t S = Seed;
        // The 32-bit product wraps, which is the generator's modulus, and the division maps the
        // state to 0 up to but not including 1. From seed 0 the states are 1 and then 134775814.
        const auto Draw = [&S] {
            S = S * 134775813u + 1u;
            return S / 4294967296.0;
        };
        for (int I = 1; I <= 3; ++I) {
            // Declarators in one declaration are evaluated from left to right, so R1, R2 and R3
            // are the first, second and third draw. As function arguments their order would be
            // open.
            const double R1 = Draw(), R2 = Draw(), R3 = Draw();
            const double X = R1 * 300 - 150;
            const double Y = R2 * 50 + 1.5 * X - 25;
            const double Z = R3 * 30 + std::pow(0.75 * X + 1.5 * Y, 2) / 1400 - 30;
            EXPECT_DOUBLE_EQ(Form->Data->Elem(1, I), X) << "seed " << Seed << " point " << I;
            EXPECT_DOUBLE_EQ(Form->Data->Elem(2, I), Y);
            EXPECT_DOUBLE_EQ(Form->Data->Elem(3, I), Z);
        }
    }
    RuntimeRandom().SetSeed(0);
    EXPECT_DOUBLE_EQ(RuntimeRandom().Random(), 1 / 4294967296.0);
    EXPECT_DOUBLE_EQ(RuntimeRandom().Random(), 134775814 / 4294967296.0);
}

TEST_F(Walkthrough, TheCloudIsBentAndItsFirstAxisFollowsXAndY)
{
    for (int I = 1; I <= 200; ++I) {
        const double X = Form->Data->Elem(1, I);
        EXPECT_GE(X, -150);
        EXPECT_LT(X, 150);
    }
    // y rises with 1.5 x, so the main spread lies in the x-y diagonal.
    const double E1 = EigResult(1, 1), E2 = EigResult(1, 2);
    // The sign of an eigenvector is arbitrary, so only absolute values are compared. With y rising
    // by 1.5 per x, the ratio of the components should lie near 1.5; the tolerance covers the
    // random scatter.
    EXPECT_GT(std::abs(E2), std::abs(E1));
    EXPECT_NEAR(std::abs(E2 / E1), 1.5, 0.2);
    // The eigenvalues come in falling order, which makes axis 1 the direction of greatest spread.
    EXPECT_GT(EigResult(1, 0), EigResult(2, 0));
    EXPECT_GT(EigResult(2, 0), EigResult(3, 0));
}

TEST_F(Walkthrough, ZoomControlWritesItsLimitsBackAndSetsTheMagnification)
{
    struct TCase {
        double Typed, Shown;
    };
    // The control is limited to 0.2 up to 2.0: 2.5 is written back as 2.0 and gives a divisor of
    // 4000 / 2.0 = 2000, and 0.1 becomes 0.2 and gives 20000.
    for (const TCase C : {TCase{2.5, 2.0}, TCase{0.1, 0.2}, TCase{1.3, 1.3}, TCase{2.0, 2.0}}) {
        Form->NIOZoom->SetValue(C.Typed);
        Form->NIOZoomChange(Form->NIOZoom);
        EXPECT_DOUBLE_EQ(Form->NIOZoom->Value(), C.Shown);
        EXPECT_EQ(Form->Rot3D1->MagDiv(), std::lround(4000 / C.Shown));
    }
    Form->NIOZoom->SetValue(1.5);
    // The gauge handler gets the value as an argument; 4000 / 1.5 rounds to 2667.
    Form->NIOZoomGaugeChange(Form->NIOZoom, 0, 1.5);
    EXPECT_EQ(Form->Rot3D1->MagDiv(), std::lround(4000 / 1.5));
}

TEST_F(Walkthrough, ActivationSetsTheZoomControlWithTheMagnification)
{
    Form->NIOZoom->SetValue(1.5);
    Form->NIOZoomChange(Form->NIOZoom);
    Form->FormActivate(Form.get());
    EXPECT_EQ(Form->NIOZoom->Text(), "0.80");
    EXPECT_EQ(Form->Rot3D1->MagDiv(), std::lround(4000 / 0.8));
    // The next spin step starts from the value shown.
    QTest::mouseClick(Form->NIOZoom, Qt::LeftButton, {}, QPoint(142, 5));
    EXPECT_EQ(Form->NIOZoom->Text(), "0.90");
}

TEST_F(Walkthrough, TheFirstSpinStepTurnsOnceAndHandsTheMouseToRotation)
{
    Form->resize(700, 600);
    Form->Rot3D1->resize(450, 400);
    // The move without a button sets the starting point for the drag that follows.
    Form->Rot3D1->MouseMove(Qt::NoButton, 100, 50);
    Form->Rot3D1->MouseMove(Qt::LeftButton, 50, 50);
    EXPECT_EQ(Form->Rot3D1->ViewAngleZ(), 60) << "before the tick a drag does nothing";

    Form->Timer1Timer(Form->Timer1);
    EXPECT_EQ(Form->SpinAngle(), 360);
    // The tick adds a full turn of 360 to X (110) and Y (170), but only 30 to Z (60).
    EXPECT_EQ(Form->Rot3D1->ViewAngleX(), 470);
    EXPECT_EQ(Form->Rot3D1->ViewAngleY(), 530);
    EXPECT_EQ(Form->Rot3D1->ViewAngleZ(), 90);
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(Form->Rot3D1->MouseAction(), maRotate);

    Form->Rot3D1->MouseMove(Qt::NoButton, 100, 50);
    Form->Rot3D1->MouseMove(Qt::LeftButton, 50, 50);
    // Dragging 50 pixels to the left now turns Z by 40, where the same drag before the tick did
    // nothing.
    EXPECT_EQ(Form->Rot3D1->ViewAngleZ(), 90 + 40);

    Form->FormActivate(Form.get());
    EXPECT_EQ(Form->SpinAngle(), 0);
}

TEST_F(Walkthrough, TheTimerRunsFromCreationAndStopsAfterItsFirstTick)
{
    EXPECT_TRUE(Form->Timer1->Enabled());
    EXPECT_EQ(Form->Timer1->Interval(), 50);
    // Waits in the event loop so the 50 ms timer can fire; the 2000 ms limit leaves room for a
    // slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Timer1->Enabled(); }, 2000));
    EXPECT_EQ(Form->SpinAngle(), 360);
}

TEST_F(Walkthrough, ResizingRecentresTheChart)
{
    // The second size has an odd width, so the halving must round down: 801 / 2 = 400.
    for (const QSize S : {QSize(700, 650), QSize(801, 703)}) {
        Form->resize(S);
        ShowMainForm();
        QApplication::sendPostedEvents();
        EXPECT_EQ(Form->Rot3D1->CentX(), Form->Rot3D1->width() / 2);
        EXPECT_EQ(Form->Rot3D1->CentY(), Form->Rot3D1->height() / 2);
        EXPECT_EQ(Form->Rot3D1->width(), S.width());
        // The rows above and below the chart take 65 and 72 pixels together, so a form 650 high
        // leaves 513 and a centre at 256.
        EXPECT_EQ(Form->Rot3D1->height(), S.height() - 65 - 72);
    }
    Form->hide();
}

TEST_F(Walkthrough, StageFivePictureHoldsTheRedAndGreenAxes)
{
    const auto CountOf = [&](QRgb Rgb) {
        // Renders anew for each count, so the picture matches the current stage. The masks drop
        // the alpha byte, and only pixels of exactly the given colour count.
        Form->Rot3D1->RenderBitmap();
        const QImage Image = AsQImage(Form->Rot3D1->Bitmap().Image());
        int N = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                N += (Image.pixel(X, Y) & 0xFFFFFF) == (Rgb & 0xFFFFFF);
        return N;
    };
    EXPECT_GT(CountOf(qRgb(0, 0, 255)), 200) << "the points";
    EXPECT_EQ(CountOf(qRgb(255, 0, 0)), 0);
    Next(5);
    EXPECT_GT(CountOf(qRgb(255, 0, 0)), 100) << "axis 1, 640 units long";
    EXPECT_GT(CountOf(qRgb(0, 128, 0)), 50) << "axis 2";
}

} // namespace
