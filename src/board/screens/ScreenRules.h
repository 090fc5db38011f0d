#pragma once

// The rules of the level-end windows that need no scene: which buttons the level-complete screen offers,
// the trophies of a win, the bounds and milestones of its progress tracks, the golden-tile stage cycle,
// the price of a continue and who may continue for a video. The windows call these; tests reach them
// directly.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/resources/RewardType.h"
#include "economy/tables/FeatureTables.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon::ScreenRules {

// Trophies of a win from level 20 on: 3 on the first attempt, 2 on the second, 1 otherwise.
int TrophiesForAttempt(int attempt);

// What the level-complete screen offers once its progress chain has ended.
struct ButtonPlan {
    bool showContinue = false;  // the multiplier is offered only together with Continue
    bool showHome = false;
    bool delayHome = false;  // Home appears 3 s later
};
ButtonPlan PlanButtons(GameType gameType, int level);
bool CanDelayToShowHomeButton(int level);
// Level modulo 10 is not 5 and the level has reached the multiplier's minimum.
bool MultiplierEligible(int level, int minimumLevelForRewardMultiplier);

// The golden-tile stage after `stage` in a cycle of `stageCount` stages: 1 -> 2 -> ... -> count -> 1.
int NextGoldenStage(int stage, int stageCount);
// The first stage carrying that number, or null; and how many stages there are.
const GoldenTileStage* FindStage(const GoldenTileRewardData& data, int stageIndex);
int StageCount(const GoldenTileRewardData& data);
// A saved stage number that no stage carries (a damaged save, or fewer stages than before) reads as 1.
int KnownGoldenStage(const GoldenTileRewardData& data, int stage);
// The picture of a reward type, by content address.
std::string RewardPicture(RewardType type);
// "30:00" for minutes of unlimited lives, the plain number otherwise.
std::string RewardAmountText(RewardType type, int count);

// 60, 90, then 120 coins for the first, second and later continues.
int ContinuePrice(int continuesSoFar);

// The bounds of the two chest tracks around `level`: [0] the level-chest track, [1] the journey track.
// upper = the first key at or above the level, lower = the last key below it (0 when none); both stay 0
// when the table has no key at or above the level. The journey table is walked in its stored order.
struct TrackBounds {
    std::array<int, 2> upper{0, 0};
    std::array<int, 2> lower{0, 0};
};
TrackBounds ChestTrackBounds(const std::vector<int>& levelChestKeys, const std::vector<std::string>& journeyKeys,
                             int level);

// The fortune path's block of six streak numbers containing `streak`, and how many of them were reached
// before this win.
std::array<int, 6> FortuneMilestoneNumbers(int streak);
int FortuneReachedBefore(int streak);
// A streak number carries a chest when the table has it or it is a multiple of 3.
bool FortuneChestAt(int streakNumber, const std::vector<int>& fortuneChestKeys);

// Whether a continue for a video is allowed today. Level game: by the player's segment; daily puzzle:
// fewer than 2 videos for country "us", else fewer than 5.
enum class PlayerType { ANDROID_PAYER, ANDROID_NON_PAYER, Other };
struct SegmentLimits {
    PlayerType playerType = PlayerType::Other;
    int rvUnlockPayer = 0;
    int rvLimitPayer = 0;
    int rvUnlockNonPayer = 0;
    int rvLimitNonPayer = 0;
};
inline constexpr int USA_ANDROID = 2;
inline constexpr int ROW_ANDROID = 5;
bool VideoContinueAllowed(GameType gameType, const SegmentLimits& segment, int highestUnlockedLevel, int videosToday,
                          const std::string& userCountry);

// The text of today's date by which the daily counters reset: one stable text per calendar day of the
// device's local time.
std::string TodayText();
// " December 24 Completed": the daily puzzle's closing line (month 1 to 12).
std::string DailyPuzzleCompletedLine(int month, int day);

}  // namespace Quillon::ScreenRules
