/*
 * Turns short lists of items into display lists with ScaleIntoDisplayList and compares the integer
 * coordinates, codes and palette slots with values worked out by hand. The fixture holds the
 * scaling, the palette and the list; a test sets the scaling, calls Build and reads all three
 * back. Build writes the origin and factors it used into the scaling, and new colours into the
 * palette, so a second Build in the same test starts from what the first one left.
 */
#include "chart3d/Rot3DDisplayList.h"
#include "common/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TRot3DItem Mark(double X, double Y, double Z, TColor Color = clBlack, std::uint8_t Code = 10)
{
    return {X, Y, Z, Color, ikMark, Code};
}

class DisplayListTest : public ::testing::Test {
protected:
    void Build(const std::vector<TRot3DItem>& Items)
    {
        ScaleIntoDisplayList(Items, Scaling, Palette, List);
    }
    // Strips the kind bits from the display code and leaves the palette slot.
    std::uint8_t SlotOf(int Entry) const { return List.FDispCode[Entry] & dcPaletteMask; }

    TRot3DScaling Scaling;
    TRot3DPalette Palette = InitialPalette();
    TRot3DDisplayList List;
};

TEST_F(DisplayListTest, AutomaticOriginAndFactorsAreReadBack)
{
    // X spans 4, Y spans 2, Z does not vary at all.
    Build({Mark(-1, 10, 7), Mark(3, 12, 7), Mark(1, 11, 7)});
    // The automatic origin is the middle of the range, (-1 + 3) / 2 = 1, and the factor is 1000 /
    // range, 1000 / 4 = 250. The ends of the range thus land on -500 and 500. An axis without
    // spread gets factor 1, which avoids a division by zero.
    EXPECT_DOUBLE_EQ(Scaling.OriginX, 1.0);
    EXPECT_DOUBLE_EQ(Scaling.OriginY, 11.0);
    EXPECT_DOUBLE_EQ(Scaling.OriginZ, 7.0);
    EXPECT_DOUBLE_EQ(Scaling.ScaleX, 250.0);
    EXPECT_DOUBLE_EQ(Scaling.ScaleY, 500.0);
    EXPECT_DOUBLE_EQ(Scaling.ScaleZ, 1.0);
    ASSERT_EQ(List.FDispLen, 3);
    EXPECT_EQ(List.FDispX, (std::vector<std::int32_t>{-500, 500, 0}));
    EXPECT_EQ(List.FDispY, (std::vector<std::int32_t>{-500, 500, 0}));
    EXPECT_EQ(List.FDispZ, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(DisplayListTest, RangesAtOrBelowTinyLimitKeepFactorOne)
{
    // X spans 1e-31, which counts as no spread and keeps factor 1; Y spans 2e-30 and is scaled as
    // usual.
    Build({Mark(0, 0, 0), Mark(1e-31, 2e-30, 0)});
    EXPECT_DOUBLE_EQ(Scaling.ScaleX, 1.0);
    EXPECT_DOUBLE_EQ(Scaling.ScaleY, 1000 / 2e-30);
}

TEST_F(DisplayListTest, FixedOriginRoundsHalvesToEven)
{
    Scaling.AutoOrigin = false;
    Scaling.AutoScale = false;
    Scaling.OriginX = 0.5;
    Build({Mark(3.0, 3.5, -2.5), Mark(4.0, 4.5, 2.5)});
    EXPECT_EQ(List.FDispX, (std::vector<std::int32_t>{2, 4})); // 2.5 -> 2, 3.5 -> 4
    // Y keeps origin 0 and factor 1, so 3.5 goes up and 4.5 goes down, both to the even 4.
    EXPECT_EQ(List.FDispY, (std::vector<std::int32_t>{4, 4}));
    EXPECT_EQ(List.FDispZ, (std::vector<std::int32_t>{-2, 2}));
    EXPECT_DOUBLE_EQ(Scaling.OriginX, 0.5);
}

// Fixed holds the factors set before the build, Expected those found in the scaling afterwards.
struct TScaleCase {
    const char* Name;
    bool AutoScale;
    bool IsoMetric;
    double Fixed[3];
    double Expected[3];
};

class ScaleFactorTest : public DisplayListTest, public ::testing::WithParamInterface<TScaleCase> {};

TEST_P(ScaleFactorTest, FactorsUsedAndReadBack)
{
    const TScaleCase& C = GetParam();
    // With the origin fixed at 0, an entry is simply coordinate times factor, which the last three
    // checks rely on.
    Scaling.AutoOrigin = false;
    Scaling.AutoScale = C.AutoScale;
    Scaling.IsoMetric = C.IsoMetric;
    Scaling.ScaleX = C.Fixed[0];
    Scaling.ScaleY = C.Fixed[1];
    Scaling.ScaleZ = C.Fixed[2];
    // Ranges 4 (X), 0 (Y) and 10 (Z): automatic factors 250, 1 and 100.
    Build({Mark(0, 5, 0), Mark(4, 5, 10)});
    EXPECT_DOUBLE_EQ(Scaling.ScaleX, C.Expected[0]);
    EXPECT_DOUBLE_EQ(Scaling.ScaleY, C.Expected[1]);
    EXPECT_DOUBLE_EQ(Scaling.ScaleZ, C.Expected[2]);
    EXPECT_EQ(List.FDispX[1], std::nearbyint(4 * C.Expected[0]));
    EXPECT_EQ(List.FDispY[1], std::nearbyint(5 * C.Expected[1])); // 12.5 -> 12
    EXPECT_EQ(List.FDispZ[1], std::nearbyint(10 * C.Expected[2]));
}

// The sevens must be overwritten when scaling is automatic. Iso-metric then takes the smallest
// factor, and the 1 of the axis without spread counts: min(250, 1, 100) = 1. With fixed factors
// iso-metric takes X's, even though the others are smaller.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleFactorTest,
    ::testing::Values(TScaleCase{"Automatic", true, false, {7, 7, 7}, {250, 1, 100}},
                      TScaleCase{"IsoSmallest", true, true, {7, 7, 7}, {1, 1, 1}},
                      TScaleCase{"Fixed", false, false, {2.5, 1, 3}, {2.5, 1, 3}},
                      TScaleCase{"FixedIsoTakesX", false, true, {2.5, 1, 1}, {2.5, 2.5, 2.5}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DisplayListTest, KindsGiveDisplayCodes)
{
    Build({{1, 1, 1, clBlack, ikMove, 99},
           {2, 2, 2, clBlack, ikLine, 3},
           {3, 3, 3, clBlack, ikMark, 201},
           {4, 4, 4, clRed, 3, 7}});
    // The kind sits in the upper bits and the slot in the lower ones; black is slot 0, so the
    // first three codes show the kind alone. An item of kind 3 gets no kind bits, only red's slot
    // 9, and its parameter 7 is not stored as a mark.
    EXPECT_EQ(List.FDispCode, (std::vector<std::uint8_t>{0x20, 0x40, 0x60, 9}));
    EXPECT_EQ(List.FDispWidth[1], 3);
    EXPECT_EQ(List.FDispMark[2], 201);
    EXPECT_EQ(List.FDispMark[3], 0);
}

TEST_F(DisplayListTest, NewColoursFillFreeSlotsThenShareTheLast)
{
    std::vector<TRot3DItem> Items;
    // Eighteen new colours compete for the sixteen free slots, 16 to 31.
    for (int I = 0; I < 18; ++I)
        Items.push_back(Mark(I, 0, 0, RGBColor(1, 2, I + 1)));
    Items.push_back(Mark(0, 0, 0, clRed)); // a fixed colour uses its slot, takes no free one
    // A colour that already has a slot is found again, even when no slot is free any more.
    Items.push_back(Mark(0, 0, 0, RGBColor(1, 2, 1)));
    Build(Items);
    for (int I = 0; I < 16; ++I) {
        EXPECT_EQ(SlotOf(I), 16 + I);
        EXPECT_EQ(Palette[16 + I], RGBColor(1, 2, I + 1));
    }
    EXPECT_EQ(SlotOf(16), 31);
    EXPECT_EQ(SlotOf(17), 31);
    EXPECT_EQ(Palette[31], RGBColor(1, 2, 16)); // the 17th and 18th show in the 16th's colour
    EXPECT_EQ(SlotOf(18), 9);
    EXPECT_EQ(SlotOf(19), 16);
    EXPECT_EQ(Palette[9], clRed);
}

TEST_F(DisplayListTest, FreeSlotsAreRefilledByEachBuild)
{
    Build({Mark(0, 0, 0, 0x123456), Mark(1, 0, 0, 0x654321)});
    // The first build put 0x654321 in slot 17. The second starts filling at 16 again, so slots do
    // not run out over repeated builds.
    Build({Mark(0, 0, 0, 0x654321), Mark(1, 0, 0, clBlack)});
    EXPECT_EQ(SlotOf(0), 16);
    EXPECT_EQ(Palette[16], 0x654321);
    EXPECT_EQ(SlotOf(1), 0);
}

TEST_F(DisplayListTest, NonFiniteOrHugeCoordinatesRaiseOverflow)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    for (const TRot3DItem& Bad : {Mark(NaN, 0, 0), Mark(0, Inf, 0), Mark(0, 0, -Inf)}) {
        // Fresh objects for each bad item, so that one failed call cannot influence the next.
        TRot3DScaling S;
        TRot3DPalette P = InitialPalette();
        TRot3DDisplayList L;
        EXPECT_THROW(ScaleIntoDisplayList(std::vector{Mark(0, 0, 0), Bad}, S, P, L), EIntOverflow);
    }
    // Automatic scaling would bring a lone large value back to 0. With it off, 3e9 keeps its size
    // and exceeds the largest 32-bit integer, 2147483647.
    Scaling.AutoScale = false;
    Scaling.AutoOrigin = false;
    EXPECT_THROW(Build({Mark(3e9, 0, 0)}), EIntOverflow);
    // Zero times NaN is NaN, so even a point at the origin raises.
    Scaling.ScaleX = NaN;
    EXPECT_THROW(Build({Mark(0, 0, 0)}), EIntOverflow);
}

} // namespace
