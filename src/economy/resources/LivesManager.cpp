/*
 * Keeps the lives count in memory and in preferences and lets time give lives back. Start loads
 * the state, then begins up to two loops, one that restores lives and one that ends unlimited
 * lives; both compare saved instants with the clock. A loss or refill changes currentLives, stores
 * it, sets the next due instant where needed and tells the listeners of onLivesChanged, while a
 * few reward and slot methods skip some of these steps. A check ends its own loop by moving on the
 * generation counter that the loop watches.
 */
#include "economy/resources/LivesManager.h"

#include <algorithm>

#include "economy/resources/EconomyAnalytics.h"
#include "economy/resources/LivesRules.h"
#include "engine/storage/Clock.h"
#include "engine/time/Routine.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

bool PermanentLives() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(LMConfig::PERMANENT_FULL_LIVES, 0) == 1;
}

// Runs `check` at once and then every second, until the check it belongs to is stopped or begun anew.
engine::Routine EverySecond(LivesManager* manager, void (LivesManager::*check)(), const int* generation) {
    const int mine = *generation;
    while (*generation == mine) {
        (manager->*check)();
        // The check may have stopped its own loop by moving the generation on, so this test ends
        // the routine at once instead of after another second's wait.
        if (*generation != mine) break;
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

// Books the lives that a check restored. They are already bounded by the slots that were empty at the check:
// bounding them again by the slots empty at the report, after the refill, would book 0 for every refill.
engine::Routine ReportWhenReady(int restored) {
    engine::Until ready([] { return EconomyAnalytics::IsAnalyticsReady(); });
    co_await ready;
    EconomyAnalytics::UpdateLives("regenerate", std::max(0, restored), false);
}

}  // namespace

double LivesManager::Now() {
    return static_cast<double>(engine::Clock::NowMilliseconds()) / 1000.0;
}

void LivesManager::Start() {
    if (PlayerPrefWrapper::GetPlayerPrefsInt(ID_FIRST_TIME, 0) != 0) {
        LMConfig::BASIC_LIFE_SLOTS = 10;
    } else {
        FirstStart();
    }
    // Has to come before the two tests below, which depend on the loaded lives, extra slots and
    // unlimited end.
    ReadState();
    if (currentLives < getMaxNumberOfLives()) BeginRegenerationCheck();
    if (isUnlimitedLives()) BeginUnlimitedCheck();
}

void LivesManager::FirstStart() {
    LMConfig::BASIC_LIFE_SLOTS = 0;
    QuillonUtils::Log("First Time Init");
    // Zero lives with a due instant of 0 read as long overdue, so the first regeneration check
    // fills every slot: with 5 slots and no extra ones, a new player goes from 0 to 5 lives.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::lm_current_lives, LMConfig::BASIC_LIFE_SLOTS);
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_REGENERATION_TIMESTAMP, "0");
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_UNLIMITED_TIMESTAMP, "0");
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_EXTRA_LIVE_SLOTS, "0");
    PlayerPrefWrapper::SetPlayerPrefsInt(ID_FIRST_TIME, 1);
    PlayerPrefWrapper::SavePlayerPrefs();
}

void LivesManager::ReadState() {
    currentLives = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::lm_current_lives, 0);
    // The first start writes the slots as the text "0"; anything that is not a whole number reads as 0.
    extraLives = PlayerPrefWrapper::GetPlayerPrefsInt(ID_EXTRA_LIVE_SLOTS, 0);
    extraLives = std::clamp(extraLives, 0, LMConfig::MAX_EXTRA_LIFE_SLOTS);
    // Reading and writing back normalises the text: anything that is not a finite number becomes
    // "0", so the later checks work on a usable instant.
    regenerationTimestamp = LivesRules::WriteInstant(
        LivesRules::ReadInstant(PlayerPrefWrapper::GetPlayerPrefsString(ID_REGENERATION_TIMESTAMP, "0")));
    unlimitedTimestamp = LivesRules::WriteInstant(
        LivesRules::ReadInstant(PlayerPrefWrapper::GetPlayerPrefsString(ID_UNLIMITED_TIMESTAMP, "0")));
}

void LivesManager::StoreLives() {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::lm_current_lives, currentLives);
}

void LivesManager::SetNextLifeDue(double instant) {
    regenerationTimestamp = LivesRules::WriteInstant(instant);
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_REGENERATION_TIMESTAMP, regenerationTimestamp);
}

void LivesManager::BeginRegenerationCheck() {
    // Moved on before the new routine is made, so that a loop already running sees a foreign
    // number and ends while the new one goes on.
    ++regenerationGeneration_;
    StartRoutine(EverySecond(this, &LivesManager::CheckRegeneration, &regenerationGeneration_));
}

void LivesManager::BeginUnlimitedCheck() {
    ++unlimitedGeneration_;
    StartRoutine(EverySecond(this, &LivesManager::CheckUnlimited, &unlimitedGeneration_));
}

void LivesManager::CheckRegeneration() {
    double now = Now();
    double due = LivesRules::ReadInstant(regenerationTimestamp);
    auto step = LivesRules::Regenerate(currentLives, getMaxNumberOfLives(), due, now);
    if (step.due) {
        // Raised once for the whole check, however many lives it restores; the listeners of
        // onLivesChanged are called for each life by refillOneLife.
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LIFE_REFILLED);
        ReportRegenerated(step.restored);
        for (int i = 0; i < step.restored; ++i)
            refillOneLife();
        QuillonUtils::Log("refillSecondsLeft : " + std::to_string(due - now) +
                          " numberOfLivesToRestore: " + std::to_string(step.restored));
    }
    if (currentLives >= getMaxNumberOfLives()) {
        // With full lives nothing is due, and moving the generation on ends the loop until
        // BeginRegenerationCheck starts another.
        SetNextLifeDue(0);
        ++regenerationGeneration_;
    } else if (step.nextDue != LivesRules::ReadInstant(regenerationTimestamp)) {
        // Each refillOneLife above that left a slot empty set the due instant a full period from
        // now; this puts back the one that keeps the phase. With 2 of 5 lives and a due instant
        // 2000 seconds past, 2 lives return and the next is due in 1600 seconds, not 1800.
        SetNextLifeDue(step.nextDue);
    }
}

void LivesManager::ReportRegenerated(int restored) {
    if (restored <= 0) return;
    engine::StartTask(engine::Ref<engine::Trackable>(this), ReportWhenReady(restored));
}

// Clears the timed end once it is no longer ahead and stops the loop. The permanent flag is left
// alone, so isUnlimitedLives stays true for a player who has it.
void LivesManager::CheckUnlimited() {
    double end = LivesRules::ReadInstant(unlimitedTimestamp);
    if (end - Now() > 0) return;
    unlimitedTimestamp = "0";
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_UNLIMITED_TIMESTAMP, unlimitedTimestamp);
    ++unlimitedGeneration_;
}

bool LivesManager::canPlay() {
    return isUnlimitedLives() || currentLives > 0;
}

void LivesManager::looseOneLife() {
    if (currentLives <= 0 || isUnlimitedLives()) return;
    --currentLives;
    StoreLives();
    // Only the loss that leaves the full count starts a countdown. With 5 slots, going from 5 to 4
    // sets the due instant, while going from 4 to 3 keeps the one already running; otherwise every
    // loss would push the next life back. A count of 10 falls to 4 before the countdown begins.
    if (currentLives == getMaxNumberOfLives() - 1) {
        SetNextLifeDue(Now() + LMConfig::REFILL_LIFE_SECONDS);
        BeginRegenerationCheck();
    }
    InvokeEnergyChangedCallback();
}

void LivesManager::refillOneLife() {
    if (currentLives >= getMaxNumberOfLives()) return;
    currentLives = std::max(0, currentLives) + 1;
    QuillonUtils::Log("currentLives - 5" + std::to_string(currentLives));
    QuillonUtils::LogError("filling life already");
    if (PlayerPrefWrapper::HasKey(Keys::daily_puzzle_prompt)) {
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::daily_puzzle_prompt, 99);
    }
    StoreLives();
    // The life after this one gets a full period from now; CheckRegeneration corrects that when
    // the refill came from lost time. No loop is started here.
    if (currentLives < getMaxNumberOfLives()) SetNextLifeDue(Now() + LMConfig::REFILL_LIFE_SECONDS);
    InvokeEnergyChangedCallback();
}

// Listeners are called for each life and once more at the end, so they hear from this method even
// when the lives were already full.
void LivesManager::refillAllLives() {
    while (currentLives < getMaxNumberOfLives())
        refillOneLife();
    InvokeEnergyChangedCallback();
}

void LivesManager::refillXLives(int count) {
    for (int i = 0; i < count; ++i)
        refillOneLife();
}

// Adds the whole count in one step, with one store and one notification, and may pass the maximum:
// 4 of 5 lives plus 3 gives 7. Full lives are left as they are. The sum is made in long long and
// then bounded, so a huge count cannot overflow.
void LivesManager::refillMutipleLives(int count) {
    if (currentLives >= getMaxNumberOfLives()) return;
    currentLives = std::max(0, currentLives);
    currentLives = static_cast<int>(std::clamp<long long>(static_cast<long long>(currentLives) + count, 0, 1 << 30));
    if (PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::daily_puzzle_prompt, 0) == 1) {
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::daily_puzzle_prompt, 99);
    }
    StoreLives();
    if (currentLives < getMaxNumberOfLives()) SetNextLifeDue(Now() + LMConfig::REFILL_LIFE_SECONDS);
    InvokeEnergyChangedCallback();
}

void LivesManager::getUnlimitedLivesFor_Min(int minutes) {
    if (minutes == 0) return;
    double now = Now();
    double seconds = static_cast<double>(minutes) * 60.0;
    if (isUnlimitedLives()) {
        double end = LivesRules::ReadInstant(unlimitedTimestamp);
        // Comes to the old end plus the new seconds, so time already granted is kept: 10 minutes
        // left and 30 more make 40.
        unlimitedTimestamp = LivesRules::WriteInstant(now + (end - now) + seconds);
    } else {
        // Refilled while lives are still limited, so the listeners called from here get the plain
        // count; the call at the end of the method, made after the new end is set, can send the
        // unlimited sign.
        refillAllLives();
        unlimitedTimestamp = LivesRules::WriteInstant(now + seconds);
        // Marked only when a new unlimited period begins, not when a running one is extended.
        PlayerPrefWrapper::SetPlayerPrefsInt(ID_UNLIMITED_LIVES_REWARDED, 1);
    }
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_UNLIMITED_TIMESTAMP, unlimitedTimestamp);
    BeginUnlimitedCheck();
    InvokeEnergyChangedCallback();
}

// Sets the state only: on true, the caller still has to start the check and notify the listeners.
// On false nothing was changed, so callers return at once.
bool LivesManager::StartUnlimited(double seconds) {
    if (isUnlimitedLives()) return false;
    refillAllLives();
    unlimitedTimestamp = LivesRules::WriteInstant(Now() + seconds);
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_UNLIMITED_TIMESTAMP, unlimitedTimestamp);
    return true;
}

void LivesManager::getUnlimitedLives() {
    if (!StartUnlimited(LMConfig::UNLIMITED_LIVES_SECONDS)) return;
    BeginUnlimitedCheck();
    InvokeEnergyChangedCallback();
}

void LivesManager::getUnlimitedLives(int days) {
    const int seconds = days == 7    ? LMConfig::UNLIMITED_LIVES_SECONDS_7_DAY
                        : days == 30 ? LMConfig::UNLIMITED_LIVES_SECONDS_30_DAY
                                     : LMConfig::UNLIMITED_LIVES_SECONDS_1_DAY;
    if (!StartUnlimited(seconds)) return;
    BeginUnlimitedCheck();
    InvokeEnergyChangedCallback();
}

void LivesManager::getUnlimitedLivesPermanent() {
    if (!StartUnlimited(LMConfig::UNLIMITED_LIVES_SECONDS)) return;
    // Set after StartUnlimited, which refuses when lives are already unlimited; with the flag up
    // first, the refill would be skipped.
    PlayerPrefWrapper::SetPlayerPrefsInt(LMConfig::PERMANENT_FULL_LIVES, 1);
    CheckUnlimited();
    InvokeEnergyChangedCallback();
}

void LivesManager::getUnlimitedLivesFor15Min() {
    // The end is replaced, not extended: with 5 minutes left the result is 15 minutes, not 20.
    // Lives are not refilled either.
    unlimitedTimestamp = LivesRules::WriteInstant(Now() + LMConfig::UNLIMITED_LIVES_SECONDS_15_MIN);
    PlayerPrefWrapper::SetPlayerPrefsAsString(ID_UNLIMITED_TIMESTAMP, unlimitedTimestamp);
    BeginUnlimitedCheck();
    InvokeEnergyChangedCallback();
}

void LivesManager::GiveEnergyOnWatchAds() {
    // A reward never takes lives away: a player with more keeps them.
    currentLives = std::max(currentLives, 2);
    // Stored before ReadState, which reloads the count from preferences and would otherwise bring
    // back the old one.
    StoreLives();
    ReadState();
    // Below the slots with no life due, the next one is due a period from now, as after a lost life.
    if (currentLives < getMaxNumberOfLives() && LivesRules::ReadInstant(regenerationTimestamp) <= 0) {
        SetNextLifeDue(Now() + LMConfig::REFILL_LIFE_SECONDS);
        BeginRegenerationCheck();
    }
    onLivesChanged.Invoke(getCurrentLivesMsg());
}

void LivesManager::UpdateReward() {
    currentLives = 10;
    StoreLives();
    ReadState();
}

// Writes the stored count only; currentLives in memory keeps its value until ReadState loads the
// new one.
void LivesManager::SetLifeSlots(int lives) {
    const long long stored = static_cast<long long>(currentLives) + lives;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::lm_current_lives,
                                               static_cast<int>(std::clamp<long long>(stored, 0, 1 << 30)));
}

int LivesManager::GetLifeSlots() const {
    return PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::lm_current_lives, 0);
}

// Compares with the clock on every call, so unlimited lives end at their instant even if the check
// has not yet cleared the text.
bool LivesManager::isUnlimitedLives() const {
    if (PermanentLives()) return true;
    return LivesRules::ReadInstant(unlimitedTimestamp) - Now() > 0;
}

int LivesManager::getCurrentLives() {
    currentLives = std::clamp(currentLives, 0, getMaxNumberOfLives());
    return currentLives;
}

// Negative when the next life is overdue or nothing is due, so the callers here bound it: the
// full-refill time with a maximum of 0, the message through FormatTimeLeft.
double LivesManager::getRefillSecondsLeft() const {
    return LivesRules::ReadInstant(regenerationTimestamp) - Now();
}

double LivesManager::getFullRefillSecondsLeft() const {
    int missing = getMaxNumberOfLives() - currentLives;
    if (missing <= 0) return 0;
    // With 2 of 5 lives and the next one due in 600 seconds, this is 600 + 2 * 1800 = 4200.
    return std::max(0.0, getRefillSecondsLeft()) + static_cast<double>(missing - 1) * LMConfig::REFILL_LIFE_SECONDS;
}

std::string LivesManager::getCurrentLivesMsg() const {
    return isUnlimitedLives() ? std::string("∞") : std::to_string(currentLives);
}

// The order of the tests decides which text wins: permanent lives have no countdown and show
// nothing, a timed unlimited period hides the lives countdown, and only missing lives show the
// time to the next one.
std::string LivesManager::getTimeLeftMsg() const {
    if (PermanentLives()) return "";
    if (isUnlimitedLives()) return LivesRules::FormatTimeLeft(LivesRules::ReadInstant(unlimitedTimestamp) - Now());
    if (currentLives >= getMaxNumberOfLives()) return std::string(LMConfig::TEXT_FULL_LIVES);
    return LivesRules::FormatTimeLeft(getRefillSecondsLeft());
}

bool LivesManager::IsUnlimitedLivesRewarded() const {
    return PlayerPrefWrapper::GetPlayerPrefsInt(ID_UNLIMITED_LIVES_REWARDED, 0) == 1;
}

void LivesManager::ResetUnlimitedLivesRewardedData() {
    PlayerPrefWrapper::SetPlayerPrefsInt(ID_UNLIMITED_LIVES_REWARDED, 0);
}

void LivesManager::InvokeEnergyChangedCallback() {
    if (onLivesChanged.Empty()) {
        QuillonUtils::Log("No subscribers to InvokeEnergyChangedCallback");
        return;
    }
    onLivesChanged.Invoke(getCurrentLivesMsg());
}

void LivesManager::getExtraLifeSlot(int lives) {
    // Raised before the refill, so that the new slot is filled as well: at 5 of 5, one extra slot
    // makes the maximum 6 and the lives 6.
    extraLives = std::clamp(extraLives + lives, 0, LMConfig::MAX_EXTRA_LIFE_SLOTS);
    PlayerPrefWrapper::SetPlayerPrefsInt(ID_EXTRA_LIVE_SLOTS, extraLives);
    refillAllLives();
}

}  // namespace Quillon
