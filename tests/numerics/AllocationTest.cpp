#include "common/Progress.h"
#include "numerics/ZYL_math2.h"
#include "tests/numerics/AllocationCounter.h"
#include "tests/numerics/TestData.h"

#include <gtest/gtest.h>

// Once the process-wide results and working arrays have their size, principal components of a
// handful of variables allocate nothing, in every mode, with or without a hook.
TEST(CalcPrincComp, AHandfulOfVariablesAllocatesNothing)
{
    TMatrix Data;
    FillRandom(Data, 4, 300, 9);
    int Steps = 0;
    for (const bool Hooked : {false, true}) {
        if (Hooked)
            ProgressHook = [&](int) { ++Steps; };
        for (const int Vars : {4, 3, 2, 1}) {
            ASSERT_TRUE(CalcPrincCompNorm(Data, 1, Vars, 1, 300, 1));
            for (const int Mode : {0, 1, 2, 3, 4, 7}) {
                const long long Before = AllocationCount();
                EXPECT_TRUE(CalcPrincCompNorm(Data, 1, Vars, 1, 300, Mode));
                EXPECT_TRUE(CalcPrincCompNorm(Data, 2, Vars + 1, 1, 300, Mode)); // partly outside
                EXPECT_EQ(AllocationCount() - Before, 0)
                    << Vars << " variables, mode " << Mode << " hooked " << Hooked;
            }
        }
    }
    ProgressHook = nullptr;
    EXPECT_GT(Steps, 0);
}
