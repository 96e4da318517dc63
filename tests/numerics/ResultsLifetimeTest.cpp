#include "numerics/ZYL_math2.h"
#include "tests/numerics/TestData.h"

#include <gtest/gtest.h>

// Runs in its own process: the results are process-wide and must start out absent.
TEST(EigenResults, AbsentUntilTheFirstDecompositionThenKept)
{
    EXPECT_EQ(EigenWidth(), 0);
    EXPECT_EQ(EigResult(1, 0), 0.0);
    EXPECT_EQ(EigResult(1, 1), 0.0);

    // A single observation is refused before anything is computed or written.
    TMatrix Data;
    FillCrescent(Data);
    EXPECT_FALSE(CalcPrincCompNorm(Data, 1, 3, 5, 5, 1));
    EXPECT_EQ(EigenWidth(), 0);
    EXPECT_EQ(EigResult(1, 0), 0.0);

    ASSERT_TRUE(CalcPrincCompNorm(Data, 1, 3, 1, 200, 1));
    const double First = EigResult(1, 0);
    EXPECT_GT(First, 0.0);

    // A failed computation that never reaches the decomposition leaves the results alone.
    EXPECT_FALSE(CalcPrincCompNorm(Data, 1, 3, 200, 1, 1));
    EXPECT_EQ(EigResult(1, 0), First);
}
