#include "Rot3DFixture.h"
#include "common/Exceptions.h"

#include <QMetaProperty>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> OwnPropertyNames(const QMetaObject& Meta)
{
    std::vector<std::string> Names;
    for (int I = Meta.propertyOffset(); I < Meta.propertyCount(); ++I)
        Names.emplace_back(Meta.property(I).name());
    return Names;
}

TEST(Rot3DCreation, PropertiesInStreamOrder)
{
    const std::vector<std::string> Expected = {"AllocSize",
                                               "OriginX",
                                               "OriginY",
                                               "OriginZ",
                                               "AutoOrigin",
                                               "AutoScale",
                                               "IsoMetric",
                                               "ViewAngleX",
                                               "ViewAngleY",
                                               "ViewAngleZ",
                                               "Magnification",
                                               "CentX",
                                               "CentY",
                                               "AxDir",
                                               "MouseRot3Axes",
                                               "BoundBoxSize",
                                               "AxSize",
                                               "ShowAxes",
                                               "AxNameX",
                                               "AxNameY",
                                               "AxNameZ",
                                               "Font",
                                               "ColorChart",
                                               "ColorFrame",
                                               "ColorScheme",
                                               "FrameStyle",
                                               "BoundBoxStyle",
                                               "ColorCubeFrame",
                                               "ColorCubeHidLin",
                                               "ColorCubeFaceLow",
                                               "ColorCubeFaceHigh",
                                               "TextFontStyle",
                                               "TextMarkSize",
                                               "MouseAction"};
    EXPECT_EQ(OwnPropertyNames(TRot3D::staticMetaObject), Expected);
}

TEST(Rot3DCreation, ValuesAfterCreation)
{
    TRot3D C;
    const auto V = [](auto Value) { return QVariant::fromValue(Value); };
    const std::vector<std::pair<const char*, QVariant>> Defaults = {
        {"AllocSize", 1000},
        {"OriginX", 0.0},
        {"OriginZ", 0.0},
        {"AutoOrigin", true},
        {"AutoScale", true},
        {"IsoMetric", false},
        {"ViewAngleX", 110.0},
        {"ViewAngleY", 150.0},
        {"ViewAngleZ", 210.0},
        {"Magnification", 0.8},
        {"CentX", C.width() / 2},
        {"CentY", C.height() / 2},
        {"AxDir", V(adLeftHanded)},
        {"MouseRot3Axes", false},
        {"BoundBoxSize", 800},
        {"AxSize", 700},
        {"ShowAxes", true},
        {"AxNameX", QStringLiteral("X")},
        {"AxNameY", QStringLiteral("Y")},
        {"AxNameZ", QStringLiteral("Z")},
        {"ColorChart", V(TColor{clWhite})},
        {"ColorFrame", V(TColor{clBlack})},
        {"ColorScheme", V(csSystem)},
        {"FrameStyle", V(fsLowered)},
        {"BoundBoxStyle", V(bbFaces)},
        {"ColorCubeFrame", V(TColor{0x404040})},
        {"ColorCubeHidLin", V(TColor{0xB0B0B0})},
        {"ColorCubeFaceLow", V(TColor{0xC0C0C0})},
        {"ColorCubeFaceHigh", V(TColor{0xEEEEEE})},
        {"TextFontStyle", V(TFontStyles{0})},
        {"TextMarkSize", V(std::uint8_t{8})},
        {"MouseAction", V(maRotate)}};
    for (const auto& [Name, Value] : Defaults)
        EXPECT_EQ(C.property(Name), Value) << Name;

    // What no property shows.
    EXPECT_EQ(C.NumItems(), 0);
    EXPECT_EQ(C.ItemCapacity(), 0);
    EXPECT_EQ(C.DataColor(), clBlack);
    EXPECT_EQ(C.ScaleX(), 1.0);
    EXPECT_EQ(C.ScaleZ(), 1.0);
    EXPECT_EQ(C.MagDiv(), 5000);
    EXPECT_EQ(C.RotMatrix(), RotMatrixTwoAngles(110, 210, adLeftHanded));
    EXPECT_EQ(C.Corners()[7].X, 400);
    EXPECT_EQ(C.ColorShadow(), clBtnShadow);
    EXPECT_FALSE(C.OnBeforeRenderData);
    EXPECT_EQ(C.DisplayList().FDispLen, 0);
    EXPECT_EQ(C.DisplayList().FDispCode.size(), 1u);
    EXPECT_EQ(C.Palette()[15], clWhite);
    EXPECT_EQ(C.Palette()[16], 0);
    EXPECT_EQ(C.Bitmap().Width(), C.width() - 2);
}

using PropertyTest = Rot3DFixture;

// Writing a property its own value repaints only for the colour, style and size setters and
// for the magnification; every other setter compares first.
TEST_F(PropertyTest, WhichSettersRepaintWithoutAChange)
{
    const std::set<std::string> Always = {"Magnification",    "Font",
                                          "ColorChart",       "ColorFrame",
                                          "ColorCubeFrame",   "ColorCubeHidLin",
                                          "ColorCubeFaceLow", "ColorCubeFaceHigh",
                                          "TextFontStyle",    "TextMarkSize"};
    const QMetaObject& Meta = TRot3D::staticMetaObject;
    for (int I = Meta.propertyOffset(); I < Meta.propertyCount(); ++I) {
        const QMetaProperty P = Meta.property(I);
        Paints = 0;
        ASSERT_TRUE(P.write(&Chart, P.read(&Chart))) << P.name();
        EXPECT_EQ(Paints, Always.count(P.name()) ? 1 : 0) << P.name();
    }
}

TEST_F(PropertyTest, ChangedValuesRepaintOnce)
{
    const std::vector<std::pair<const char*, QVariant>> Changes = {
        {"OriginX", 2.0},
        {"ViewAngleY", 33.0},
        {"CentX", 17},
        {"AxDir", QVariant::fromValue(adRightHanded)},
        {"MouseRot3Axes", true},
        {"BoundBoxSize", 1000},
        {"AxSize", 100},
        {"ShowAxes", false},
        {"AxNameY", QStringLiteral("Tiefe")},
        {"ColorScheme", QVariant::fromValue(csBWG)},
        {"FrameStyle", QVariant::fromValue(fsRaised)},
        {"BoundBoxStyle", QVariant::fromValue(bbFrame)}};
    for (const auto& [Name, Value] : Changes) {
        Paints = 0;
        ASSERT_TRUE(Chart.setProperty(Name, Value)) << Name;
        EXPECT_EQ(Paints, 1) << Name;
        EXPECT_EQ(Chart.property(Name), Value) << Name;
    }
    EXPECT_EQ(Chart.AxNameY(), "Tiefe");
    EXPECT_EQ(Chart.ColorShadow(), clGray);
    EXPECT_EQ(Chart.ColorHighlight(), clWhite);
    // Plain fields: no repaint.
    Paints = 0;
    Chart.SetAllocSize(5);
    Chart.SetMouseAction(maPan);
    Chart.SetDataColor(clRed);
    EXPECT_EQ(Paints, 0);
}

TEST_F(PropertyTest, AxisNamesAreWindows1252Inside)
{
    Chart.setProperty("AxNameX", QString::fromUtf8("Größe"));
    EXPECT_EQ(Chart.AxNameX(), "Gr\xF6\xDF"
                               "e");
    Chart.SetAxNameZ("H\xF6he");
    EXPECT_EQ(Chart.property("AxNameZ").toString(), QString::fromUtf8("Höhe"));
}

struct TMagCase {
    double Value;
    std::int32_t MagDiv;
};

TEST_F(PropertyTest, MagnificationClampsAndReadsBackTheDivisor)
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

TEST_F(PropertyTest, GeometrySettersClamp)
{
    Chart.SetCentX(-3);
    EXPECT_EQ(Chart.CentX(), 0);
    Chart.SetCentX(W + 10);
    EXPECT_EQ(Chart.CentX(), W);
    Chart.SetCentY(H + 1);
    EXPECT_EQ(Chart.CentY(), H);

    for (const auto& [Value, Size] :
         {std::pair{5000, 4000}, {801, 800}, {-5, 0}, {4001, 4000}, {4000, 4000}, {1001, 1000}}) {
        Chart.SetBoundBoxSize(Value);
        EXPECT_EQ(Chart.GetBoundBoxSize(), Size) << Value;
        EXPECT_EQ(Chart.Corners()[7].Y, Size / 2) << Value;
        EXPECT_EQ(Chart.Corners()[0].Z, -Size / 2) << Value;
    }
    Paints = 0;
    Chart.SetBoundBoxSize(1000);
    EXPECT_EQ(Paints, 0);

    Chart.SetAxSize(-1);
    EXPECT_EQ(Chart.AxSize(), 0);
    Chart.SetAxSize(4001);
    EXPECT_EQ(Chart.AxSize(), 4000);
}

// Counts the matrix rebuilds.
class CountingRot3D : public TRot3D {
public:
    int Rebuilds = 0;
    int Rebuilds3 = 0;

protected:
    void CalcRotMatrix() override
    {
        ++Rebuilds;
        TRot3D::CalcRotMatrix();
    }
    void CalcRotMatrix3Axes() override
    {
        ++Rebuilds3;
        TRot3D::CalcRotMatrix3Axes();
    }
};

TEST(Rot3DViewAngles, UnchangedAnglesNeitherRebuildNorRepaint)
{
    CountingRot3D C;
    C.show();
    int Paints = 0;
    C.OnDataRendered = [&](TObject*, TCanvas*&) { ++Paints; };
    C.SetViewAngles(110, 150, 210);
    C.SetViewAngleX(110);
    C.SetViewAngleZ(210);
    EXPECT_EQ(C.Rebuilds, 0);
    EXPECT_EQ(Paints, 0);
    C.SetViewAngles(110, 170, 60);
    EXPECT_EQ(C.Rebuilds, 1);
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(C.RotMatrix(), RotMatrixTwoAngles(110, 60, adLeftHanded));
    C.SetMouseRot3Axes(true);
    EXPECT_EQ(C.Rebuilds3, 1);
    EXPECT_EQ(C.RotMatrix(), RotMatrixThreeAngles(110, 170, 60, adLeftHanded));
    C.SetAxDir(adRightHanded);
    EXPECT_EQ(C.RotMatrix(), RotMatrixThreeAngles(110, 170, 60, adRightHanded));
}

TEST_F(PropertyTest, YAngleAloneLeavesTheTwoAnglePicture)
{
    const TImage Before = Chart.Bitmap().Image();
    const TRotMatrix M = Chart.RotMatrix();
    Chart.SetViewAngleY(-75);
    EXPECT_EQ(Chart.RotMatrix(), M);
    EXPECT_TRUE(Chart.Bitmap().Image() == Before);
}

TEST_F(PropertyTest, NonFiniteAngleRaisesAndChangesNothing)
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
    Chart.SetMouseRot3Axes(true);
    EXPECT_EQ(Chart.RotMatrix(), RotMatrixThreeAngles(110, 150, 210, adLeftHanded));
}

} // namespace
