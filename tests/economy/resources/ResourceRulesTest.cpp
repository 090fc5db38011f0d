/*
 * Checks the balance arithmetic on plain pairs of settled and pending amounts, without a manager
 * or a file.
 */
#include "economy/resources/ResourceRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace Quillon::ResourceRules {
namespace {

TEST(ResourceRulesTest, TakingSpendsSettledFirstThenPendingAndNeverGoesBelowZero) {
    struct Case {
        Balances before;
        int quantity;
        Balances after;
    };
    // Taking 8 from {5, 10} spends the 5 settled, then 3 pending, leaving {0, 7}. A pending part
    // that is already negative ends at 0.
    for (const auto& c : {
             Case{{5, 10}, 8, {0, 7}},
             Case{{5, 10}, 20, {0, 0}},
             Case{{5, 10}, 15, {0, 0}},
             Case{{5, 10}, 3, {2, 10}},
             Case{{5, 10}, 0, {5, 10}},
             Case{{5, 10}, -4, {5, 10}},  // taking a negative amount gives nothing
             Case{{INT_MAX, INT_MAX}, INT_MAX, {0, INT_MAX}},
             Case{{0, INT_MIN}, 1, {0, 0}},
         }) {
        EXPECT_EQ(Take(c.before, c.quantity), c.after)
            << c.before.settled << "+" << c.before.pending << " take " << c.quantity;
    }
}

TEST(ResourceRulesTest, FoldingBoundsTheSumAndDropsWhatLiesAbove) {
    EXPECT_EQ(Fold({9999990, 50}, 9999999), (Balances{9999999, 0}));
    // 10 - 30 is -20, which the fold raises to 0.
    EXPECT_EQ(Fold({10, -30}, 9999999), (Balances{0, 0}));
    // The sum has to saturate before it is bounded, or it would wrap to a negative number and fold
    // to 0.
    EXPECT_EQ(Fold({INT_MAX, INT_MAX}, INT_MAX), (Balances{INT_MAX, 0}));
    EXPECT_EQ(FoldUnbounded({2, 3}), (Balances{5, 0}));
    EXPECT_EQ(FoldUnbounded({INT_MAX, 1}), (Balances{INT_MAX, 0}));
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(-3, 5), 2);
}

}  // namespace
}  // namespace Quillon::ResourceRules
