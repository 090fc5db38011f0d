#include "economy/resources/LivesRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quillon::LivesRules {
namespace {

constexpr double kNow = 1798804800.25;

TEST(LivesRulesTest, AnAbsenceEarnsALifePerPeriodUpToTheEmptySlotsAndKeepsThePhase) {
    struct Case {
        int lives;
        double dueIn;  // next life due this long after now (negative: overdue)
        int restored;
        int after;
        double nextDueIn;  // -1: nothing due (full)
    };
    for (const auto& c : {
             Case{3, -3900, 2, 5, -1},  // closed for 4000 s with the next life due 100 s later
             Case{2, -2000, 2, 4, 1600},
             Case{2, -1800, 2, 4, 1800},  // a whole period late: the instant of the last regained life stands
             Case{4, -0.5, 1, 5, -1},
             Case{0, -kNow, 5, 5, -1},   // a first start: nothing stored, everything due
             Case{-3, -10, 1, 1, 1790},  // a negative count is raised to 0 first
             Case{3, 100, 0, 3, 100},
             Case{5, 100, 0, 5, -1},
         }) {
        auto step = Regenerate(c.lives, 5, kNow + c.dueIn, kNow);
        SCOPED_TRACE(testing::Message() << c.lives << " lives, due in " << c.dueIn);
        EXPECT_EQ(step.due, c.dueIn <= 0);
        EXPECT_EQ(step.restored, c.restored);
        EXPECT_EQ(step.lives, c.after);
        if (c.nextDueIn < 0) {
            EXPECT_EQ(step.nextDue, 0);
        } else {
            EXPECT_NEAR(step.nextDue - kNow, c.nextDueIn, 1e-3);
        }
    }
}

TEST(LivesRulesTest, AClockSetBackNeverHoldsALifeBackForMoreThanAPeriod) {
    auto step = Regenerate(3, 5, kNow + 86400 + 100, kNow);
    EXPECT_FALSE(step.due);
    EXPECT_NEAR(step.nextDue - kNow, 1800, 1e-6);
}

TEST(LivesRulesTest, StoredInstantsThatAreNotFiniteNumbersCountAsNothing) {
    EXPECT_EQ(ReadInstant("1798804800.25"), 1798804800.25);
    for (const char* text : {"", "garbage", "12:30", "nan", "inf", "-inf", "1e400"})
        EXPECT_EQ(ReadInstant(text), 0) << text;
    EXPECT_EQ(WriteInstant(0), "0");
    EXPECT_EQ(WriteInstant(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(ReadInstant(WriteInstant(kNow + 1800)), kNow + 1800);
}

TEST(LivesRulesTest, TheTimerTextCarriesRoundedSecondsAndNeverGoesNegative) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const auto& c : {
             Case{1799.2, "29:59"},
             Case{1799.6, "30:00"},  // not "29:60"
             Case{1800, "30:00"},
             Case{65, "1:05"},
             Case{59.5, "1:00"},
             Case{0.5, "0:00"},  // halves go to the even number
             Case{1.5, "0:02"},
             Case{-0.4, "0:00"},  // the instant a life is due, before the check has run: not "-1:00"
             Case{-61, "0:00"},
             Case{3600, "1 hrs"},
             Case{3601, "2 hrs"},
             Case{7200.5, "3 hrs"},
         }) {
        EXPECT_EQ(FormatTimeLeft(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace Quillon::LivesRules
