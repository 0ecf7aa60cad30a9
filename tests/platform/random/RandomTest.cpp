/*
 * Checks that the shared random source repeats for a given seed and stays within its range; every
 * test seeds it before drawing.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

namespace {

std::vector<double> draw(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::next());
    }
    return values;
}

TEST(RandomTest, SeededSourceRepeatsItsSequence) {
    Random::seed(42);
    const auto first = draw(20);
    Random::seed(42);
    EXPECT_EQ(draw(20), first);
    Random::seed(43);
    EXPECT_NE(draw(20), first);
}

TEST(RandomTest, ValuesStayInTheHalfOpenUnitRangeAndSpreadOverIt) {
    Random::seed(7);
    int low = 0;
    for (double value : draw(10000)) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        low += value < 0.5 ? 1 : 0;
    }
    // For 10000 fair draws the standard deviation is 50, so 300 allows six of them.
    EXPECT_NEAR(low, 5000, 300);
}

}  // namespace
