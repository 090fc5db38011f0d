/*
 * Builds the parameters of each game event and passes them to AnalyticsManager, which does the
 * sending. A Record method typically fills a QuillParameterBlock from GlobalVariables, the
 * facade's own counters and the optional readings, then calls Send; a few milestones go straight
 * to the dispatcher's backend or attribution calls. Counters gathered during play are read into
 * the completion event first and cleared after it. The start-up loading time is measured between
 * RecordLoadingStart and RecordLoadingEnd, with Update driving the timer.
 */
#include "services/analytics/AllAnalyticsManager.h"

#include <cmath>
#include <limits>

#include "economy/resources/PlayerResourceManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Clock.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "services/analytics/AnalyticsGameLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/session/SessionTracker.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

struct LevelKeyParts {
    std::string level;
    std::string subLevel;
};

// The level key's two halves; a half that is missing stays empty and its parameter is left out.
LevelKeyParts SplitLevelKey(std::string_view key) {
    // Only the first two parts count: "12_1_3" gives level "12" and sub-level "1", while "12"
    // gives level "12" and an empty sub-level.
    auto split = key.find('_');
    if (split == std::string_view::npos) return {std::string(key), {}};
    auto rest = key.substr(split + 1);
    auto next = rest.find('_');
    return {std::string(key.substr(0, split)),
            std::string(next == std::string_view::npos ? rest : rest.substr(0, next))};
}

// Skips the whole parameter rather than sending an empty text, so the block may end up with fewer
// entries than the size it was made with.
void SetIfPresent(AllAnalyticsManager::QuillParameterBlock& block, std::string_view param, const std::string& text) {
    if (!text.empty()) block.Set(param, text);
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

std::string GameResultText() {
    return Text(static_cast<int>(GlobalVariables::gameResult));
}

}  // namespace

std::string FormatN0(double value) {
    // NaN and the infinities have no whole-number form and come out as "0".
    if (!std::isfinite(value)) return "0";
    double rounded = std::round(value);
    // The limit of 9e18 lies inside the 64-bit range, so neither the cast nor the negation below
    // can overflow.
    if (rounded > 9e18) rounded = 9e18;
    if (rounded < -9e18) rounded = -9e18;
    auto whole = static_cast<std::int64_t>(rounded);
    bool negative = whole < 0;
    std::string digits = std::to_string(negative ? -whole : whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three. For
        // 1234567 that is before index 1 (six left) and index 4 (three left), giving "1,234,567";
        // i > 0 prevents a leading comma on lengths such as three or six.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

std::string_view CollectionTabTypeName(AllAnalyticsManager::CollectionTabType tab) {
    switch (tab) {
        case AllAnalyticsManager::CollectionTabType::Journey: return "Journey";
        case AllAnalyticsManager::CollectionTabType::Daily: return "Daily";
        case AllAnalyticsManager::CollectionTabType::Room: return "Room";
    }
    // Reached only by a value outside the enum, for example one cast from an integer.
    return "";
}

std::string_view PowerUpTypeName(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return "Super_Undo";
        case PowerUpType::Undo: return "Undo";
        case PowerUpType::Mixer: return "Mixer";
    }
    return "";
}

// Writes the same pair twice: into the array for the backend and into the property object. The
// array starts with the number of slots given to the constructor; index fills them in order, and
// further pairs are appended. With a size of 1, the first Set fills slot 0 and the second grows
// the array, so a size that is too small loses nothing, while one that is too large leaves default
// entries at the end.
void AllAnalyticsManager::QuillParameterBlock::Set(std::string_view param, std::string_view text) {
    if (index >= 0 && static_cast<std::size_t>(index) < parameters.size()) {
        parameters[static_cast<std::size_t>(index)] = {std::string(param), std::string(text)};
    } else {
        parameters.push_back({std::string(param), std::string(text)});
    }
    value.Set(param, std::string(text));
    ++index;
}

void AllAnalyticsManager::QuillParameterBlock::Set(std::string_view param, double number) {
    if (index >= 0 && static_cast<std::size_t>(index) < parameters.size()) {
        parameters[static_cast<std::size_t>(index)] = {std::string(param), number};
    } else {
        parameters.push_back({std::string(param), number});
    }
    value.Set(param, number);
    ++index;
}

// --- Lifecycle ---

void AllAnalyticsManager::Awake() {
    // The latest component to awake becomes the shared instance.
    instance = this;
    InstallAnalyticsGameLinks();
    timer = Timer{};
    isStartUpScreenLoading = true;
}

void AllAnalyticsManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an older component
    // does not unhook a newer one.
    if (instance.Get() == this) instance.Reset();
}

void AllAnalyticsManager::OnEnable() {
    EventSystem::QuillEventHandler::AddListener(
        EventID::EVENT_AD_STATE, EventSystem::Callback(this, &AllAnalyticsManager::Callback_On_Ad_State), 5);
    keyListener_ = engine::ui::EventSystem::Current().onKey.Add(
        [this](const engine::ui::KeyEvent& event) { OnKey(event); }, GetObjectRef());
}

void AllAnalyticsManager::OnDisable() {
    // The callback is built from the same object and method as in OnEnable; the two have to stay
    // alike for the listener to be found.
    EventSystem::QuillEventHandler::RemoveListener(
        EventID::EVENT_AD_STATE, EventSystem::Callback(this, &AllAnalyticsManager::Callback_On_Ad_State));
    engine::ui::EventSystem::Current().onKey.Remove(keyListener_);
    keyListener_ = 0;
}

void AllAnalyticsManager::Start() {
    // The install time is written in the first session only, so later starts leave the stored
    // value as it is.
    if (SessionTracker::SessionNumber == 1) {
        auto installTime = engine::Clock::LocalNow().ToText();
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::install_time, installTime);
        engine::Log::Info("[Analytics] install time " + installTime);
    }
}

void AllAnalyticsManager::Update() {
    // StartTimer is called on every frame between RecordLoadingStart and RecordLoadingEnd, and on
    // no others.
    if (m_canRunLoadScreentimer) timer.StartTimer();
}

void AllAnalyticsManager::OnKey(const engine::ui::KeyEvent& event) {
    if (event.key != "P" && event.key != "p") return;
    // With logging off the key does nothing, and the preferences and the balance are not read.
    if (!engine::Log::IsEnabled()) return;
    const auto& coins = PlayerResourceManager::COINS_ITEM_ID;
    // The balance is asked for only when the inventory knows the coin item; otherwise 0 is logged.
    const int balance =
        PlayerResourceManager::StoreInventory.contains(coins) ? PlayerResourceManager::GetBalance(coins) : 0;
    engine::Log::Info("[Analytics] paid_coins " + Text(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::paid_coins, 0)) +
                      " free_coins " + Text(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::free_coins, 0)) + " coins " +
                      Text(balance));
}

// --- Sending ---

void AllAnalyticsManager::Send(std::string_view key, const QuillParameterBlock& block, bool sendBackend) {
    auto dispatcher = AnalyticsManager::instance;
    if (!dispatcher) return;
    dispatcher->RecordAnalyticsWithUserProperties(key, &block.value, sendBackend ? &block.parameters : nullptr, nullptr,
                                                  sendBackend);
}

void AllAnalyticsManager::Send(std::string_view key) {
    Send(key, QuillParameterBlock(0));
}

void AllAnalyticsManager::RefreshProfile() {
    if (auto dispatcher = AnalyticsManager::instance) dispatcher->UpdateUserProperties();
}

// --- State ---

void AllAnalyticsManager::IncrementTileCollectedCount() {
    // Counts tiles in steps of three and stops when another step would pass the 32-bit maximum.
    if (tileMatchedCount <= std::numeric_limits<std::int32_t>::max() - 3) tileMatchedCount += 3;
}

void AllAnalyticsManager::UpdateCoinsUsedForPowerUps(std::int32_t value) {
    if (value < 0) return;
    // Added in 64 bits and then capped, so the total stays at the 32-bit maximum instead of
    // wrapping to a negative number. Negative amounts were already ignored above.
    std::int64_t sum = static_cast<std::int64_t>(coinsUsedForPowerups) + value;
    coinsUsedForPowerups =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

void AllAnalyticsManager::UpdateTotalRoomsCompleted() {
    int rooms = GetTotalRoomsCompleted();
    // At the maximum the count stays put, and the same value is stored again.
    if (rooms < std::numeric_limits<int>::max()) ++rooms;
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::total_rooms_completed, rooms);
}

std::int32_t AllAnalyticsManager::GetTotalRoomsCompleted() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(Keys::total_rooms_completed, 0);
}

void AllAnalyticsManager::CacheTripleRewardTimerResetLevel() {
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::triple_reward_timer_reset_at_level,
                                         GlobalVariables::HighestUnlockedLevel);
}

std::int32_t AllAnalyticsManager::GetTripleRewardTimerResetLevel() {
    // Until CacheTripleRewardTimerResetLevel has stored a level, the minimum level for the reward
    // multiplier is returned.
    return PlayerPrefWrapper::GetPlayerPrefsInt(Keys::triple_reward_timer_reset_at_level,
                                                GlobalVariables::MINIMUM_LEVEL_TO_ENABLE_REWARD_MULTIPLIER);
}

// Turns a zero-based sub-level text into a one-based number: "0" gives 1 and "2" gives 3. An
// optional sign is accepted, so "-5" gives -4. Text that is empty, only a sign, not all digits or
// above the 32-bit maximum gives 1.
std::int32_t AllAnalyticsManager::GetSubLevel(std::string_view subLevelKey) {
    std::int64_t value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!subLevelKey.empty() && (subLevelKey[0] == '-' || subLevelKey[0] == '+')) {
        negative = subLevelKey[0] == '-';
        i = 1;
    }
    if (i == subLevelKey.size()) return 1;
    for (; i < subLevelKey.size(); ++i) {
        char c = subLevelKey[i];
        if (c < '0' || c > '9') return 1;
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long run of digits leaves the loop before the 64-bit
        // value could overflow.
        if (value > std::numeric_limits<std::int32_t>::max()) return 1;
    }
    value = negative ? -value : value;
    // The one is added in 64 bits and capped, so "2147483647" returns that same number.
    return static_cast<std::int32_t>(std::min<std::int64_t>(value + 1, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t AllAnalyticsManager::GetTotalTimeDurationToCompleteLevel() const {
    // Adds the two times last stored by RecordLevelCompleted, in 64 bits so that two large values
    // cannot wrap.
    std::int64_t sum = static_cast<std::int64_t>(timeDurationForSubLevel_0) + timeDurationForSubLevel_1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::string AllAnalyticsManager::GetLevelId() {
    // Counts as 1 when there is no dispatcher. A session id of "abc" with the counter at 3 gives
    // "abc_3".
    std::int32_t counter = AnalyticsManager::instance ? AnalyticsManager::instance->counter : 1;
    return SessionTracker::SessionId + "_" + Text(counter);
}

void AllAnalyticsManager::SessionTrackerApplicationPause(bool pause) {
    engine::Log::Info(std::string("[Analytics] application ") + (pause ? "paused" : "resumed"));
    if (pause) {
        RecordSessionEnded();
    } else {
        // The counter goes back to 1 before the session start is recorded, so that event already
        // belongs to the new count.
        if (auto dispatcher = AnalyticsManager::instance) dispatcher->counter = 1;
        RecordSessionStart();
    }
}

// --- Sessions and start-up ---

void AllAnalyticsManager::RecordInstall() {
    // The empty block still matters: with sendBackend set, the dispatcher receives an empty array
    // rather than null.
    Send(INSTALL, QuillParameterBlock(0), true);
    RefreshProfile();
}

void AllAnalyticsManager::RecordSessionStart() {
    Send(SESSION_STARTED);
}

void AllAnalyticsManager::RecordSessionEnded() {
    Send(SESSION_ENDED);
}

void AllAnalyticsManager::RecordLoadingStart() {
    // Start-up loading is measured once. Awake sets this flag and RecordLoadingEnd clears it, so
    // later loading screens pass through both methods without an event.
    if (!isStartUpScreenLoading) return;
    timer.SetStartTimer();
    timer.timer = 0;
    m_canRunLoadScreentimer = true;
    Send(LOADING_STARTED, QuillParameterBlock(0), true);
}

void AllAnalyticsManager::RecordLoadingEnd() {
    if (!isStartUpScreenLoading) return;
    // Gives the timer one last call for the time since the latest Update, then the flag is cleared
    // so that Update cannot start it again after the stop. If loading was never marked as started,
    // this call is skipped but the completed event is still sent.
    if (m_canRunLoadScreentimer) timer.StartTimer();
    m_canRunLoadScreentimer = false;
    timer.StopTimer();
    isStartUpScreenLoading = false;
    QuillParameterBlock block(1);
    block.Set("time_duration", FormatN0(timer.GetTimerInSeconds()));
    Send(LOADING_COMPLETED, block);
}

// --- Level play ---

void AllAnalyticsManager::RecordPlayButtonTap() {
    QuillParameterBlock block(1);
    block.Set("level", Text(GlobalVariables::HighestUnlockedLevel));
    Send(LEVEL_PLAY_TAPPED, block, true);
}

void AllAnalyticsManager::RecordLevelStarted() {
    auto parts = SplitLevelKey(GlobalVariables::CurrentSelectedLevelKey);
    QuillParameterBlock block(3);
    // A key with no underscore, such as "12", sends level alone; level_id is sent in either case.
    SetIfPresent(block, "level", parts.level);
    SetIfPresent(block, "sub_level", parts.subLevel);
    block.Set("level_id", GetLevelId());
    Send(LEVEL_STARTED, block);
}

// Reports the end of a board, whether won or lost, with what was used on it. It stores the board's
// time for GetTotalTimeDurationToCompleteLevel, leaves out values whose reading is absent, and
// resets the power-up and coin counters last.
void AllAnalyticsManager::RecordLevelCompleted() {
    std::string levelId = GetLevelId();
    auto parts = SplitLevelKey(GlobalVariables::CurrentSelectedLevelKey);

    std::optional<std::int64_t> seconds = readings.levelTimerSeconds ? readings.levelTimerSeconds() : std::nullopt;
    if (seconds) {
        auto stored =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(*seconds, 0, std::numeric_limits<std::int32_t>::max()));
        // Sub-level "0" has its own slot; any other sub-level, and a key without one, goes to the
        // second. The stored time is clamped to 0 and the 32-bit maximum, while the event below
        // carries the reading as it came.
        if (parts.subLevel == "0")
            timeDurationForSubLevel_0 = stored;
        else
            timeDurationForSubLevel_1 = stored;
    }

    // A board whose tile total is unknown or 0 has no completion to report.
    std::string completion;
    auto left = readings.tilesLeftInLevel ? readings.tilesLeftInLevel() : std::nullopt;
    auto total =
        readings.totalTilesInLevel ? readings.totalTilesInLevel(GlobalVariables::CurrentLoadedLevelKey) : std::nullopt;
    // The total has to be above 0 because it is the divisor. With 36 of 144 tiles left, 100 - 0.25
    // * 100 gives "75".
    if (left && total && *total > 0)
        completion = FormatN0(100.0 - (static_cast<double>(*left) / static_cast<double>(*total)) * 100.0);

    QuillParameterBlock block(13);
    SetIfPresent(block, "level", parts.level);
    SetIfPresent(block, "sub_level", parts.subLevel);
    block.Set("win", GameResultText());
    block.Set("powerup_mixer", Text(shufflePowerUpsUsed));
    block.Set("powerup_undo", Text(undoPowersUsed));
    block.Set("powerup_super_undo", Text(return3PowerUpsUsed));
    SetIfPresent(block, "completion", completion);
    block.Set("golden_card", Text(m_collectedGoldenTilesCount));
    if (seconds) block.Set("time_duration", Text(*seconds));
    block.Set("difficulty_level_started", Text(m_difficultyLevel));
    block.Set("difficulty_level_completed", Text(m_difficultyLevel));
    block.Set("level_id", levelId);
    block.Set("coins_powerup", Text(coinsUsedForPowerups));
    Send(LEVEL_COMPLETED, block);
    RefreshProfile();

    // Cleared only now, because the block above reads these counters. They are cleared even if no
    // dispatcher took the event, so the next level starts from zero.
    undoPowersUsed = 0;
    shufflePowerUpsUsed = 0;
    return3PowerUpsUsed = 0;
    coinsUsedForPowerups = 0;
}

// One win is reported three ways: the general event, the backend milestone and the attribution
// milestone. The last two filter by level themselves, so this can be called for every win.
void AllAnalyticsManager::RecordLevelWon() {
    QuillParameterBlock block(3);
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    if (auto attempts = readings.attempts ? readings.attempts() : std::nullopt) block.Set("attempts", Text(*attempts));
    block.Set("difficulty_level", Text(m_difficultyLevel));
    Send(LEVEL_WON, block);
    RecordBackendLevelWon();
    RecordLevelWon_Attribution(GlobalVariables::CurrentSelectedLevelIndex);
}

void AllAnalyticsManager::RecordBackendLevelWon() {
    // The milestone is the level just below the highest unlocked one, so the unlock has to be
    // counted before this call. Levels 1, 5, 10, 15 and 20 pass: with level 6 unlocked, n is 5 and
    // the event name ends in "5_won". The n > 0 test is needed because 0 is also divisible by 5.
    std::int64_t n = static_cast<std::int64_t>(GlobalVariables::HighestUnlockedLevel) - 1;
    if (n <= 20 && (n == 1 || (n > 0 && n % 5 == 0))) {
        if (auto dispatcher = AnalyticsManager::instance)
            dispatcher->RecordBackendAnalyticsWithUserProperties(std::string(LEVEL_) + Text(n) + "_won", nullptr,
                                                                 nullptr);
    }
    // The profile is refreshed on every call, milestone or not.
    RefreshProfile();
}

void AllAnalyticsManager::RecordLevelWon_Attribution(std::int32_t level) {
    // Only these three levels are sent as attribution events; other levels return without a call.
    if (level != 1 && level != 6 && level != 8) return;
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordAttributionEvent(Quillon_AttributionEvents::LEVEL_ACHIEVED,
                                           {{std::string(Quillon_AttributionEvents::LEVEL), Text(level)}});
}

void AllAnalyticsManager::RecordLevelUnlockedLevel(std::string_view unlockedLevel) {
    QuillParameterBlock block(1);
    block.Set("level_unlocked", unlockedLevel);
    Send(LEVEL_UNLOCKED, block);
    RefreshProfile();
}

void AllAnalyticsManager::RecordOutOfSpace(std::string_view actionValue) {
    QuillParameterBlock block(2);
    block.Set("action", actionValue);
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    Send(OUT_OF_SPACE, block);
}

void AllAnalyticsManager::RecordQuitConfirmation(std::string_view actionValue) {
    QuillParameterBlock block(2);
    block.Set("action", actionValue);
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    Send(QUIT_CONFIRMATION, block);
}

void AllAnalyticsManager::RecordExitConfirmPopUp(std::string_view analyticsKey, std::string_view actionValue,
                                                 std::int32_t startLevel) {
    // The caller picks the event name, so several exit popups can share these three parameters.
    QuillParameterBlock block(3);
    block.Set("action", actionValue);
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    block.Set("start_level", Text(startLevel));
    Send(analyticsKey, block);
}

void AllAnalyticsManager::RecordTutorialEvent(std::string_view analyticsKey, std::string_view action) {
    // Only the four known tutorial keys are sent, and any other key is ignored. The super-undo
    // tutorial alone also reports the selected level.
    if (analyticsKey == TUTORIAL_GAMEPLAY || analyticsKey == TUTORIAL_UNDO || analyticsKey == TUTORIAL_MIXER) {
        QuillParameterBlock block(1);
        block.Set("action", action);
        Send(analyticsKey, block);
    } else if (analyticsKey == TUTORIAL_SUPER_UNDO) {
        QuillParameterBlock block(2);
        block.Set("action", action);
        block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
        Send(analyticsKey, block);
    }
}

// --- Daily puzzles ---

void AllAnalyticsManager::RecordDailyPuzzleStarted(std::int32_t highestUnlockedLevel, std::string_view date) {
    QuillParameterBlock block(2);
    block.Set("level", Text(highestUnlockedLevel));
    block.Set("date", date);
    Send(DAILY_PUZZLE_STARTED, block);
}

void AllAnalyticsManager::SendDailyPuzzleCompleted(std::int32_t highestUnlockedLevel, std::string_view date, bool won) {
    QuillParameterBlock block(4);
    block.Set("level", Text(highestUnlockedLevel));
    block.Set("date", date);
    // A puzzle that was left reports "0" whatever the global game result holds at that moment; a
    // finished one reports that result.
    block.Set("win", won ? GameResultText() : std::string("0"));
    block.Set("tiles_collected", Text(tileMatchedCount));
    Send(DAILY_PUZZLE_COMPLETED, block);
    // Cleared after the event so that power-ups used in the puzzle are not counted in the next
    // level. The tile count is not touched here; ResetTileCount does that.
    undoPowersUsed = 0;
    shufflePowerUpsUsed = 0;
    return3PowerUpsUsed = 0;
}

void AllAnalyticsManager::RecordDailyPuzzleCompleted(std::int32_t highestUnlockedLevel, std::string_view date) {
    SendDailyPuzzleCompleted(highestUnlockedLevel, date, true);
}

void AllAnalyticsManager::RecordDailyPuzzleAbandoned(std::int32_t highestUnlockedLevel, std::string_view date) {
    SendDailyPuzzleCompleted(highestUnlockedLevel, date, false);
}

void AllAnalyticsManager::RecordDailyPuzzleOutOfSpace(std::string_view actionValue, std::string_view date) {
    // Remembers which popup opened last. RecordDailyPuzzleOutOfTime clears the flag on its own
    // "trigger", and RecordDailyPuzzleOutOfPostTrigger reads it; other actions leave it unchanged.
    if (actionValue == "trigger") isDailyPuzzleOutOfSpace = true;
    QuillParameterBlock block(2);
    block.Set("action", actionValue);
    block.Set("date", date);
    Send(DAILY_PUZZLE_OUT_OF_SPACE, block);
}

void AllAnalyticsManager::RecordDailyPuzzleOutOfTime(std::string_view actionValue, std::string_view date,
                                                     bool isAdAvailableForOutOfTime) {
    if (actionValue == "trigger") isDailyPuzzleOutOfSpace = false;
    QuillParameterBlock block(3);
    block.Set("action", actionValue);
    // Ad availability is reported only when the player chooses to play on; for other actions the
    // argument is ignored.
    if (actionValue == "play_on") block.Set("isAdAvailable", isAdAvailableForOutOfTime ? "yes" : "no");
    block.Set("date", date);
    Send(DAILY_PUZZLE_OUT_OF_TIME, block);
}

// For the player's answer to a popup when the caller does not know which one was shown. It relies
// on a "trigger" having been recorded first: after an out-of-space trigger the answer goes to that
// event and the ad argument is dropped, otherwise it goes to the out-of-time event.
void AllAnalyticsManager::RecordDailyPuzzleOutOfPostTrigger(std::string_view actionValue, std::string_view date,
                                                            bool isAdAvailableForOutOfTime) {
    if (isDailyPuzzleOutOfSpace)
        RecordDailyPuzzleOutOfSpace(actionValue, date);
    else
        RecordDailyPuzzleOutOfTime(actionValue, date, isAdAvailableForOutOfTime);
}

}  // namespace Quillon
