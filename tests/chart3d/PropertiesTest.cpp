/*
 * Checks the chart widget's properties through Qt's meta-object, the way a form loader would reach
 * them: their order, their values after creation, and how often writing them repaints. The
 * creation tests build a bare TRot3D, while the others use the fixture's chart and its Paints
 * counter, which is set to 0 before the writes to be counted. Names passed as strings are matched
 * at run time, so renaming a property breaks these tests without a compile error. The last test
 * follows axis names between Qt's Unicode strings and the chart's one-byte strings.
 */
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
    // Starting at propertyOffset leaves out what the widget inherits from its Qt base classes.
    std::vector<std::string> Names;
    for (int I = Meta.propertyOffset(); I < Meta.propertyCount(); ++I)
        Names.emplace_back(Meta.property(I).name());
    return Names;
}

// The whole list is compared, so a property added, removed, renamed or moved in the class
// declaration must be changed here too.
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
    // Wraps the chart's own types, which QVariant has no constructor for. The braces in the table
    // give constants such as clWhite the property's exact type before wrapping.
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
    // AllocSize is 1000 already, yet no room for items is taken at creation.
    EXPECT_EQ(C.ItemCapacity(), 0);
    EXPECT_EQ(C.DataColor(), clBlack);
    EXPECT_EQ(C.ScaleX(), 1.0);
    EXPECT_EQ(C.ScaleZ(), 1.0);
    // 4000 / 0.8, from the magnification above.
    EXPECT_EQ(C.MagDiv(), 5000);
    // Only the X and Z angles count while MouseRot3Axes is off; the 150 degrees of ViewAngleY stay
    // out of the matrix.
    EXPECT_EQ(C.RotMatrix(), RotMatrixTwoAngles(110, 210, adLeftHanded));
    // Half of BoundBoxSize: 800 / 2.
    EXPECT_EQ(C.Corners()[7].X, 400);
    EXPECT_EQ(C.ColorShadow(), clBtnShadow);
    EXPECT_FALSE(C.OnBeforeRenderData);
    EXPECT_EQ(C.DisplayList().FDispLen, 0);
    // The code array has one element even when the list length is 0, so its size does not tell the
    // number of entries.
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
    // A property whose setter repaints without comparing must be listed here; one that is not
    // listed must leave Paints at 0.
    const std::set<std::string> Always = {"Magnification",    "Font",
                                          "ColorChart",       "ColorFrame",
                                          "ColorCubeFrame",   "ColorCubeHidLin",
                                          "ColorCubeFaceLow", "ColorCubeFaceHigh",
                                          "TextFontStyle",    "TextMarkSize"};
    const QMetaObject& Meta = TRot3D::staticMetaObject;
    for (int I = Meta.propertyOffset(); I < Meta.propertyCount(); ++I) {
        const QMetaProperty P = Meta.property(I);
        Paints = 0;
        // A property that cannot be written fails here, before its paints are counted.
        ASSERT_TRUE(P.write(&Chart, P.read(&Chart))) << P.name();
        EXPECT_EQ(Paints, Always.count(P.name()) ? 1 : 0) << P.name();
    }
}

TEST_F(PropertyTest, ChangedValuesRepaintOnce)
{
    // Each value must differ from what the chart holds at that point, or the comparing setters
    // would skip the repaint. The changes add up on one chart.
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
        // Exactly one: the colour scheme replaces several colours, as checked below, but still
        // paints once.
        EXPECT_EQ(Paints, 1) << Name;
        EXPECT_EQ(Chart.property(Name), Value) << Name;
    }
    EXPECT_EQ(Chart.AxNameY(), "Tiefe");
    // These two colours have no property of their own; they follow from the csBWG scheme written
    // above.
    EXPECT_EQ(Chart.ColorShadow(), clGray);
    EXPECT_EQ(Chart.ColorHighlight(), clWhite);
    // Plain fields: no repaint.
    Paints = 0;
    // Stored for later use only, so even new values leave the picture as it is.
    Chart.SetAllocSize(5);
    Chart.SetMouseAction(maPan);
    Chart.SetDataColor(clRed);
    EXPECT_EQ(Paints, 0);
}

// Checks both directions: a name written as a QString and read by the chart's getter, then one set
// in bytes and read back as a property.
TEST_F(PropertyTest, AxisNamesAreWindows1252Inside)
{
    Chart.setProperty("AxNameX", QString::fromUtf8("Größe"));
    // Each umlaut and the sharp s is one byte here but two in UTF-8. The literal is split because
    // the e is a hex digit and would otherwise be read as part of the escape \xDF.
    EXPECT_EQ(Chart.AxNameX(), "Gr\xF6\xDF"
                               "e");
    // No split is needed here, since h cannot continue a hex escape.
    Chart.SetAxNameZ("H\xF6he");
    EXPECT_EQ(Chart.property("AxNameZ").toString(), QString::fromUtf8("Höhe"));
}

} // namespace
