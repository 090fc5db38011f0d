/*
 * Picks the gear for a board by trying the rules in a fixed order and taking the first that
 * applies: first session or long absence, last life, unlimited lives, then failed attempts. The
 * rules read flags that other entry points set: start and resume compare the clock with a stored
 * time, and a life refill re-arms the last-life rule. Picking a gear uses some of these flags up,
 * so asking twice can give two answers. The remote config event replaces the switches and tables,
 * after which the attempt tables are chosen again for the player's type.
 */
#include "board/difficulty/GlobalDifficultyManager.h"

#include "board/bridge/BoardServices.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "economy/resources/LivesManager.h"
#include "engine/storage/Clock.h"
#include "engine/storage/DateTime.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

namespace {
// Two separate remote texts: the first carries the switches and rule tables, the second the
// attempt tables for each player type.
constexpr std::string_view kDynamicDifficultyKey = "Release_DynamicDifficultyData_0_0_8";
constexpr std::string_view kAttemptNumberKey = "Release_DynamicDiff_AttemptNumber_1_0_3";
}  // namespace

GlobalDifficultyManager::GlobalDifficultyManager() {
    // The manager constructed last is the one Instance refers to.
    Instance = this;
}

void GlobalDifficultyManager::OnEnable() {
    // Each listener added here is removed in OnDisable with the same event and method; change the
    // two lists together.
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                   Callback(this, &GlobalDifficultyManager::CallbackOnLevelCompleted), 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                   Callback(this, &GlobalDifficultyManager::CallbackOnSubLevelCompleted), 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LIFE_REFILLED,
                                   Callback(this, &GlobalDifficultyManager::CallbackOnLifeRefilled), 5);
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                   Callback(this, &GlobalDifficultyManager::CallBack_FetchData), 5);
}

void GlobalDifficultyManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                      Callback(this, &GlobalDifficultyManager::CallbackOnLevelCompleted));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                      Callback(this, &GlobalDifficultyManager::CallbackOnSubLevelCompleted));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LIFE_REFILLED,
                                      Callback(this, &GlobalDifficultyManager::CallbackOnLifeRefilled));
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                      Callback(this, &GlobalDifficultyManager::CallBack_FetchData));
}

void GlobalDifficultyManager::Start() {
    HoursTrackingPlayerPref();
}

void GlobalDifficultyManager::OnApplicationPause(bool paused) {
    // Runs on resume only, so a game left in the background for over a day is noticed without a
    // restart.
    if (!paused) HoursTrackingPlayerPref();
}

void GlobalDifficultyManager::CallbackOnLevelCompleted(const EventSystem::Payload& /*arg*/) {}
void GlobalDifficultyManager::CallbackOnSubLevelCompleted(const EventSystem::Payload& /*arg*/) {}

void GlobalDifficultyManager::CallbackOnLifeRefilled(const EventSystem::Payload& /*arg*/) {
    // Arms the last-life rule again after it has been used; it is also armed from the start.
    oneTime_LastLife = true;
}

void GlobalDifficultyManager::CallBack_FetchData(const EventSystem::Payload& /*arg*/) {
    FetchAndUpdateData();
}

std::int32_t GlobalDifficultyManager::CurrentLives() const {
    // A function set in `lives` goes before the manager. Without either the count is 0, which
    // keeps the last-life rule from applying, since that needs exactly 1.
    if (lives.current) return lives.current();
    const auto manager = LivesManager::Instance();
    return manager ? manager->getCurrentLives() : 0;
}

bool GlobalDifficultyManager::UnlimitedLives() const {
    if (lives.unlimited) return lives.unlimited();
    const auto manager = LivesManager::Instance();
    return manager && manager->isUnlimitedLives();
}

std::int32_t GlobalDifficultyManager::GetDynamicDifficultyValue(std::int32_t g) {
    // `firstTimeOpen` is left set, so this rule keeps winning for later calls too, while the
    // absence flag serves one call. With the default table, gear 4 after a long absence gives 1,
    // and the next call goes on to the later rules. While the switch is off, the absence flag
    // stays pending.
    if (difficultyData.IsFirstSessionDynamicDiffOn && (firstTimeOpen || timeMoreThanOneDay)) {
        timeMoreThanOneDay = false;
        QuillonUtils::Log("Dynamic Diff: FirstSession: " + std::to_string(g));
        return DynamicDifficultyRules::MapGear(difficultyData.FirstSession_intented_diff_data, g);
    }
    // Applies once per arming. The flag is cleared only when the rule is used, so a call made with
    // more lives left does not waste it.
    if (difficultyData.IsLastLifeDynamicDiffOn && oneTime_LastLife && CurrentLives() == 1) {
        oneTime_LastLife = false;
        QuillonUtils::Log("Dynamic Diff: LastLife: " + std::to_string(g));
        return DynamicDifficultyRules::MapGear(difficultyData.LastLife_intented_diff_data, g);
    }
    // Has no one-time flag: it applies on every call that gets this far while lives are unlimited.
    // The default table raises gears 0 and 1 to 2.
    if (difficultyData.IsUnlimitedLifeDynamicDiffOn && UnlimitedLives()) {
        QuillonUtils::Log("Dynamic Diff: UnlimitedLife " + std::to_string(g));
        return DynamicDifficultyRules::MapGear(difficultyData.UnlimitedLife_intented_diff_data, g);
    }
    // Chosen afresh on each call that gets here, so the attempt rule follows the player type as it
    // is now, not as it was at the last fetch.
    AssignAttemptNumberData_via_PlayerSegmentation();
    return difficultyData.IsAttemptNumberDynamicDiffOn ? AttemptNumberDynamicDifficulty(g) : g;
}

std::int32_t GlobalDifficultyManager::AttemptNumberDynamicDifficulty(std::int32_t g) {
    // An unreadable attempt record counts as no attempts.
    const auto n = DynamicDifficultyRules::AttemptsOfRecord(GlobalVariables::noOfAttemptsToCompleteLevel()).value_or(0);
    const auto& allowed = difficultyData.AttemptNo_data;
    // The range test must come first, as it guards the indexing after it. The rest repeats the
    // test in AttemptNumberGear so that the log line below is written only when the rule applies.
    if (g < 0 || g > 4 || allowed[g] < 0 || allowed[g] >= n) return g;
    if (g >= 1)
        QuillonUtils::Log("Dynamic Diff: AttemptNumber: " + std::to_string(n) + " DifficultyGear" + std::to_string(g));
    return DynamicDifficultyRules::AttemptNumberGear(allowed, difficultyData.AttemptNo_gearSwitching_data, g, n);
}

void GlobalDifficultyManager::AssignAttemptNumberData_via_PlayerSegmentation() {
    // Limits and switching gears are copied as a pair, since AttemptNumberGear indexes both by the
    // same gear. Player types other than ANDROID_PAYER take the ANDROID_NON_PAYER pair. This
    // overwrites the attempt tables in `difficultyData`, whatever the first remote text put there.
    const auto& tables = attemptNumberDynamicDifficulty;
    if (PlayerSegmentation::CurrentPlayerType() == PlayerSegmentation::PlayerType::ANDROID_PAYER) {
        difficultyData.AttemptNo_data = tables.AttemptNo_data_ANDROID_PAYER;
        difficultyData.AttemptNo_gearSwitching_data = tables.AttemptNo_gearSwitching_data_ANDROID_PAYER;
    } else {
        difficultyData.AttemptNo_data = tables.AttemptNo_data_ANDROID_NON_PAYER;
        difficultyData.AttemptNo_gearSwitching_data = tables.AttemptNo_gearSwitching_data_ANDROID_NON_PAYER;
    }
}

void GlobalDifficultyManager::HoursTrackingPlayerPref() {
    const auto now = engine::Clock::LocalNow();
    if (PlayerPrefWrapper::HasKey(Keys::global_difficulty_time)) {
        // An unreadable stored time counts as none: a first run.
        const auto stored =
            engine::DateTime::Parse(PlayerPrefWrapper::GetPlayerPrefsString(Keys::global_difficulty_time, ""));
        if (stored) {
            // Measures from the last start or resume, the moments at which the time is stored. 30
            // hours set the flag, exactly 24 do not, and a clock set back gives a negative count
            // that changes nothing.
            const double hours = static_cast<double>(now.ToEpoch() - stored->ToEpoch()) / 3600.0;
            QuillonUtils::Log("GlobalDifficulty Total Hours: " + std::to_string(hours));
            if (hours > 24.0) timeMoreThanOneDay = true;
        } else {
            firstTimeOpen = true;
        }
    } else {
        firstTimeOpen = true;
    }
    // Must follow the comparison above, which needs the old time. From here on the key exists, so
    // a later resume takes the hours branch, though `firstTimeOpen` stays set.
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::global_difficulty_time, now.ToText());
}

void GlobalDifficultyManager::FetchAndUpdateData() {
    const auto text = BoardServices::GetDataUsingFetchKey(kDynamicDifficultyKey);
    QuillonUtils::Log("DynamicDifficultyData fetched : " + text);
    // An empty text leaves the current data alone and is not reported as an error.
    if (!text.empty()) {
        if (auto data = DynamicDifficultyData::FromJson(text)) {
            // Replaces the whole object, attempt tables included, so members the text lacks go
            // back to their defaults.
            difficultyData = *data;
        } else {
            QuillonUtils::LogError(
                "DynamicDifficultyData: the remote text is not usable; the tables stay as they were");
        }
    }
    // The order matters: the fetch renews the tables per player type, and the assignment then
    // copies the right pair over the attempt tables that the step above may have reset.
    FetchDynamicDifficultyAttemptNumberData();
    AssignAttemptNumberData_via_PlayerSegmentation();
}

void GlobalDifficultyManager::FetchDynamicDifficultyAttemptNumberData() {
    const auto text = BoardServices::GetDataUsingFetchKey(kAttemptNumberKey);
    if (text.empty()) return;
    if (auto data = DynamicDifficultyAttemptNumber::FromJson(text)) {
        // Reaches the attempt rule only once AssignAttemptNumberData_via_PlayerSegmentation copies
        // a pair into `difficultyData`.
        attemptNumberDynamicDifficulty = *data;
    } else {
        QuillonUtils::LogError(
            "DynamicDiff_AttemptNumber: the remote text is not usable; the tables stay as they were");
    }
}

}  // namespace Quillon
