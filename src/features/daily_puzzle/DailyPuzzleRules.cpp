/*
 * Answers calendar, progress and countdown questions by pure calculation, with no state kept
 * between calls. LayOutMonth places days with LeadingEmptyCells, and HistoryMonths steps back
 * through AddMonths. The map from MapForMonth has the form that BarValue and LitPlants read: keys
 * in rising order, the month's length last. TimeText and SoundAfterTick share RoundHalfEven, so
 * under an hour the text and the sound follow the same whole second.
 */
#include "features/daily_puzzle/DailyPuzzleRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "framework/state/QuillonConfig.h"

namespace Quillon::DailyPuzzleRules {

namespace {

// Weekday of the 1st (0 Sunday) to its column, Monday first.
constexpr std::array<int, 7> kColumnOfWeekday{6, 0, 1, 2, 3, 4, 5};

// Key of map entry i, or a count no month reaches when the map is shorter.
int KeyAt(const std::vector<std::pair<int, int>>& map, std::size_t i) {
    // INT_MAX makes the "below this key" tests in LitPlants succeed, so a short map stops at its
    // last real milestone instead of reading past the end.
    return i < map.size() ? map[i].first : INT_MAX;
}

}  // namespace

int LeadingEmptyCells(int year, int month) {
    return kColumnOfWeekday[engine::DateTime{year, month, 1}.DayOfWeek()];
}

std::pair<float, float> CellOffset(int k, float rowHeight) {
    // Cell 8 is column 1 of row 1, so it lies at (137, -rowHeight).
    return {static_cast<float>(kColumnSpacing * (k % 7)), -rowHeight * static_cast<float>(k / 7)};
}

MonthLayout LayOutMonth(int year, int month, const engine::DateTime& today, const std::vector<int>& completedDays,
                        bool hasYear) {
    MonthLayout layout;
    const int offset = LeadingEmptyCells(year, month);
    const int days = engine::DateTime::DaysInMonth(year, month);
    // As the calendar has always worked, only the month number decides whether this is today's month.
    const bool todaysMonth = month == today.month;
    // The cut to the month's length matters when the same month of another year is shorter: on 29
    // February 2024, February 2023 gets anchor 28.
    const int anchor = todaysMonth ? std::min(today.day, days) : days;
    for (int d = 1; d <= days; ++d) {
        // The highest index is 6 + 31 - 1 = 36, so each month fits the 42 cells.
        Cell& cell = layout.cells[offset + d - 1];
        cell.visible = true;
        cell.day = d;
        if (d < anchor)
            cell.state = CellState::Elapsed;
        else if (d > anchor)
            cell.state = CellState::Upcoming;
    }
    int stored = 0;
    if (hasYear) {
        for (int d : completedDays) {
            // A stored day outside the month would mark an empty cell or index outside the array.
            // The count below is of entries, so the list must name each day once.
            if (d < 1 || d > days) continue;
            layout.cells[offset + d - 1].completed = true;
            ++stored;
        }
    }
    // The search runs backwards to pick the latest open day: with anchor 5 and days 4 and 5 done,
    // day 3 is selected. Days after the anchor are not considered.
    for (int d = anchor; d >= 1; --d) {
        if (layout.cells[offset + d - 1].completed) continue;
        layout.selectedCell = offset + d - 1;
        break;
    }
    if (hasYear) {
        if (todaysMonth && stored == today.day)
            layout.allCompleted = true;
        else if (!todaysMonth && stored == days)
            layout.allCompleted = false;
    }
    return layout;
}

bool IsMonthReachable(int year, int month, const engine::DateTime& today) {
    // On a day in March 2024 this accepts April 2023 to March 2024.
    if (year == today.year) return month <= today.month;
    if (year == today.year - 1) return month > today.month;
    return false;
}

engine::DateTime AddMonths(const engine::DateTime& date, int months) {
    // Months are counted from zero so that the year carries by itself: January 2024 back one is
    // 24288 - 1 = 24287, which gives year 2023 and remainder 11, December.
    long long total = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
    // Integer division truncates towards zero, so a negative total is shifted first to round down;
    // the month then stays within 1 to 12.
    long long year = total >= 0 ? total / 12 : (total - 11) / 12;
    engine::DateTime moved = date;
    moved.year = static_cast<int>(year);
    moved.month = static_cast<int>(total - year * 12) + 1;
    moved.day = std::min(date.day, engine::DateTime::DaysInMonth(moved.year, moved.month));
    return moved;
}

bool RestrictToMonth(int year, int month) {
    return year < QuillonConfig::RESTRICTED_YEAR ||
           (year == QuillonConfig::RESTRICTED_YEAR && month <= QuillonConfig::RESTRICTED_MONTH);
}

std::vector<std::pair<int, int>> MapForMonth(std::vector<std::pair<int, int>> map, int daysInMonth) {
    // The map is a by-value copy, so the caller's own stays unchanged. An empty one comes back
    // with just the month's entry.
    if (!map.empty()) map.pop_back();
    map.emplace_back(daysInMonth, kBarLength);
    return map;
}

std::optional<float> BarValue(const std::vector<std::pair<int, int>>& map, int completed) {
    // The line starts from an implied (0, 0). With entries (3, 10) and (10, 20), 5 days give 10 +
    // 10/7 * 2, about 12.9.
    std::pair<int, int> low{0, 0};
    for (const auto& entry : map) {
        if (entry.first == completed) return static_cast<float>(entry.second);
        if (entry.first > completed) {
            // Avoids a division by zero, which a negative count would cause against a first key of
            // 0.
            if (entry.first == low.first) return static_cast<float>(low.second);
            double slope = static_cast<double>(entry.second - low.second) / (entry.first - low.first);
            return static_cast<float>(low.second + slope * (completed - low.first));
        }
        low = entry;
    }
    return std::nullopt;
}

int LitPlants(const std::vector<std::pair<int, int>>& map, int completed) {
    // Entry 0 is not a milestone and is skipped. With keys 0, 1, 3, 10 and 30, a count of 9 lights
    // two plants and 29 lights three.
    const int t1 = KeyAt(map, 1), t2 = KeyAt(map, 2), t3 = KeyAt(map, 3), t4 = KeyAt(map, 4);
    if (completed < t1) return 0;
    if (completed < t2) return 1;
    if (completed < t3) return 2;
    if (completed < t4) return 3;
    return completed == t4 ? 4 : 0;
}

int PlantRewardSet(int completed, int daysInMonth) {
    // These are exact matches, not thresholds: 4 wins give set 0 again, the same as the first win.
    if (completed == 3) return 1;
    if (completed == 10) return 2;
    if (completed == daysInMonth) return 3;
    return 0;
}

int HighestCardMilestone(int completed, int daysInMonth) {
    // The whole month is tested first, since its count also passes the tests below.
    if (completed == daysInMonth) return 3;
    if (completed > 9) return 2;
    if (completed > 2) return 1;
    if (completed > 0) return 0;
    return -1;
}

std::string PuzzleKey(int day, int puzzleCount) {
    if (puzzleCount <= 0) return {};
    // Keys run from 1 to puzzleCount, so a remainder of 0 becomes the last level: day 30 with 30
    // levels plays 30_1.
    int number = day % puzzleCount;
    if (number <= 0) number += puzzleCount;
    return fmt::format("{}_1", number);
}

long long RoundHalfEven(double value) {
    double down = std::floor(value);
    double rest = value - down;
    auto whole = static_cast<long long>(down);
    if (rest > 0.5) return whole + 1;
    if (rest < 0.5) return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

CountdownSound SoundAfterTick(double remaining, int tickFrom) {
    long long rounded = RoundHalfEven(remaining);
    // The tests use the rounded value, so 0.4 seconds left already gives the end sound, while
    // anything that rounds below zero is silent.
    if (rounded > 0 && rounded <= tickFrom) return CountdownSound::Tick;
    return rounded == 0 ? CountdownSound::End : CountdownSound::None;
}

std::string TimeText(double seconds) {
    // A fraction left by a pause can take the count just below zero for a second.
    if (!(seconds > 0)) seconds = 0;
    if (seconds < 3600) {
        long long whole = RoundHalfEven(seconds);
        return fmt::format("{}:{:02}", whole / 60, whole % 60);
    }
    // Hours and days round up, so 3601 seconds read "2 hrs".
    if (seconds < 86400) return fmt::format("{} hrs", static_cast<long long>(std::ceil(seconds / 3600)));
    // The cap keeps the conversion to an integer within range for huge or infinite times.
    double days = std::min(std::ceil(seconds / 86400), 1e15);
    return fmt::format("{} days", static_cast<long long>(days));
}

std::string MonthYearText(int year, int month) {
    return fmt::format("{} {}", engine::DateTime::MonthName(month), year);
}

std::string PlayText(int month, int day) {
    return fmt::format("Play {} {}", engine::DateTime::MonthName(month), day);
}

std::vector<std::pair<int, int>> HistoryMonths(const engine::DateTime& today) {
    std::vector<std::pair<int, int>> months;
    for (int back = 3; back >= 0; --back) {
        auto month = AddMonths(today, -back);
        months.emplace_back(month.year, month.month);
    }
    return months;
}

}  // namespace Quillon::DailyPuzzleRules
