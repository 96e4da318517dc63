/*
 * Checks the 32-bit helpers at the edges of their range: a result that fits comes back exact, and
 * one that does not raises an exception.
 */
#include "common/CheckedInt.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CheckedInt, ResultsThatFitAreExact)
{
    EXPECT_EQ(CheckedAdd(2147483600, 47), 2147483647);
    EXPECT_EQ(CheckedSub(-2147483647, 1), INT32_MIN);
    EXPECT_EQ(CheckedMul(-46341, 46340), -2147441940);
    EXPECT_EQ(CheckedDiv(-7, 2), -3); // truncates toward zero
    EXPECT_EQ(CheckedRound(2.5), 2);  // half to even
    EXPECT_EQ(CheckedRound(3.5), 4);
    EXPECT_EQ(CheckedRound(-2.5), -2);
}

TEST(CheckedInt, OverflowRaisesInsteadOfWrapping)
{
    EXPECT_THROW(CheckedAdd(INT32_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(INT32_MIN, 1), EIntOverflow);
    // The product is 2^31, one more than the largest value.
    EXPECT_THROW(CheckedMul(65536, 32768), EIntOverflow);
    // The quotient would be 2^31, which has no positive 32-bit counterpart.
    EXPECT_THROW(CheckedDiv(INT32_MIN, -1), EIntOverflow);
    EXPECT_THROW(CheckedDiv(1, 0), EDivByZero);
    EXPECT_THROW(CheckedNarrow(std::int64_t{1} << 31), EIntOverflow);
    EXPECT_THROW(CheckedRound(std::numeric_limits<double>::quiet_NaN()), EIntOverflow);
    EXPECT_THROW(CheckedRound(std::numeric_limits<double>::infinity()), EIntOverflow);
    // Half to even rounds this up to 2147483648, just out of range.
    EXPECT_THROW(CheckedRound(2147483647.5), EIntOverflow);
}
