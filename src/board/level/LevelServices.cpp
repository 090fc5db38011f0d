/*
 * Passes the level flow's requests on to analytics, ads, sound, the daily puzzle store and the
 * screens, testing at each call whether the receiver exists. Most requests first leave a line in
 * the shared stand when it is recording, whether or not a receiver is there. Where an answer is
 * needed and no receiver can give it, the stand or a private set of counters supplies it. Because
 * the receiver is looked up anew on each call, one that appears later is used from then on.
 */
#include "board/level/LevelServices.h"

#include <fmt/format.h>

#include "board/level/GamePlayManager.h"
#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/ChestServices.h"
#include "economy/resources/EconomyAnalytics.h"
#include "economy/settings/SettingPopupServices.h"
#include "engine/core/Log.h"
#include "features/fortune_path/FortunePathManager.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon::LevelServices {

// The function has the same name as the type and hides it, so the return type needs the word
// struct. The one object is built on first use and shared by every caller, which is how a switch
// set through the reference reaches the calls below.
struct Stand& Stand() {
    static struct Stand stand;
    return stand;
}

namespace {

// The detail is formatted only while recording, so a normal run skips that work. An entry reads
// like "ShowRewardedAd 8".
template <class... Args>
void Note(std::string_view name, fmt::format_string<Args...> detail, Args&&... args) {
    auto& stand = Stand();
    if (!stand.recording) return;
    stand.calls.push_back(std::string(name) + " " + fmt::format(detail, std::forward<Args>(args)...));
}

// For calls without detail; the entry is the bare name, with no trailing space.
void Note(std::string_view name) {
    auto& stand = Stand();
    if (stand.recording) stand.calls.emplace_back(name);
}

// Stands in for the facade's per-level numbers while there is no facade. The slots of uses follow
// the PowerUpType numbers 0 to 2.
struct Counters {
    int tilesMatched = 0;
    int uses[3] = {0, 0, 0};
    int coinsForPowerUps = 0;
    int goldenTiles = 0;
};

Counters& counters() {
    static Counters c;
    return c;
}

// May be null, so callers test the result before using it.
engine::Ref<AllAnalyticsManager> Facade() {
    return AllAnalyticsManager::instance;
}

// The day of the daily puzzle being played, as the settings popup's services know it.
std::string DailyDate() {
    return SettingPopupServices::SelectedDailyPuzzleDate ? SettingPopupServices::SelectedDailyPuzzleDate()
                                                         : GlobalVariables::TodayDate;
}

}  // namespace

void RecordLevelCompleted() {
    Note("RecordLevelCompleted");
    if (auto f = Facade()) f->RecordLevelCompleted();
}
void RecordLevelWon() {
    Note("RecordLevelWon");
    if (auto f = Facade()) f->RecordLevelWon();
}
void RecordLevelUnlockedLevel(std::string_view unlockedLevel) {
    Note("RecordLevelUnlockedLevel", "{}", unlockedLevel);
    if (auto f = Facade()) f->RecordLevelUnlockedLevel(unlockedLevel);
}
void RecordDailyPuzzleCompleted(int highestUnlockedLevel) {
    // Only the level is noted; the date goes to the facade alone, so the recorded line does not
    // change from day to day.
    Note("RecordDailyPuzzleCompleted", "{}", highestUnlockedLevel);
    if (auto f = Facade()) f->RecordDailyPuzzleCompleted(highestUnlockedLevel, DailyDate());
}
void RecordOutOfSpace(std::string_view action) {
    Note("RecordOutOfSpace", "{}", action);
    if (auto f = Facade()) f->RecordOutOfSpace(action);
}
void RecordDailyPuzzleOutOfSpace(std::string_view action) {
    Note("RecordDailyPuzzleOutOfSpace", "{}", action);
    if (auto f = Facade()) f->RecordDailyPuzzleOutOfSpace(action, DailyDate());
}
void RecordDailyPuzzleOutOfTime(std::string_view action, bool isAdAvailable) {
    Note("RecordDailyPuzzleOutOfTime", "{} {}", action, isAdAvailable);
    if (auto f = Facade()) f->RecordDailyPuzzleOutOfTime(action, DailyDate(), isAdAvailable);
}
void RecordOutOfCoins(int placement) {
    Note("RecordOutOfCoins", "{}", placement);
    // The placement number is cast straight to the facade's enum, so the numbers callers pass must
    // stay equal to that enum's values.
    if (auto f = Facade())
        f->RecordOutOfCoins(static_cast<AllAnalyticsManager::OutOfCoinsAnalyticsPlacement>(placement));
}
void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action) {
    Note("RecordTutorialEvent", "{} {}", analyticsKey, action);
    // Goes to the economy analytics, not the facade, and so does not depend on the facade being
    // there.
    EconomyAnalytics::RecordTutorialEvent(analyticsKey, action);
}
// The per-level counters are the facade's while it runs, so its level events report what the flow counted.
void IncrementTileCollectedCount() {
    // Exactly one side counts. TileMatchedCount picks its source by the same test, so the two
    // agree as long as the facade does not come or go in mid-level.
    if (auto f = Facade())
        f->IncrementTileCollectedCount();
    else
        ++counters().tilesMatched;
}
void ResetTileCount() {
    if (auto f = Facade()) f->ResetTileCount();
    // Cleared even when the facade runs, so a later fallback does not start from an old count.
    counters().tilesMatched = 0;
}
int TileMatchedCount() {
    auto f = Facade();
    return f ? f->tileMatchedCount : counters().tilesMatched;
}
void UpdateCoinsUsedForPowerUps(int value) {
    if (auto f = Facade())
        f->UpdateCoinsUsedForPowerUps(value);
    else if (value > 0)
        counters().coinsForPowerUps += value;
}
void SetCollectedGoldenTilesCount(int count) {
    if (auto f = Facade()) f->CacheCollectedGoldenTilesInLevel(count);
    counters().goldenTiles = count;
}
// Hands out the counter itself, so the caller can raise or zero it in place. The reference points
// into the facade when there is one and into the fallback otherwise, so fetch it again for each
// use instead of keeping it.
int& PowerUpUses(PowerUpType type) {
    if (auto f = Facade()) {
        switch (type) {
            case PowerUpType::Super_Undo: return f->return3PowerUpsUsed;
            case PowerUpType::Undo: return f->undoPowersUsed;
            case PowerUpType::Mixer: return f->shufflePowerUpsUsed;
        }
    }
    int index = static_cast<int>(type);
    // A type outside 0 to 2 shares slot 0, which keeps the index inside the array: Mixer uses slot
    // 2, a value of 7 uses slot 0. With a facade running, such a value falls through the switch
    // and ends here too.
    return counters().uses[index >= 0 && index < 3 ? index : 0];
}
void UpdateCoins(std::string_view source, int amount, bool isPaid) {
    // A zero amount is left out of the record but still reaches the tracker.
    if (amount != 0) Note("UpdateCoins", "{} {} {}", source, amount, isPaid);
    if (auto tracker = QuillonAnalyticsCurrencyTracker::instance) tracker->UpdateCoins(source, amount, isPaid);
}
void UpdatePowerups(std::string_view source, PowerUpType type, int amount, bool isPaid) {
    if (amount != 0) Note("UpdatePowerups", "{} {} {} {}", source, static_cast<int>(type), amount, isPaid);
    if (auto tracker = QuillonAnalyticsCurrencyTracker::instance) tracker->UpdatePowerups(source, type, amount, isPaid);
}

// The ad manager when it runs; the stand's switches answer in its place otherwise.
bool ShowRewardedAd(AdPage page) {
    Note("ShowRewardedAd", "{}", static_cast<int>(page));
    // The page is cast by number, so AdPage and AdPlayedPage must keep the same values. The
    // request is noted before the answer is known, so a refused ad is recorded as well.
    if (auto* ads = AdMediationManager::adMediationManager) return ads->ShowRewardedAd(static_cast<AdPlayedPage>(page));
    return Stand().rewardedAdReady;
}
bool ShowInterstitial(AdPage page) {
    Note("ShowInterstitial", "{}", static_cast<int>(page));
    if (auto* ads = AdMediationManager::adMediationManager)
        return ads->ShowInterstitial(static_cast<AdPlayedPage>(page));
    return Stand().interstitialReady;
}
bool IsRewardedAdAvailable() {
    if (auto* ads = AdMediationManager::adMediationManager) return ads->IsRewardedAdAvailable();
    // The same switch that answers ShowRewardedAd without a manager, so the query and the showing
    // agree. Being only a query, it leaves no note.
    return Stand().rewardedAdReady;
}
void ShowBannerAds() {
    Note("ShowBannerAds");
    if (auto* ads = AdMediationManager::adMediationManager) ads->ShowBannerAds();
}
void HideBannerAds() {
    Note("HideBannerAds");
    if (auto* ads = AdMediationManager::adMediationManager) ads->HideBannerAds();
}

void PlaySFX(QuillAudioClip clip, float volume) {
    Note("PlaySFX", "{} {}", static_cast<int>(clip), volume);
    if (auto container = QuillAudioContainer::Instance) container->PlaySFX(clip, volume, false);
}

// The functions start out empty, and each caller tests just the one it needs, so a partly
// connected table works.
DailyPuzzleCalls& DailyPuzzle() {
    static DailyPuzzleCalls calls;
    return calls;
}

bool MarkDailyPuzzleAsComplete() {
    Note("MarkDailyPuzzleAsComplete");
    // With no store connected, each call answers true, meaning the day counts as new.
    return DailyPuzzle().markComplete ? DailyPuzzle().markComplete() : true;
}
int GetCurrentMonthCompletedCount() {
    return DailyPuzzle().monthCompletedCount ? DailyPuzzle().monthCompletedCount() : Stand().monthCompletedCount;
}
int DaysInSelectedMonth() {
    return DailyPuzzle().daysInSelectedMonth ? DailyPuzzle().daysInSelectedMonth() : Stand().daysInSelectedMonth;
}
std::vector<MonthReward> MonthChestRewards() {
    return DailyPuzzle().monthChestRewards ? DailyPuzzle().monthChestRewards() : Stand().monthRewards;
}
void ShowMonthChest(const std::vector<MonthReward>& rewards) {
    Note("ShowMonthChest", "{}", rewards.size());
    // Without a screen manager nothing opens, though the request has already been noted.
    if (!ScreenManager::Instance) return;
    ChestRewardScreen::Rewards chest;
    for (const auto& reward : rewards)
        chest.push_back({.rewardType = reward.rewardType,
                         .rewardSprite = ChestServices::RewardSprite(reward.rewardType),
                         .rewardValue = reward.rewardAmount});
    // The chest screen pays a common chest on Claim and closes itself; the claim action adds nothing.
    ScreenManager::Instance->ChangeScreen(Window::ChestRewardScreen, ScreenType::Additive, true, [chest] {
        // The screen's instance is looked up when this callback runs, not when the window is
        // requested. The rewards are captured by value, so the callback does not depend on the
        // caller's list still existing.
        if (ChestRewardScreen::Instance)
            ChestRewardScreen::Instance->ShowChestReward(chest, GamePlayManager::OnClickClaimAction,
                                                         ChestType::CommonChest);
    });
}
void IncrementFortunePath() {
    Note("IncrementFortunePath");
    if (FortunePathManager::Instance) FortunePathManager::Instance->IncrementFortunePath();
}

}  // namespace Quillon::LevelServices
