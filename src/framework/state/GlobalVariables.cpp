/*
 * Derives and updates the shared game state: the day count since install, level numbers taken from
 * level keys, the cached reward multiplier record and the debug flags. Saved values go through
 * PlayerPrefWrapper, while the static fields hold this run's values. Reading the day count runs
 * the day check first, which compares this run's date with the saved one.
 */
#include "framework/state/GlobalVariables.h"

#include "engine/storage/Clock.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

const std::string& Today() {
    if (GlobalVariables::TodayDate.empty()) GlobalVariables::TodayDate = engine::Clock::LocalNow().ToDateText();
    return GlobalVariables::TodayDate;
}

// Outside the development build the result is false whatever the flag held, so a flag left on is
// cleared.
void Toggle(bool& flag) {
    flag = GlobalVariables::isDevelopmentBuild ? !flag : false;
}

}  // namespace

// The default is built at each call from the selected index, so with level 12 selected and nothing
// saved it is "12_0".
std::string GlobalVariables::noOfAttemptsToCompleteLevel() {
    return PlayerPrefWrapper::GetPlayerPrefsString(Keys::no_of_attempts_to_complete_level,
                                                   std::to_string(CurrentSelectedLevelIndex) + "_0");
}

void GlobalVariables::noOfAttemptsToCompleteLevel(std::string_view value) {
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::no_of_attempts_to_complete_level, value);
}

std::string GlobalVariables::installTime() {
    return PlayerPrefWrapper::GetPlayerPrefsString(Keys::install_time, "");
}

std::int32_t GlobalVariables::DaysSinceInstall() {
    return GetDaysSinceInstall();
}

std::int32_t GlobalVariables::GetDaysSinceInstall() {
    CheckForDayChange();
    return PlayerPrefWrapper::GetPlayerPrefsInt(Keys::day_since_install, 0);
}

RVRewardMultiplierData GlobalVariables::GetRVRewardMultiplierData() {
    auto cached = PlayerPrefWrapper::GetPlayerPrefsString(Keys::rv_reward_multiplier_data, "");
    if (cached.empty()) {
        QuillonUtils::Log("Cached Data is nul..So returning default data");
        return {};
    }
    // Text that does not parse yields the same defaults as an absent record, but logs a warning.
    if (auto data = RVRewardMultiplierData::FromJson(cached)) return *data;
    QuillonUtils::LogWarning("Cached reward multiplier data is malformed, so returning default data");
    return {};
}

void GlobalVariables::CacheRvRewardMultiplierData(const RVRewardMultiplierData& data) {
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::rv_reward_multiplier_data, data.ToJson());
}

void GlobalVariables::CheckForDayChange() {
    const auto& today = Today();
    if (today == PlayerPrefWrapper::GetPlayerPrefsString(Keys::today_date, "")) return;
    canShowTimedEventOnDayChange = true;
    // HasKey tells the first check ever from a saved count of 0, which reading with a default of 0
    // could not. With 4 saved, a new date gives 5; a second check then finds the dates equal and
    // returns early.
    if (PlayerPrefWrapper::HasKey(Keys::day_since_install)) {
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::today_date, today);
        PlayerPrefWrapper::SetPlayerPrefsInt(Keys::day_since_install,
                                             PlayerPrefWrapper::GetPlayerPrefsInt(Keys::day_since_install, 0) + 1);
    } else {
        PlayerPrefWrapper::SetPlayerPrefsInt(Keys::day_since_install, 0);
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::today_date, today);
    }
}

void GlobalVariables::UpdateCurrentSelectedLevelIndex(std::string_view levelKey) {
    CurrentSelectedLevelIndex = GetFirstPartOfTheLevelKey(levelKey);
}

void GlobalVariables::UpdateCurrentLoadedLevelIndex(std::string_view levelKey) {
    CurrentLoadedLevelIndex = GetFirstPartOfTheLevelKey(levelKey);
}

// Reads the key field, so HighestUnlockedLevelKey must be set before this call.
void GlobalVariables::UpdateHighestUnlockedLevelIndex() {
    HighestUnlockedLevel = GetFirstPartOfTheLevelKey(HighestUnlockedLevelKey);
}

std::int32_t GlobalVariables::GetFirstPartOfTheLevelKey(std::string_view levelKey) {
    // Without a "_" find gives npos and substr keeps the whole text, so "12_1" and "12" both give
    // 12.
    return StringExtensions::ToInt(levelKey.substr(0, levelKey.find('_')), 0);
}

void GlobalVariables::ToggleAutoWin() {
    Toggle(pDebugAutoWin);
}
void GlobalVariables::ToggleDebugNotification() {
    Toggle(pDebugNotification);
}
void GlobalVariables::ToggleTimedEvent() {
    Toggle(pDebugTimedEvent);
}

}  // namespace Quillon
