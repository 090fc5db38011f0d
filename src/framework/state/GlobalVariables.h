#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/home/TabType.h"
#include "services/remote_config/RVRewardMultiplierData.h"

namespace Quillon {

struct ThemeItem;

enum class States : int { Home = 0, Gameplay = 1 };
enum class GameType : int { LevelMatch = 0, DailyPuzzle = 1 };
enum class OutOfType : int { OutOfSpace = 0, OutOfTime = 1 };
enum class GameResult : int { Lose = 0, Win = 1 };

// The mutable game state of the running process, read by every subsystem: the highest unlocked level and
// the level being played, the kind of game and its last result, the theme, feature switches and the
// day-change bookkeeping. It is never saved as a whole: what must survive a restart lives in the
// preferences or the save files and is copied in here when its owner loads.
//
// A level key is the level number and the board number joined by "_" ("12_0", "12_1").
class GlobalVariables {
public:
    GlobalVariables() = delete;

    static inline bool isAdressableInitlized = false;
    static inline std::string HighestUnlockedLevelKey = "1_0";
    static inline std::string CurrentDailyPuzzleKey = "1_1";
    static inline std::int32_t HighestUnlockedLevel = 1;
    static inline std::string CurrentSelectedLevelKey;
    static inline std::int32_t CurrentSelectedLevelIndex = 0;
    static inline std::string CurrentLoadedLevelKey;
    static inline std::int32_t CurrentLoadedLevelIndex = 0;
    static inline States CurrentState = States::Home;
    static inline GameType SelectedGameType = GameType::LevelMatch;
    static inline std::string goldenTileImageId;
    static constexpr std::int32_t TotalLevelsInGame = 100;
    static inline TabType currentTab = TabType::Rooms;
    static inline bool ifPreviousGameDailyPuzzle = false;
    // While set, a second start from the home play button is refused.
    static inline bool isPlayButtonTapped = false;
    static inline std::string selectedThemeId;
    static inline std::string defaultThemeId = "bg_1";
    // Unlocked themes by id, filled by the collection manager.
    static inline std::map<std::string, std::shared_ptr<const ThemeItem>> unlockedThemeBgHolder;
    // Unlocked tile pictures (picture addresses) by id, filled by the collection manager.
    static inline std::map<std::string, std::string> unlockedTileHolder;
    static inline std::int32_t TotalTilesUnlocked = 9;
    static inline bool navigateToDecorScreen = false;
    static inline bool canShowTimedEventOnDayChange = false;
    static inline std::int32_t MINIMUM_LEVEL_TO_ENABLE_REWARD_MULTIPLIER = 41;
    static inline std::int32_t Reward_Multiplier_Duration = 10;
    static inline std::int32_t rewardMultiplier = 3;
    static inline RVRewardMultiplierData rvRewardTimerData;
    static inline std::int32_t Interstitial_Start_Level = 2;
    static inline bool canSliderDebugShuffleDiff = false;
    static inline bool canSliderDebugTileDiff = false;
    static inline std::int32_t shuffleDifficulty_Debug = 1;
    static inline std::int32_t tileDifficulty_Debug = 3;
    static inline std::int32_t shuffleDiffSplitValue = 0;
    static inline std::int32_t colorCount = 0;
    static inline std::int32_t lotusSunkCounter = 0;
    static inline bool isClickedonCustomisePlace = false;
    static inline OutOfType outOfType = OutOfType::OutOfSpace;
    static inline std::int32_t unlockGoldenProgressBarAtLevel = 16;
    static inline bool enableUIEffects = true;
    // Set together with the backend's readiness.
    static inline bool isBackendInitialized = false;
    static inline bool showMiniStore = true;
    static inline bool IsTaskTimerRestarted = false;
    static inline std::string userCountry;
    static inline std::int32_t maximumRoomDecorItemsVisible = 2;
    static inline float roomDecorLotusAnimDuration = 0.8f;
    static inline std::vector<std::int32_t> newRoomIdContainer;
    static inline bool isRoomCompleted = false;
    static inline std::string Token;
    static inline bool shownRewardedVideoAdInDailyPuzzleForExtraTime = false;
    static inline bool isNavigationButtonsClickable = true;
    static inline bool doLumopassClaimAllOnAutoStart = false;
    static inline std::int32_t journeyChestRewardOccurence = 20;
    static inline std::int32_t levelChestRewardOccurence = 10;
    static constexpr std::int32_t lastLevelChestRewardDefinedAt = 905;
    static inline std::int32_t nextLevelChestReward = 905;
    static inline std::int32_t lastLevelChestReward = 905;
    static constexpr std::int32_t lastJourneyChestRewardDefinedAt = 911;
    static inline std::int32_t nextJourneyChestReward = 911;
    static inline std::int32_t lastJourneyChestReward = 911;
    static inline GameResult gameResult = GameResult::Lose;
    static inline bool pDebugAutoWin = false;
    static inline bool pDebugNotification = false;
    static inline bool pDebugTimedEvent = false;
    // Today's local date as "YYYY-MM-DD", taken when first needed and not refreshed while the game runs.
    static inline std::string TodayDate;
    // Set by start-up for the development build, where the debug toggles alternate.
    static inline bool isDevelopmentBuild = false;

    // The preference no_of_attempts_to_complete_level: the level, "_" and the attempt count; by default the
    // selected level and "_0". Writing saves at once.
    static std::string noOfAttemptsToCompleteLevel();
    static void noOfAttemptsToCompleteLevel(std::string_view value);
    // The preference install_time, empty when absent.
    static std::string installTime();
    // Checks for a new day first, then answers day_since_install (0 when absent).
    static std::int32_t DaysSinceInstall();
    static std::int32_t GetDaysSinceInstall();

    static OutOfType pOutOfType() { return outOfType; }
    static void UpdateOutOfType(OutOfType inOutOfType) { outOfType = inOutOfType; }

    // The record cached under rv_reward_multiplier_data; its defaults when nothing usable is cached.
    static RVRewardMultiplierData GetRVRewardMultiplierData();
    static void CacheRvRewardMultiplierData(const RVRewardMultiplierData& data);

    // When today differs from the saved today_date, stores it and counts one more day_since_install (0 at
    // the first check ever). So the count is of starts that met a new date, at most one per run.
    static void CheckForDayChange();

    static void UpdateCurrentSelectedLevelKey(std::string_view levelKey) { CurrentSelectedLevelKey = levelKey; }
    static void UpdateCurrentLoadedLevelKey(std::string_view levelKey) { CurrentLoadedLevelKey = levelKey; }
    static void UpdateCurrentSelectedLevelIndex(std::string_view levelKey);
    static void UpdateCurrentLoadedLevelIndex(std::string_view levelKey);
    static void UpdateHighestUnlockedLevelIndex();
    // The number before the first "_"; 0 when that is not a number.
    static std::int32_t GetFirstPartOfTheLevelKey(std::string_view levelKey);

    // Each switches its flag off; in the development build it alternates instead.
    static void ToggleAutoWin();
    static void ToggleDebugNotification();
    static void ToggleTimedEvent();
};

}  // namespace Quillon
