/*
 * Drives a whole chart through its public calls and watches three things: the stored items, the
 * display list built from them and the number of paints counted by the fixture. MarkAt, DrawTo and
 * MoveTo only append to the store; BuildDisplayList scales the store into the list and paints.
 * Items added or cleared therefore do not show until the next build, while some setters rebuild by
 * themselves and others only repaint. Tests that count paints set the counter to zero just before
 * the calls of interest.
 */
#include "ChartFixture.h"
#include "common/Exceptions.h"

#include <random>

namespace {

using ItemStoreTest = ChartFixture;

TEST_F(ItemStoreTest, AllocSizeAcceptsOneToAMillion)
{
    // The pairs run in order on one chart. A refused value leaves the previous size in place, so
    // 1000001 keeps 1000 the first time and 1000000 the second.
    for (const auto& [Value, Kept] : {std::pair{0, 1000},
                                      {1000001, 1000},
                                      {-7, 1000},
                                      {1, 1},
                                      {1000000, 1000000},
                                      {1000001, 1000000},
                                      {250, 250}}) {
        Chart.SetAllocSize(Value);
        EXPECT_EQ(Chart.AllocSize(), Kept) << Value;
    }
}

TEST_F(ItemStoreTest, StoreGrowsByAllocSizeWhenFull)
{
    for (int I = 0; I < 1000; ++I)
        Chart.MarkAt(I, 0, 0, 1);
    EXPECT_EQ(Chart.ItemCapacity(), 1000);
    Chart.MarkAt(0, 0, 0, 1);
    EXPECT_EQ(Chart.ItemCapacity(), 2000);
    EXPECT_EQ(Chart.NumItems(), 1001);
    Chart.SetAllocSize(3);
    // The store holds 1001 items with room for 2000. The 2001st finds it full and adds the new
    // step of 3, giving 2003; the room already there is not affected by the change of size.
    for (int I = 0; I < 1000; ++I)
        Chart.MarkAt(0, 0, 0, 1);
    EXPECT_EQ(Chart.ItemCapacity(), 2003);
    // Growing must carry the older items over unchanged.
    EXPECT_EQ(Chart.Items()[999].X, 999);
}

TEST_F(ItemStoreTest, ItemsRecordTheDrawingState)
{
    Paints = 0;
    // An item keeps the colour that was set when it was added, so the later change to blue must
    // not reach the first mark.
    Chart.SetDataColor(clRed);
    Chart.MarkAt(1, 2, 3, 201);
    Chart.SetDataColor(clBlue);
    Chart.DrawTo(4, 5, 6);
    Chart.MoveTo(7, 8, 9);
    EXPECT_EQ(Paints, 0); // appending neither builds nor paints
    EXPECT_EQ(Chart.DisplayList().FDispLen, 0);
    const auto Items = Chart.Items();
    ASSERT_EQ(Items.size(), 3u);
    EXPECT_EQ(Items[0].Color, clRed);
    EXPECT_EQ(Items[0].Kind, ikMark);
    EXPECT_EQ(Items[0].Param, 201);
    EXPECT_EQ(Items[1].Kind, ikLine);
    EXPECT_EQ(Items[1].Param, 1); // the line width
    EXPECT_EQ(Items[1].Color, clBlue);
    EXPECT_EQ(Items[2].Kind, ikMove);
    EXPECT_EQ(Items[2].Z, 9);
}

TEST_F(ItemStoreTest, ClearReleasesTheStoreButKeepsTheDisplayList)
{
    Chart.MarkAt(1, 2, 3, 1);
    Chart.MarkAt(2, 2, 3, 1);
    Chart.BuildDisplayList();
    Paints = 0;
    Chart.Clear();
    EXPECT_EQ(Chart.NumItems(), 0);
    EXPECT_EQ(Chart.ItemCapacity(), 0);
    // The old list survives, so the chart can still be drawn after the items are gone.
    EXPECT_EQ(Chart.DisplayList().FDispLen, 2);
    EXPECT_EQ(Paints, 0);
    Chart.MarkAt(0, 0, 0, 1);
    // The first item after Clear allocates a full step again.
    EXPECT_EQ(Chart.ItemCapacity(), 1000);
}

TEST_F(ItemStoreTest, EmptyBuildKeepsOriginAndFactorsAndDoesNotPaint)
{
    Chart.MarkAt(0, 0, 0, 1);
    Chart.MarkAt(4, 2, 8, 1);
    Chart.BuildDisplayList();
    EXPECT_EQ(Chart.OriginX(), 2);
    EXPECT_EQ(Chart.ScaleX(), 250);
    Chart.Clear();
    Paints = 0;
    // An empty store has no range to take an origin or factor from, so the values of the last
    // build stay: (0 + 4) / 2 = 2 and 1000 / 4 = 250 for X. The list itself is emptied.
    Chart.BuildDisplayList();
    EXPECT_EQ(Paints, 0);
    EXPECT_EQ(Chart.DisplayList().FDispLen, 0);
    EXPECT_EQ(Chart.OriginX(), 2);
    EXPECT_EQ(Chart.OriginZ(), 4);
    EXPECT_EQ(Chart.ScaleX(), 250);
    EXPECT_EQ(Chart.ScaleY(), 500);
}

TEST_F(ItemStoreTest, ScalingSettersRebuildOrRepaintOnlyOnChange)
{
    Chart.MarkAt(0, 0, 0, 1);
    Chart.MarkAt(2, 4, 1, 1); // automatic factors 500, 250, 1000
    Chart.BuildDisplayList();
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 500);

    Paints = 0;
    Chart.SetIsoMetric(true); // rebuilds: the smallest factor (250, from Y) for all axes
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 250);
    // Setting a value that is already in force must neither rebuild nor paint.
    Chart.SetIsoMetric(true);
    Chart.SetAutoOrigin(true);
    EXPECT_EQ(Paints, 1);

    // The build wrote its common factor 250 back to all three axes, so this call changes nothing.
    Chart.SetScaleFactors(250, 250, 250); // already the factors in use
    EXPECT_EQ(Paints, 1);
    Chart.SetScaleFactors(2.5, 1, 1); // stored and painted, applied at the next build
    EXPECT_EQ(Paints, 2);
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 250);
    Chart.SetAutoScale(false); // iso-metric and fixed: X's factor for all three
    EXPECT_EQ(Paints, 3);
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 2); // (2 - 1) * 2.5 = 2.5 -> 2
    EXPECT_EQ(Chart.DisplayList().FDispY[1], 5); // (4 - 2) * 2.5
    EXPECT_EQ(Chart.ScaleZ(), 2.5);

    // Rebuilds with the origin found automatically, which now stays as the fixed one.
    Chart.SetAutoOrigin(false);
    EXPECT_EQ(Paints, 4);
    Chart.SetOriginX(-1); // repaints, but the list keeps the old origin until the next build
    EXPECT_EQ(Paints, 5);
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 2);
    Chart.SetOriginX(-1);
    EXPECT_EQ(Paints, 5);
    Chart.BuildDisplayList();
    EXPECT_EQ(Chart.DisplayList().FDispX[1], 8); // (2 + 1) * 2.5 = 7.5 -> 8
}

TEST_F(ItemStoreTest, AMillionItemsBuildAndPaint)
{
    // This call paints once and the build once more, which makes the two paints expected at the
    // end; the million appends add none.
    Chart.SetViewAngles(110, 170, 60);
    std::mt19937 Gen(7);
    std::uniform_real_distribution<double> U(-1, 1);
    for (int I = 0; I < 1000000; ++I)
        Chart.MarkAt(U(Gen), U(Gen), U(Gen), 10);
    // Steps of 1000 reach the million exactly, with no spare room.
    EXPECT_EQ(Chart.ItemCapacity(), 1000000);
    Chart.BuildDisplayList();
    EXPECT_EQ(Chart.DisplayList().FDispLen, 1000000);
    EXPECT_EQ(Paints, 2);
}

} // namespace
