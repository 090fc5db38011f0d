/*
 * Checks that Range() includes its low end, leaves out its high end, and returns the low end when
 * both are equal.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(Random, WholeNumbersCoverTheRangeWithoutItsEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-2, 3));
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    // The width of this range, 2^32 - 1, does not fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace engine
