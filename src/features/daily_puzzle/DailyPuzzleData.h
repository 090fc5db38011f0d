#pragma once

// The daily puzzles' lasting state: which days the player has won, by year and month, and the day picked
// on the calendar, which is the day of the puzzle being played. Everything is static and lives for the
// process; the completed days are kept in the preferences as compact JSON under
// "daily_puzzle_completed_data" and are only ever added to.

#include <string>
#include <utility>
#include <vector>

#include "engine/storage/DateTime.h"
#include "engine/storage/JsonRecord.h"

namespace Quillon {

// The day numbers won in one month, in the order they were won, without repeats.
struct Month {
    std::vector<int> days;
    ENGINE_JSON_FIELDS(days)
};

// Twelve months, January first; all twelve exist from the start.
struct Year {
    std::vector<Month> months = std::vector<Month>(12);
    ENGINE_JSON_FIELDS(months)
};

// The completed days by year number, in the order the years were first added.
struct CompletedDailyPuzzleData {
    std::vector<std::pair<int, Year>> years;

    Year* Find(int year);
    const Year* Find(int year) const;
    // The year's entry, added empty at the end when there is none.
    Year& Add(int year);
    // The days stored for that month (1 to 12); empty without an entry.
    const std::vector<int>& DaysOf(int year, int month) const;
};

// The stored form.
struct Years {
    int year = 0;
    Year yearObj;
    ENGINE_JSON_FIELDS(year, yearObj)
};

struct CompletedDailyPuzzleDataList {
    std::vector<Years> yearsList;
    ENGINE_JSON_FIELDS(yearsList)
};

class DailyPuzzleData {
public:
    DailyPuzzleData() = delete;

    // The day picked on the calendar; meaningful only once `hasSelectedDate` is set.
    static inline engine::DateTime selectedDateTime;
    static inline bool hasSelectedDate = false;
    static inline CompletedDailyPuzzleData completedDailyPuzzleData;

    // Reloads the store from the preferences, or makes and saves one with this year's empty months.
    // Stored text that cannot be read is kept under "daily_puzzle_completed_data_damaged" and reads as
    // no days done.
    static CompletedDailyPuzzleData& CheckForCompletedDailyPuzzleData();
    // Records the selected day as won and saves the store; answers whether the day was new. Nothing is
    // recorded without a selected day.
    static bool MarkDailyPuzzleAsComplete();
    // Days won in the selected day's month; 0 when its year has no entry.
    static int GetCurrentMonthCompletedCount();
    // Days in the selected day's month.
    static int DaysInSelectedMonth();
    // Picks the day, as the calendar does.
    static void SelectDate(const engine::DateTime& date);

    static CompletedDailyPuzzleDataList DictionaryToList(const CompletedDailyPuzzleData& data);
    // Throws engine::JsonError on a repeated year. Days that the month cannot have, repeats and months past
    // the twelfth are dropped; a year with fewer months gets empty ones.
    static CompletedDailyPuzzleData ListToDictionary(const CompletedDailyPuzzleDataList& list);
    // The compact stored text, and back (throws engine::JsonError on text that is not the stored form).
    static std::string ToStoredText(const CompletedDailyPuzzleData& data);
    static CompletedDailyPuzzleData FromStoredText(std::string_view text);

    // Forgets the selection and the loaded store (tests and a new game).
    static void Reset();

private:
    static void Save();
};

}  // namespace Quillon
