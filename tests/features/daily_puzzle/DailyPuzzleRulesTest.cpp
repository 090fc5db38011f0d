/*
 * Pins down the daily puzzle's rules as plain functions: dates, completed days and counts go in,
 * and layouts, keys, texts or sounds come out. The date taken as today is passed in as an
 * argument, so results do not hang on the machine's clock. The calendar tests turn a day into a
 * grid index by way of LeadingEmptyCells. The milestone tests rest on one idea: the last milestone
 * moves to the length of the month.
 */
#include <gtest/gtest.h>

#include "features/daily_puzzle/DailyPuzzleRules.h"

namespace Quillon::DailyPuzzleRules {
namespace {

// April 2025 starts on a Tuesday, which leaves one empty cell in front, so the 15th sits in cell
// 15.
const engine::DateTime kApril15{2025, 4, 15, 9, 30};

// Both ends are included; a `from` above `to` gives an empty list.
std::vector<int> Days(int from, int to) {
    std::vector<int> days;
    for (int d = from; d <= to; ++d)
        days.push_back(d);
    return days;
}

TEST(DailyPuzzleRulesTest, TheWeekStartsOnMonday) {
    EXPECT_EQ(LeadingEmptyCells(2025, 6), 6) << "June 2025 starts on a Sunday";
    EXPECT_EQ(LeadingEmptyCells(2025, 9), 0) << "September 2025 starts on a Monday";
    auto june = LayOutMonth(2025, 6, kApril15, {}, true);
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(june.cells[k].visible) << k;
    // Day d sits in cell offset + d - 1: with six empty cells in front, day 30 lands in 6 + 29 =
    // 35, and the grid goes on with hidden cells after it.
    EXPECT_EQ(june.cells[6].day, 1);
    EXPECT_EQ(june.cells[35].day, 30);
    EXPECT_FALSE(june.cells[36].visible);
    EXPECT_EQ(CellOffset(0, 107), std::make_pair(0.0f, 0.0f));
    // Seven cells make a row, so 15 = 2 * 7 + 1 is row 2, column 1: x is one column step of 137,
    // and y is -2 * 107 = -214 because rows go downwards.
    EXPECT_EQ(CellOffset(15, 107), std::make_pair(137.0f, -214.0f));
}

TEST(DailyPuzzleRulesTest, TodaysMonthOffersThePastAndSelectsTheLatestDayStillToDo) {
    const int offset = LeadingEmptyCells(2025, 4);
    auto fresh = LayOutMonth(2025, 4, kApril15, {}, true);
    for (int d = 1; d <= 30; ++d) {
        const auto& cell = fresh.cells[offset + d - 1];
        const auto expected = d < 15   ? std::optional(CellState::Elapsed)
                              : d > 15 ? std::optional(CellState::Upcoming)
                                       : std::nullopt;  // today has no state until it is selected
        EXPECT_EQ(cell.state, expected) << d;
    }
    EXPECT_EQ(fresh.selectedCell, offset + 14);
    EXPECT_FALSE(fresh.allCompleted);

    auto tenToFifteen = LayOutMonth(2025, 4, kApril15, Days(10, 15), true);
    // Counting back from today, the 15th to the 10th are done, so the 9th is the latest day left.
    EXPECT_EQ(tenToFifteen.selectedCell, offset + 8) << "9 April";
    EXPECT_TRUE(tenToFifteen.cells[offset + 9].completed);

    auto upToToday = LayOutMonth(2025, 4, kApril15, Days(1, 15), true);
    // With nothing left to do the selection is empty, which is not the same as cell 0.
    EXPECT_FALSE(upToToday.selectedCell);
    EXPECT_EQ(upToToday.allCompleted, true);
}

TEST(DailyPuzzleRulesTest, APastMonthEndsOnItsLastDay) {
    auto march = LayOutMonth(2025, 3, kApril15, {}, true);
    const int offset = LeadingEmptyCells(2025, 3);
    // In a month that is over, the 31st takes the part that today plays in the current month.
    EXPECT_EQ(march.selectedCell, offset + 30);
    EXPECT_EQ(march.cells[offset + 29].state, CellState::Elapsed);
    auto done = LayOutMonth(2025, 3, kApril15, Days(1, 31), true);
    // Comparing with false needs a value to be present, while the EXPECT_FALSE on the next call
    // passes on an empty optional, so the two checks tell different results apart.
    EXPECT_EQ(done.allCompleted, false) << "a past month done says so, with false";
    EXPECT_FALSE(LayOutMonth(2025, 3, kApril15, Days(1, 31), false).allCompleted) << "no entry for the year";
}

TEST(DailyPuzzleRulesTest, TheCalendarReachesTheTwelveMonthsEndingWithThisOne) {
    EXPECT_TRUE(IsMonthReachable(2025, 4, kApril15));
    // Twelve months that include April 2025 itself reach back to May 2024, which puts April 2024
    // just outside.
    EXPECT_TRUE(IsMonthReachable(2024, 5, kApril15));
    EXPECT_FALSE(IsMonthReachable(2024, 4, kApril15));
    EXPECT_FALSE(IsMonthReachable(2025, 5, kApril15));
    EXPECT_FALSE(IsMonthReachable(2023, 12, kApril15));
    EXPECT_TRUE(IsMonthReachable(2023, 12, {2024, 2, 10})) << "December 2023 is before January 2024 in February";
    EXPECT_TRUE(RestrictToMonth(2023, 1));
    // Year and month have to be weighed together: July has a higher month number than January, yet
    // July 2022 lies before the January 2023 limit.
    EXPECT_TRUE(RestrictToMonth(2022, 7));
    EXPECT_FALSE(RestrictToMonth(2023, 2));
}

TEST(DailyPuzzleRulesTest, MonthStepsFromTheEndOfALongMonthLandOnTheShorterMonthsLastDay) {
    // The day is cut to the target month's length, 29 for February in the leap year 2024. December
    // has a 29th, so the last case keeps its day and changes the year.
    const std::vector<std::pair<engine::DateTime, engine::DateTime>> cases{
        {{2025, 3, 31}, {2025, 2, 28}}, {{2024, 3, 30}, {2024, 2, 29}}, {{2025, 1, 29}, {2024, 12, 29}}};
    for (const auto& [from, back] : cases) {
        EXPECT_EQ(AddMonths(from, -1), back) << from.ToText();
    }
    EXPECT_EQ(AddMonths({2025, 1, 31}, 1), (engine::DateTime{2025, 2, 28}));
    EXPECT_EQ(AddMonths({2025, 12, 31}, 1), (engine::DateTime{2026, 1, 31}));
    EXPECT_EQ(AddMonths({2025, 4, 15}, -12), (engine::DateTime{2024, 4, 15}));
}

TEST(DailyPuzzleRulesTest, TheBarMapsTheMonthToItsFullLengthAndLightsPlantsAtTheMilestones) {
    // The final milestone's day count goes from 28 to 30, while its place on the bar stays at 31.
    auto map = MapForMonth({{0, 0}, {1, 3}, {3, 8}, {10, 18}, {28, 31}}, 30);
    EXPECT_EQ(map, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {3, 8}, {10, 18}, {30, 31}}));
    ASSERT_TRUE(BarValue(map, 5));
    // Between milestones the bar runs in a straight line: 8 + (5 - 3) / (10 - 3) * (18 - 8) =
    // 10.857.
    EXPECT_NEAR(*BarValue(map, 5), 10.857f, 0.001f);
    EXPECT_EQ(BarValue(map, 3), 8.0f);
    EXPECT_EQ(BarValue(map, 0), 0.0f);
    EXPECT_EQ(BarValue(map, 30), 31.0f);
    EXPECT_FALSE(BarValue(map, 31));
    // The {0, 0} entry is the start of the bar and lights nothing; a plant lights on exactly its
    // milestone's count, so 9 still gives two and 10 gives three.
    const std::vector<std::pair<int, int>> lit{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {9, 2}, {10, 3}, {29, 3}, {30, 4}};
    for (const auto& [count, plants] : lit)
        EXPECT_EQ(LitPlants(map, count), plants) << count;
}

TEST(DailyPuzzleRulesTest, MilestonesPayTheirSetsAndCardsShowTheHighestReached) {
    EXPECT_EQ(PlantRewardSet(1, 30), 0);
    EXPECT_EQ(PlantRewardSet(3, 30), 1);
    EXPECT_EQ(PlantRewardSet(10, 30), 2);
    EXPECT_EQ(PlantRewardSet(30, 30), 3);
    // -1 means that no milestone is reached, since 0 already stands for the first one.
    EXPECT_EQ(HighestCardMilestone(0, 30), -1);
    EXPECT_EQ(HighestCardMilestone(2, 28), 0);
    EXPECT_EQ(HighestCardMilestone(12, 30), 2);
    EXPECT_EQ(HighestCardMilestone(31, 31), 3);
}

TEST(DailyPuzzleRulesTest, EachDayPlaysOneOfTheDailyLevels) {
    EXPECT_EQ(PuzzleKey(5, 31), "5_1");
    EXPECT_EQ(PuzzleKey(31, 31), "31_1");
    EXPECT_EQ(PuzzleKey(31, 30), "1_1");
    EXPECT_EQ(PuzzleKey(25, 20), "5_1");
    // Days wrap counting from 1, as in (25 - 1) % 20 + 1 = 5. A bare 20 % 20 would give 0 here, a
    // level that no key should name.
    EXPECT_EQ(PuzzleKey(20, 20), "20_1");
    EXPECT_EQ(PuzzleKey(3, 0), "") << "no levels, no key";
}

TEST(DailyPuzzleRulesTest, TheCountdownReadsInMinutesHoursOrDaysAndNeverBelowZero) {
    // Below an hour, seconds round half to even, so 0.5 gives 0 and 1.5 gives 2. Hours and days
    // round up, which makes 3601 seconds two hours. The last entry checks that a huge value is
    // capped instead of overflowing.
    const std::vector<std::pair<double, std::string>> texts{{90, "1:30"},      {89, "1:29"},
                                                            {9, "0:09"},       {59.5, "1:00"},
                                                            {0.5, "0:00"},     {1.5, "0:02"},
                                                            {0, "0:00"},       {-0.4, "0:00"},
                                                            {-30, "0:00"},     {3600, "1 hrs"},
                                                            {3601, "2 hrs"},   {86400, "1 days"},
                                                            {90000, "2 days"}, {1e300, "1000000000000000 days"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(TimeText(seconds), text) << seconds;
    EXPECT_EQ(SoundAfterTick(10.5, 10), CountdownSound::Tick) << "10.5 rounds to 10";
    EXPECT_EQ(SoundAfterTick(11, 10), CountdownSound::None);
    EXPECT_EQ(SoundAfterTick(1, 10), CountdownSound::Tick);
    EXPECT_EQ(SoundAfterTick(0.4, 10), CountdownSound::End);
    // -0.6 rounds to -1, which is past the 0 that plays the end sound, so that sound does not come
    // again.
    EXPECT_EQ(SoundAfterTick(-0.6, 10), CountdownSound::None);
    EXPECT_EQ(RoundHalfEven(10.5), 10);
    EXPECT_EQ(RoundHalfEven(11.5), 12);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
}

TEST(DailyPuzzleRulesTest, TextsAndTheHistoryMonths) {
    EXPECT_EQ(MonthYearText(2024, 3), "March 2024");
    EXPECT_EQ(PlayText(3, 5), "Play March 5");
    // Four months, oldest first and ending with the given one, carried across the new year.
    EXPECT_EQ(HistoryMonths({2025, 2, 28}),
              (std::vector<std::pair<int, int>>{{2024, 11}, {2024, 12}, {2025, 1}, {2025, 2}}));
}

}  // namespace
}  // namespace Quillon::DailyPuzzleRules
