/*
 * Checks that a component's message reads the same through Message and what, and that dynamic_cast
 * tells the EZYLError family from other exceptions.
 */
#include "common/Exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, ComponentMessagesAndFamily)
{
    const EZYLVectorError E(EZYLError::ComponentMessage("Vec1", ": not enough memory on heap"));
    EXPECT_EQ(E.Message(), "Component \"Vec1\": not enough memory on heap");
    EXPECT_STREQ(E.what(), E.Message().c_str());
    const EZYLError& Root = E;
    EXPECT_NE(dynamic_cast<const EZYLVectorError*>(&Root), nullptr);
    const Exception& Base = EPraxo("x");
    EXPECT_EQ(dynamic_cast<const EZYLError*>(&Base), nullptr); // EPraxo is outside the suite
}
