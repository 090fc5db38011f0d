#include "board/level/LevelServices.h"

#include <fmt/format.h>

#include "economy/resources/EconomyAnalytics.h"
#include "engine/core/Log.h"

namespace Quillon::LevelServices {

struct Stand& Stand() {
    static struct Stand stand;
    return stand;
}

namespace {

template <class... Args>
void Note(std::string_view name, fmt::format_string<Args...> detail, Args&&... args) {
    auto& stand = Stand();
    if (!stand.recording) return;
    stand.calls.push_back(std::string(name) + " " + fmt::format(detail, std::forward<Args>(args)...));
}

void Note(std::string_view name) {
    auto& stand = Stand();
    if (stand.recording) stand.calls.emplace_back(name);
}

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

}  // namespace

void RecordLevelCompleted() { Note("RecordLevelCompleted"); }
void RecordLevelWon() { Note("RecordLevelWon"); }
void RecordLevelUnlockedLevel(std::string_view unlockedLevel) { Note("RecordLevelUnlockedLevel", "{}", unlockedLevel); }
void RecordDailyPuzzleCompleted(int highestUnlockedLevel) {
    Note("RecordDailyPuzzleCompleted", "{}", highestUnlockedLevel);
}
void RecordOutOfSpace(std::string_view action) { Note("RecordOutOfSpace", "{}", action); }
void RecordDailyPuzzleOutOfSpace(std::string_view action) { Note("RecordDailyPuzzleOutOfSpace", "{}", action); }
void RecordDailyPuzzleOutOfTime(std::string_view action, bool isAdAvailable) {
    Note("RecordDailyPuzzleOutOfTime", "{} {}", action, isAdAvailable);
}
void RecordOutOfCoins(int placement) { Note("RecordOutOfCoins", "{}", placement); }
void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action) {
    Note("RecordTutorialEvent", "{} {}", analyticsKey, action);
    EconomyAnalytics::RecordTutorialEvent(analyticsKey, action);
}
void IncrementTileCollectedCount() { ++counters().tilesMatched; }
void ResetTileCount() { counters().tilesMatched = 0; }
int TileMatchedCount() { return counters().tilesMatched; }
void UpdateCoinsUsedForPowerUps(int value) {
    if (value > 0) counters().coinsForPowerUps += value;
}
void SetCollectedGoldenTilesCount(int count) { counters().goldenTiles = count; }
int& PowerUpUses(PowerUpType type) {
    int index = static_cast<int>(type);
    return counters().uses[index >= 0 && index < 3 ? index : 0];
}
void UpdateCoins(std::string_view source, int amount, bool isPaid) {
    if (amount != 0) Note("UpdateCoins", "{} {} {}", source, amount, isPaid);
}
void UpdatePowerups(std::string_view source, PowerUpType type, int amount, bool isPaid) {
    if (amount != 0) Note("UpdatePowerups", "{} {} {} {}", source, static_cast<int>(type), amount, isPaid);
}

bool ShowRewardedAd(AdPage page) {
    Note("ShowRewardedAd", "{}", static_cast<int>(page));
    return Stand().rewardedAdReady;
}
bool ShowInterstitial(AdPage page) {
    Note("ShowInterstitial", "{}", static_cast<int>(page));
    return Stand().interstitialReady;
}
bool IsRewardedAdAvailable() { return Stand().rewardedAdReady; }
void ShowBannerAds() { Note("ShowBannerAds"); }
void HideBannerAds() { Note("HideBannerAds"); }

void PlaySFX(Sound sound, float volume) { Note("PlaySFX", "{} {}", static_cast<int>(sound), volume); }

void MarkDailyPuzzleAsComplete() { Note("MarkDailyPuzzleAsComplete"); }
int GetCurrentMonthCompletedCount() { return Stand().monthCompletedCount; }
int DaysInSelectedMonth() { return Stand().daysInSelectedMonth; }
std::vector<MonthReward> MonthChestRewards() { return Stand().monthRewards; }
void ShowMonthChest(const std::vector<MonthReward>& rewards) { Note("ShowMonthChest", "{}", rewards.size()); }
void IncrementFortunePath() { Note("IncrementFortunePath"); }

}  // namespace Quillon::LevelServices
