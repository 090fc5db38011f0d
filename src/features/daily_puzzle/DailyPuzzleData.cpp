/*
 * Holds the won days in static memory and writes the whole record to the preferences when it
 * changes. Loading turns the stored text into a list of years and then into the lookup form,
 * cleaning the days on the way; saving goes the opposite way. A win is recorded for the day last
 * given to SelectDate, so a selection has to come first.
 */
#include "features/daily_puzzle/DailyPuzzleData.h"

#include <algorithm>

#include "engine/storage/Clock.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;
constexpr std::string_view kDamagedKey = "daily_puzzle_completed_data_damaged";

// The year's twelve months with only the days each can have, once each, in their stored order.
Year Cleaned(int yearNumber, const Year& year) {
    // A new Year already has twelve months, so missing ones stay empty. For February 2023, stored
    // days 3, 30, 3, 0 become just 3. MarkDailyPuzzleAsComplete indexes the months without a check
    // and relies on all twelve being there.
    Year clean;
    for (int m = 0; m < 12 && m < static_cast<int>(year.months.size()); ++m) {
        const int days = engine::DateTime::DaysInMonth(yearNumber, m + 1);
        auto& kept = clean.months[m].days;
        for (int d : year.months[m].days)
            if (d >= 1 && d <= days && std::find(kept.begin(), kept.end(), d) == kept.end()) kept.push_back(d);
    }
    return clean;
}

}  // namespace

Year* CompletedDailyPuzzleData::Find(int year) {
    for (auto& [number, entry] : years)
        if (number == year) return &entry;
    return nullptr;
}

const Year* CompletedDailyPuzzleData::Find(int year) const {
    // The search only reads, so both overloads can share it and nothing is changed through the
    // cast.
    return const_cast<CompletedDailyPuzzleData*>(this)->Find(year);
}

Year& CompletedDailyPuzzleData::Add(int year) {
    if (auto* entry = Find(year)) return *entry;
    // The returned reference points into the vector. A later Add of another year may move the
    // entries and leave it dangling.
    years.emplace_back(year, Year{});
    return years.back().second;
}

const std::vector<int>& CompletedDailyPuzzleData::DaysOf(int year, int month) const {
    // The shared empty list outlives the call, so a reference can be returned even when there is
    // no entry or the month is out of range.
    static const std::vector<int> none;
    const Year* entry = Find(year);
    if (!entry || month < 1 || month > static_cast<int>(entry->months.size())) return none;
    return entry->months[month - 1].days;
}

CompletedDailyPuzzleDataList DailyPuzzleData::DictionaryToList(const CompletedDailyPuzzleData& data) {
    CompletedDailyPuzzleDataList list;
    for (const auto& [year, entry] : data.years)
        list.yearsList.push_back({year, entry});
    return list;
}

CompletedDailyPuzzleData DailyPuzzleData::ListToDictionary(const CompletedDailyPuzzleDataList& list) {
    CompletedDailyPuzzleData data;
    for (const auto& entry : list.yearsList) {
        // One repeated year rejects the whole text; CheckForCompletedDailyPuzzleData then treats
        // it as damaged.
        if (data.Find(entry.year))
            throw engine::JsonError("yearsList: the year " + std::to_string(entry.year) + " is given twice");
        data.years.emplace_back(entry.year, Cleaned(entry.year, entry.yearObj));
    }
    return data;
}

std::string DailyPuzzleData::ToStoredText(const CompletedDailyPuzzleData& data) {
    return engine::ToJson(DictionaryToList(data));
}

CompletedDailyPuzzleData DailyPuzzleData::FromStoredText(std::string_view text) {
    return ListToDictionary(engine::FromJson<CompletedDailyPuzzleDataList>(text));
}

CompletedDailyPuzzleData& DailyPuzzleData::CheckForCompletedDailyPuzzleData() {
    if (PlayerPrefWrapper::HasKey(Keys::daily_puzzle_completed_data)) {
        std::string text = PlayerPrefWrapper::GetPlayerPrefsString(Keys::daily_puzzle_completed_data, "");
        try {
            completedDailyPuzzleData = FromStoredText(text);
            // A successful load does not save, so days dropped by the cleaning stay in the stored
            // text until the next Save.
            return completedDailyPuzzleData;
        } catch (const engine::JsonError& error) {
            // Kept aside rather than lost; the calendar goes on as if no day were done.
            QuillonUtils::LogError(std::string("daily_puzzle_completed_data: ") + error.what());
            // This must come before the Save below, which overwrites the unreadable text. The key
            // holds one copy, so a later damaged text replaces an earlier one.
            PlayerPrefWrapper::SetPlayerPrefsAsString(kDamagedKey, text);
        }
    }
    // Reached both when nothing is stored and when the stored text could not be read.
    completedDailyPuzzleData = {};
    completedDailyPuzzleData.Add(engine::Clock::LocalNow().year);
    Save();
    return completedDailyPuzzleData;
}

bool DailyPuzzleData::MarkDailyPuzzleAsComplete() {
    if (!hasSelectedDate) {
        QuillonUtils::LogError("A daily puzzle was won without a selected day; nothing is recorded");
        return false;
    }
    // Read again first, so that what is saved holds every day saved before.
    CheckForCompletedDailyPuzzleData();
    const auto& date = selectedDateTime;
    // The month index relies on a valid date, which SelectDate checks before it sets
    // hasSelectedDate. Add creates the year when the win is its first.
    auto& days = completedDailyPuzzleData.Add(date.year).months[date.month - 1].days;
    // A day won again changes nothing and is not saved, so false means either a repeat or no
    // selected day.
    if (std::find(days.begin(), days.end(), date.day) != days.end()) return false;
    days.push_back(date.day);
    Save();
    return true;
}

int DailyPuzzleData::GetCurrentMonthCompletedCount() {
    // Counts in the loaded store without reading the preferences again.
    return static_cast<int>(completedDailyPuzzleData.DaysOf(selectedDateTime.year, selectedDateTime.month).size());
}

int DailyPuzzleData::DaysInSelectedMonth() {
    return engine::DateTime::DaysInMonth(selectedDateTime.year, selectedDateTime.month);
}

void DailyPuzzleData::SelectDate(const engine::DateTime& date) {
    selectedDateTime = date.Date();
    // An invalid date clears the flag, so it also cancels an earlier selection.
    hasSelectedDate = date.IsValid();
}

void DailyPuzzleData::Reset() {
    selectedDateTime = {};
    hasSelectedDate = false;
    // The preferences are left alone, so the next CheckForCompletedDailyPuzzleData brings the
    // saved days back.
    completedDailyPuzzleData = {};
}

void DailyPuzzleData::Save() {
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::daily_puzzle_completed_data,
                                              ToStoredText(completedDailyPuzzleData));
}

}  // namespace Quillon
