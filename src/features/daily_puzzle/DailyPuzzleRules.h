#pragma once

// The daily puzzles' rules over plain values: how a month lies on the six-by-seven calendar and which
// day it selects, which months can be reached, where the month's progress bar stands and how many plants
// it lights, which milestone a count pays, which level a day plays, and the countdown's texts. The
// calendar, the plant windows and the play panel only apply what these answer.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/DateTime.h"

namespace Quillon::DailyPuzzleRules {

inline constexpr int kCells = 42;
inline constexpr int kColumnSpacing = 137;
// The bar's full length; the month's last day always maps to its end.
inline constexpr int kBarLength = 31;

enum class CellState { Elapsed = 0, Selected = 1, Upcoming = 2 };

struct Cell {
    bool visible = false;
    int day = 0;  // 0 for an empty cell
    // No state step for the anchor (today, or a past month's last day) until it is selected.
    std::optional<CellState> state;
    bool completed = false;
};

struct MonthLayout {
    std::array<Cell, kCells> cells{};
    // The cell selected by default; none when every day up to the anchor is done.
    std::optional<int> selectedCell;
    // Set when the month is done: true for this month done up to today, false for a past month.
    std::optional<bool> allCompleted;
};

// Empty cells before day 1, Monday first: a month starting on Sunday has 6.
int LeadingEmptyCells(int year, int month);
// Cell k's offset from the first cell: 7 columns 137 apart, rows `rowHeight` apart going down.
std::pair<float, float> CellOffset(int k, float rowHeight);
// The month of `shown` as the calendar shows it on `today`, with the days stored for it; `hasYear` tells
// whether the store has an entry for the shown year at all.
MonthLayout LayOutMonth(int year, int month, const engine::DateTime& today, const std::vector<int>& completedDays,
                        bool hasYear);

// Whether that month lies in the twelve months that end with today's.
bool IsMonthReachable(int year, int month, const engine::DateTime& today);
// The month `months` away, on the same day or the month's last when it is shorter (31 March back one is
// 28 or 29 February).
engine::DateTime AddMonths(const engine::DateTime& date, int months);
// The shown month is the first month that may ever be shown, or earlier.
bool RestrictToMonth(int year, int month);

// The progress map with its last entry replaced by (days in month -> bar length).
std::vector<std::pair<int, int>> MapForMonth(std::vector<std::pair<int, int>> map, int daysInMonth);
// The bar's value for `completed` days: the entry's value on a key, else interpolated between the keys
// around it; none past the last key.
std::optional<float> BarValue(const std::vector<std::pair<int, int>>& map, int completed);
// Lit plants: the number of milestones (entries 1 to 4) reached, all four only at the whole month.
int LitPlants(const std::vector<std::pair<int, int>>& map, int completed);

// The reward set a count pays on the plant screen: 1 at 3, 2 at 10, 3 at the whole month, else 0.
int PlantRewardSet(int completed, int daysInMonth);
// The highest milestone a history card shows as reached (0 to 3), or -1.
int HighestCardMilestone(int completed, int daysInMonth);

// The level key of day `day` with `puzzleCount` daily levels: "5_1"; day 31 with 30 levels plays 1_1.
std::string PuzzleKey(int day, int puzzleCount);
// Nearest whole number, ties to even.
long long RoundHalfEven(double value);
// The sound after a tick leaves `remaining` seconds: a tick over the last `tickFrom` seconds, the end
// sound at zero.
enum class CountdownSound { None, Tick, End };
CountdownSound SoundAfterTick(double remaining, int tickFrom);
// 90 -> "1:30", 59.5 -> "1:00"; "2 hrs" from an hour, "3 days" from a day; never below "0:00".
std::string TimeText(double seconds);

// "March 2024"; "Play March 5".
std::string MonthYearText(int year, int month);
std::string PlayText(int month, int day);

// The months the plant history visits: the three before today's and today's, oldest first.
std::vector<std::pair<int, int>> HistoryMonths(const engine::DateTime& today);

}  // namespace Quillon::DailyPuzzleRules
