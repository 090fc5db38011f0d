#pragma once

// The level flow's calls into neighbours that come later: analytics, ads, sounds, the daily puzzle, the
// fortune path and the chest screen. Each forwards to its owner once that is present and otherwise does
// the harmless thing (no event, no ad shown, no sound). Only the level flow and its windows call these.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/PowerUpType.h"
#include "economy/resources/RewardType.h"
#include "framework/audio/QuillAudioClip.h"

namespace Quillon::LevelServices {

// --- Analytics ---
void RecordLevelCompleted();
void RecordLevelWon();
void RecordLevelUnlockedLevel(std::string_view unlockedLevel);
void RecordDailyPuzzleCompleted(int highestUnlockedLevel);
void RecordOutOfSpace(std::string_view action);
void RecordDailyPuzzleOutOfSpace(std::string_view action);
void RecordDailyPuzzleOutOfTime(std::string_view action, bool isAdAvailable);
// Placement: Dashboard -2, DailyPuzzle -1, NormalMode 0.
void RecordOutOfCoins(int placement);
void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action);
void IncrementTileCollectedCount();
void ResetTileCount();
int TileMatchedCount();
void UpdateCoinsUsedForPowerUps(int value);
void SetCollectedGoldenTilesCount(int count);
// Uses of each power-up in the level, counted by the flow and read at the level's end.
int& PowerUpUses(PowerUpType type);
void UpdateCoins(std::string_view source, int amount, bool isPaid);
void UpdatePowerups(std::string_view source, PowerUpType type, int amount, bool isPaid);

// --- Ads ---
// Pages, numbered as the ad service numbers them: level_play_on 0, daily_play_on 1, level_home 8.
enum class AdPage : int { level_play_on = 0, daily_play_on = 1, level_home = 8 };
bool ShowRewardedAd(AdPage page);
bool ShowInterstitial(AdPage page);
bool IsRewardedAdAvailable();
void ShowBannerAds();
void HideBannerAds();

// --- Sounds ---
void PlaySFX(QuillAudioClip clip, float volume);

// --- Daily puzzle and fortune path ---
// Records the selected day as won; answers whether it was new, so that a milestone pays once.
bool MarkDailyPuzzleAsComplete();
int GetCurrentMonthCompletedCount();
// Days in the month of the puzzle's selected date.
int DaysInSelectedMonth();
struct MonthReward {
    RewardType rewardType = RewardType::Coin;
    int rewardAmount = 0;
};
// The month chest's rewards: the last reward set of the daily-puzzle rewards.
std::vector<MonthReward> MonthChestRewards();
// Opens the chest window with the month chest; the chest screen grants the rewards and closes itself.
void ShowMonthChest(const std::vector<MonthReward>& rewards);
void IncrementFortunePath();

}  // namespace Quillon::LevelServices

namespace Quillon::LevelServices {

// For tests and start-up: every call above is written to `calls` as "Name detail" while recording, and
// the ad answers come from these switches until the ad service is present.
struct Stand {
    bool recording = false;
    std::vector<std::string> calls;
    bool rewardedAdReady = false;
    bool interstitialReady = false;
    int monthCompletedCount = 0;
    int daysInSelectedMonth = 30;
    std::vector<MonthReward> monthRewards;
};
Stand& Stand();

// The daily puzzles' store, connected by the daily puzzles when they start; the stand answers until then.
struct DailyPuzzleCalls {
    std::function<bool()> markComplete;
    std::function<int()> monthCompletedCount;
    std::function<int()> daysInSelectedMonth;
    std::function<std::vector<MonthReward>()> monthChestRewards;
};
DailyPuzzleCalls& DailyPuzzle();

}  // namespace Quillon::LevelServices
