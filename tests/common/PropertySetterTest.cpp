#include "common/PropertySetter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A property limited to 0..10, as the controls' size setters are.
struct TLimited {
    int Field = 10;
    int Effects = 0;
    void Set(int V)
    {
        StoreIfChanged(Field, V, std::clamp(V, 0, 10), [this] { ++Effects; });
    }
};

TEST(PropertySetter, EqualValuesRunNoEffectUnlessAlwaysApplied)
{
    int Field = 1, Effects = 0;
    const auto Count = [&] { ++Effects; };
    StoreIfChanged(Field, 1, Count);
    EXPECT_EQ(Effects, 0);
    StoreIfChanged(Field, 2, Count);
    EXPECT_EQ(Field, 2);
    EXPECT_EQ(Effects, 1);
    StoreAndApply(Field, 2, Count);
    EXPECT_EQ(Effects, 2);
}

TEST(PropertySetter, LimitedPropertiesCompareTheValueAsWritten)
{
    TLimited P;
    P.Set(10);
    EXPECT_EQ(P.Effects, 0);
    P.Set(99); // limited to the 10 it holds, but not the value it holds
    EXPECT_EQ(P.Field, 10);
    EXPECT_EQ(P.Effects, 1);
    P.Set(-3);
    EXPECT_EQ(P.Field, 0);
    EXPECT_EQ(P.Effects, 2);
}

} // namespace
