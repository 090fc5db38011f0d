/*
 * Holds the decisions behind the level-end windows as plain functions: which buttons show, which
 * stage, chest or price comes next, and whether a video may be offered. They work from their
 * arguments and the QuillonConfig values and keep no state between calls. TodayText is the
 * exception in that it reads the clock.
 */
#include "board/screens/ScreenRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/storage/Clock.h"
#include "engine/storage/DateTime.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon::ScreenRules {

int TrophiesForAttempt(int attempt) {
    if (attempt == 1) return 3;
    if (attempt == 2) return 2;
    return 1;
}

namespace {
// A multiplier of 0 would divide by zero. Returning the level instead gives a nonzero result for
// every level but 0, which in effect switches the multiple rule off.
int Remainder(int level) {
    int multiplier = QuillonConfig::HIDE_CONTINUE_BUTTON_AT_LEVELMULTIPLIER;
    return multiplier == 0 ? level : level % multiplier;
}
}  // namespace

// Continue disappears only at multiples of the multiplier from SHOW_ALL_BUTTON_ON_LEVEL on, and
// home is shown from that same level. A level match therefore always has at least one of the two
// buttons.
ButtonPlan PlanButtons(GameType gameType, int level) {
    ButtonPlan plan;
    plan.showContinue =
        gameType == GameType::LevelMatch && (level < QuillonConfig::SHOW_ALL_BUTTON_ON_LEVEL || Remainder(level) != 0);
    plan.showHome = gameType == GameType::DailyPuzzle || level >= QuillonConfig::SHOW_ALL_BUTTON_ON_LEVEL;
    plan.delayHome = plan.showHome && CanDelayToShowHomeButton(level);
    return plan;
}

// Both limits are exclusive. Multiples get no delay because continue is hidden there and home is
// the only way on.
bool CanDelayToShowHomeButton(int level) {
    return QuillonConfig::SHOW_ALL_BUTTON_ON_LEVEL < level &&
           level < QuillonConfig::SHOW_HOME_BUTTON_WITH_DELAY_TILL_LEVEL && Remainder(level) != 0;
}

bool MultiplierEligible(int level, int minimumLevelForRewardMultiplier) {
    // Levels ending in 5 are left out: 15 and 25 fail, while 20 passes once the minimum is
    // reached.
    return level % 10 != 5 && level >= minimumLevelForRewardMultiplier;
}

int NextGoldenStage(int stage, int stageCount) {
    // Stages count from 1 and wrap. With 5 stages, stage 4 gives 5 % 6 = 5, and stage 5 gives 6 %
    // 6 = 0, which becomes 1. A count of 0 also gives 1.
    int next = (stage + 1) % (stageCount + 1);
    return next == 0 ? 1 : next;
}

// The pointer refers into `data`, so it is valid only while that table lives unchanged. If an
// index occurs twice, the first entry wins.
const GoldenTileStage* FindStage(const GoldenTileRewardData& data, int stageIndex) {
    for (const auto& stage : data.rewardData)
        if (stage.stageIndex == stageIndex) return &stage;
    return nullptr;
}

int StageCount(const GoldenTileRewardData& data) {
    return static_cast<int>(data.rewardData.size());
}

// A stage that the table doesn't contain falls back to 1, without checking that stage 1 exists.
int KnownGoldenStage(const GoldenTileRewardData& data, int stage) {
    return FindStage(data, stage) ? stage : 1;
}

std::string RewardPicture(RewardType type) {
    switch (type) {
        case RewardType::Coin: return "art/icons/coins.svg";
        case RewardType::BuildCurrency: return "art/icons/lotus.svg";
        case RewardType::Return3Powerups: return "art/icons/super_undo.svg";
        case RewardType::UndoPowerups: return "art/icons/undo.svg";
        case RewardType::ShufflePowerups: return "art/icons/mixer.svg";
        case RewardType::Lifeinfinity:
        case RewardType::LifeUnlimitedForMin: return "art/icons/life_unlimited.svg";
        case RewardType::GoldenTile: return "art/icons/golden_tile.svg";
        case RewardType::Theme: return "art/icons/theme.svg";
        case RewardType::Tile: return "art/icons/tile.svg";
        case RewardType::Chest: return "art/icons/chest.svg";
        default: return "art/icons/gift.svg";
    }
}

std::string RewardAmountText(RewardType type, int count) {
    if (type == RewardType::LifeUnlimitedForMin) return std::to_string(count) + ":00";
    return std::to_string(count);
}

int ContinuePrice(int continuesSoFar) {
    if (continuesSoFar <= 0) return QuillonConfig::PLAY_ON_COINS_FIRST_TIME;
    if (continuesSoFar == 1) return QuillonConfig::PLAY_ON_COINS_SECOND_TIME;
    return QuillonConfig::PLAY_ON_COINS_THIRD_TIME;
}

namespace {
std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: an empty text, "12a" or one too large for an int gives no
    // value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

// Finds, for each of two tracks, the first key at or above the level and the key before it. For
// chest keys 10, 20, 30 and level 20 that is 20 and 10; for level 5 it is 10 and 0. Beyond the
// last key a track keeps the default bounds.
TrackBounds ChestTrackBounds(const std::vector<int>& levelChestKeys, const std::vector<std::string>& journeyKeys,
                             int level) {
    TrackBounds bounds;
    std::vector<int> keys = levelChestKeys;
    std::sort(keys.begin(), keys.end());
    auto upper = std::lower_bound(keys.begin(), keys.end(), level);
    if (upper != keys.end()) {
        bounds.upper[0] = *upper;
        bounds.lower[0] = upper == keys.begin() ? 0 : *std::prev(upper);
    }
    int lastBelow = 0;
    // Unlike the chest keys, these are not sorted here, so they have to arrive in ascending order
    // for the first match to be the nearest.
    for (const auto& text : journeyKeys) {
        auto key = ReadInt(text);
        if (!key) continue;  // a key that is not a level number cannot bound a track
        if (*key >= level) {
            bounds.upper[1] = *key;
            bounds.lower[1] = lastBelow;
            break;
        }
        lastBelow = *key;
    }
    return bounds;
}

// Numbers the block of six that holds the streak. Streak 8 has r = 2 and b = 6, giving 7 to 12.
// Streak 12 has r = 0 and b = 12, and the -5 keeps it on the finished block, again 7 to 12. A
// streak of 0 gives six zeros.
std::array<int, 6> FortuneMilestoneNumbers(int streak) {
    std::array<int, 6> numbers{};
    int r = streak % 6;
    int b = 6 * (streak / 6);
    for (int k = 0; k < 6; ++k) {
        if (r >= 1)
            numbers[k] = b + k + 1;
        else if (streak >= 6)
            numbers[k] = b + k - 5;
        else
            numbers[k] = 0;
    }
    return numbers;
}

int FortuneReachedBefore(int streak) {
    if (streak < 1) return 0;
    int r = streak % 6;
    // Counts the milestones in the block before the current one: streak 8 gives 1, streak 7 gives
    // 0, and a full block such as 12 gives 5.
    return r >= 1 ? r - 1 : 5;
}

bool FortuneChestAt(int streakNumber, const std::vector<int>& fortuneChestKeys) {
    // Every third number has a chest whatever the table says, and 0 counts as a multiple too.
    if (streakNumber % 3 == 0) return true;
    return std::find(fortuneChestKeys.begin(), fortuneChestKeys.end(), streakNumber) != fortuneChestKeys.end();
}

// The daily puzzle looks only at the country, other modes only at the segment. The comparison is
// strict, so a limit of 2 permits a video after 0 or 1 watched. A player below the segment's
// unlock level, or of another player type, gets none.
bool VideoContinueAllowed(GameType gameType, const SegmentLimits& segment, int highestUnlockedLevel, int videosToday,
                          const std::string& userCountry) {
    if (gameType == GameType::DailyPuzzle) return videosToday < (userCountry == "us" ? USA_ANDROID : ROW_ANDROID);
    if (segment.playerType == PlayerType::ANDROID_PAYER && highestUnlockedLevel >= segment.rvUnlockPayer)
        return videosToday < segment.rvLimitPayer;
    if (segment.playerType == PlayerType::ANDROID_NON_PAYER && highestUnlockedLevel >= segment.rvUnlockNonPayer)
        return videosToday < segment.rvLimitNonPayer;
    return false;
}

// Local date with zero-padded fields, so equal days give equal texts; OutOfSpaceScreen stores this
// and compares it to notice a new day.
std::string TodayText() {
    engine::DateTime local = engine::Clock::LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.year, local.month, local.day);
    return text;
}

std::string DailyPuzzleCompletedLine(int month, int day) {
    static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    // A month outside 1 to 12 leaves the name empty and doesn't read past the table. Month 3, day
    // 5 gives " March 5 Completed", with the leading space included.
    const char* name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    return std::string(" ") + name + " " + std::to_string(day) + " Completed";
}

}  // namespace Quillon::ScreenRules
