/*
 * Exercises TVector and TMatrix at their edges: indices outside the one-based range, sizes of zero
 * and below, growth, and a size too large to store. A counter attached through SetOnChange tells a
 * silently ignored call from one that notifies. The growth test also reads ColumnData and the
 * allocation count to pin down the memory layout.
 */
#include "common/Exceptions.h"
#include "numerics/ZYL_matrix.h"
#include "numerics/ZYL_vector.h"
#include "tests/numerics/AllocationCounter.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct TEventCount {
    int Count = 0;
    // The handler captures this, so the counter must stay where it is for as long as the vector or
    // matrix can fire.
    TNotifyEvent Handler()
    {
        return [this](TObject*) { ++Count; };
    }
};

} // namespace

TEST(Vector, BoundsAreToleratedAndOnlyRealChangesFire)
{
    TVector V;
    TEventCount Events;
    V.SetOnChange(Events.Handler());
    EXPECT_EQ(V.NrOfElem(), 1);
    EXPECT_EQ(V.Elem(1), 0.0);

    V.SetElem(0, 5);
    V.SetElem(2, 5);
    EXPECT_EQ(V.Elem(0), 0.0);
    EXPECT_EQ(V.Elem(2), 0.0);
    EXPECT_EQ(Events.Count, 0);

    V.SetNrOfElem(0);
    V.SetNrOfElem(-3);
    V.SetNrOfElem(1);
    // The result says whether the size is acceptable, not whether anything changed: Resize(1) on
    // one element gives true without an event.
    EXPECT_FALSE(V.Resize(0));
    EXPECT_TRUE(V.Resize(1));
    EXPECT_EQ(V.NrOfElem(), 1);
    EXPECT_EQ(Events.Count, 0);

    V.SetElem(1, 7);
    V.SetNrOfElem(3);
    EXPECT_EQ(Events.Count, 2);
    EXPECT_EQ(V.Elem(1), 7.0);
    EXPECT_EQ(V.Elem(3), 0.0);
    // One event for the whole fill, not one per element.
    V.Fill(2.5);
    EXPECT_EQ(V.Elem(3), 2.5);
    EXPECT_EQ(Events.Count, 3);
}

TEST(Matrix, OutOfRangeReadsGiveZeroAndWritesAreIgnoredSilently)
{
    TMatrix M;
    TEventCount Events;
    M.SetOnChange(Events.Handler());
    EXPECT_EQ(M.NrOfColumns(), 1);
    EXPECT_EQ(M.NrOfRows(), 1);
    EXPECT_EQ(M.DataID(), "");
    for (const auto& [C, R] : {std::pair{0, 1}, {2, 1}, {1, 2}, {1, 0}, {INT_MIN, INT_MAX}}) {
        M.SetElem(C, R, 9);
        EXPECT_EQ(M.Elem(C, R), 0.0);
    }
    EXPECT_EQ(M.Elem(1, 1), 0.0);
    EXPECT_EQ(Events.Count, 0);

    M.SetElem(1, 1, 4);
    EXPECT_EQ(M.Elem(1, 1), 4.0);
    EXPECT_EQ(Events.Count, 1);
    M.SetNrOfColumns(1); // unchanged, yet resizes and fires
    M.SetNrOfRows(1);
    EXPECT_EQ(Events.Count, 3);
    EXPECT_EQ(M.Elem(1, 1), 4.0);
}

TEST(Matrix, EmptyDimensionKeepsOneStoredColumn)
{
    TMatrix M;
    M.Resize(3, 5);
    for (int R = 1; R <= 5; ++R) {
        M.SetElem(1, R, R);
        M.SetElem(2, R, 10 + R);
    }
    EXPECT_TRUE(M.Resize(0, 5));
    EXPECT_EQ(M.NrOfColumns(), 0);
    EXPECT_EQ(M.NrOfRows(), 5);
    EXPECT_EQ(M.Elem(1, 1), 0.0);
    // Column 1 is still stored though unreachable; had this write slipped through, row 1 would
    // read 99 instead of 1 below.
    M.SetElem(1, 1, 99); // out of range now
    M.Resize(2, 5);
    for (int R = 1; R <= 5; ++R) {
        EXPECT_EQ(M.Elem(1, R), R);
        EXPECT_EQ(M.Elem(2, R), 0.0);
    }
    M.Resize(-4, -1);
    EXPECT_EQ(M.NrOfColumns(), 0);
    EXPECT_EQ(M.NrOfRows(), 0);
}

TEST(Matrix, GrowingKeepsValuesInOneContiguousBlock)
{
    TMatrix M;
    M.SetNrOfColumns(3);
    const long long Before = AllocationCount(); // to show how the matrix stores its cells
    M.SetNrOfRows(200);
    EXPECT_EQ(AllocationCount() - Before, 1);
    EXPECT_EQ(M.ColumnData(2), M.ColumnData(1) + 200);
    EXPECT_EQ(M.ColumnData(3), M.ColumnData(2) + 200);
    for (int C = 1; C <= 3; ++C)
        for (int R = 1; R <= 200; ++R) {
            EXPECT_EQ(M.Elem(C, R), 0.0);
            M.SetElem(C, R, C * 1000 + R);
        }

    // More rows widen the column stride from 200 to 250, so values must move: 2001 goes from
    // offset 200 to 250.
    M.Resize(4, 250);
    for (int C = 1; C <= 4; ++C)
        for (int R = 1; R <= 250; ++R)
            ASSERT_EQ(M.Elem(C, R), C <= 3 && R <= 200 ? C * 1000 + R : 0.0) << C << "," << R;
}

TEST(Matrix, StorageThatCannotExistRaisesAndKeepsTheMatrix)
{
    TMatrix M;
    M.SetName("Data");
    M.SetElem(1, 1, 3);
    try {
        // About 2^62 cells of 8 bytes overflow a 64-bit byte count.
        M.Resize(INT_MAX, INT_MAX);
        FAIL() << "no exception";
    } catch (const EZYLMatrixError& E) {
        EXPECT_EQ(E.Message(), "Component \"Data\": not enough memory on heap");
    }
    EXPECT_EQ(M.NrOfColumns(), 1);
    EXPECT_EQ(M.Elem(1, 1), 3.0);
}
