#pragma once

// The analytics facade that every part of the game reports to: one operation per game event. Each builds
// the event's own parameters (all texts) in a QuillParameterBlock and hands the event to the dispatcher
// (AnalyticsManager), which adds the common parameters and sends it. The facade also keeps the per-level
// values that its events report (power-ups used, coins spent on power-ups, golden tiles, the difficulty
// gear, the collection tab, trophies, the ad page and the last ad's information) and measures the start-up
// loading time. It listens to the ads' EVENT_AD_STATE while active. Main thread only.
//
// Values owned by managers that may be missing (the level timer, the board's tiles, the timed event) are
// read through GameReadings; a reading that is absent leaves its value or step out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/level/PowerUpType.h"
#include "economy/resources/RewardType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/EventValues.h"
#include "engine/ui/PointerEvents.h"
#include "features/timed_event/TimedEventState.h"
#include "framework/events/Callback.h"
#include "framework/timers/Timer.h"
#include "services/ads/AdEventData.h"
#include "services/analytics/AnalyticsEventNames.h"

namespace Quillon {

// The setting the player touched in the settings popup.
enum class GameOptions : int {
    Music = 0,
    Sound = 1,
    Vibration = 2,
    Support = 3,
    SocialSignIn = 4,
    PrivacyPolicy = 5,
    Home = 6
};

class AllAnalyticsManager : public engine::Component, public AnalyticsEventNames {
public:
    static inline engine::Ref<AllAnalyticsManager> instance;

    enum class CollectionTabType : int { Journey = 0, Daily = 1, Room = 2 };
    enum class OutOfCoinsAnalyticsPlacement : int { Dashboard = -2, DailyPuzzle = -1, NormalMode = 0 };
    enum class TimedEventAnalyticsState : int { locked = 0, inactive = 1, active = 2 };

    // One event's own parameters in both forms at once.
    class QuillParameterBlock {
    public:
        explicit QuillParameterBlock(int size) : parameters(static_cast<std::size_t>(size < 0 ? 0 : size)) {}
        void Set(std::string_view param, std::string_view text);
        void Set(std::string_view param, double number);

        engine::sdk::ParameterArray parameters;
        engine::sdk::Properties value;
        std::int32_t index = 0;
    };

    // The timed event's current schedule.
    struct TimedEventTimerData {
        std::int64_t startEpoch = 0;
        std::int32_t index = 0;
    };

    // Readings of managers that may not exist; each empty function or empty answer skips its value.
    struct GameReadings {
        std::function<std::optional<std::int64_t>()> levelTimerSeconds;
        // Tiles on the board plus tiles in the tray.
        std::function<std::optional<std::int32_t>()> tilesLeftInLevel;
        // Tiles of the loaded board (the level key given).
        std::function<std::optional<std::int32_t>(std::string_view levelKey)> totalTilesInLevel;
        std::function<std::optional<std::int32_t>()> attempts;
        std::function<std::optional<TimedEventTimerData>()> timedEventTimerData;
        std::function<std::string(std::int32_t index)> timedEventTitle;
        // The name of the ad-mediation platform for backend revenue events (a setting).
        std::function<std::string()> adPlatformName;
    };
    static inline GameReadings readings;

    // Per-level and last-callback state.
    std::int32_t tileMatchedCount = 0;
    AdPlayedPage adPlayedPage = AdPlayedPage::defaultState;
    std::int32_t undoPowersUsed = 0;
    std::int32_t shufflePowerUpsUsed = 0;
    std::int32_t return3PowerUpsUsed = 0;
    std::int32_t coinsUsedForPowerups = 0;
    bool isStartUpScreenLoading = true;
    std::int32_t m_collectedGoldenTilesCount = 0;
    std::int32_t m_totalCollectedGoldenTiles = 0;
    std::int32_t m_difficultyLevel = 0;
    bool m_canRunLoadScreentimer = false;
    std::int32_t timeDurationForSubLevel_0 = 0;
    std::int32_t timeDurationForSubLevel_1 = 0;
    CollectionTabType currentCollectionTab = CollectionTabType::Journey;
    std::string adRevenue;
    std::string adRevenuePrecision;
    std::string adNetworkName;
    std::string adUnitName;
    AdPlacement currentAdPlacement = AdPlacement::interstitial;
    std::int32_t collectedTrophies = 0;
    bool isDailyPuzzleOutOfSpace = false;
    // The start-up load timer (whole seconds of game time).
    Timer timer;

    // --- State operations ---
    void ResetTileCount() { tileMatchedCount = 0; }
    void IncrementTileCollectedCount();
    void UpdateCoinsUsedForPowerUps(std::int32_t value);
    void CacheCollectedGoldenTilesInLevel(std::int32_t count) { m_collectedGoldenTilesCount = count; }
    void CacheTotalCollectedGoldenTiles(std::int32_t count) { m_totalCollectedGoldenTiles = count; }
    void CacheCollectedTrophies(std::int32_t count) { collectedTrophies = count; }
    void SetLevelDifficulty(std::int32_t value) { m_difficultyLevel = value; }
    void UpdateCurrentCollectionTab(CollectionTabType tabType) { currentCollectionTab = tabType; }
    void UpdateAdPlayedPage(AdPlayedPage playedPage) { adPlayedPage = playedPage; }
    std::int32_t GetCollectedTrophies() const { return collectedTrophies; }
    CollectionTabType GetCurrentCollectionTab() const { return currentCollectionTab; }
    std::int32_t GetLevelDifficulty() const { return m_difficultyLevel; }
    AdPlayedPage GetAdPlayedPage() const { return adPlayedPage; }
    AdPlacement GetCurrentAdPlacement() const { return currentAdPlacement; }
    std::int32_t GetCoinsUsedForPowerUps() const { return coinsUsedForPowerups; }
    static void UpdateTotalRoomsCompleted();
    static std::int32_t GetTotalRoomsCompleted();
    static void CacheTripleRewardTimerResetLevel();
    static std::int32_t GetTripleRewardTimerResetLevel();
    static std::int32_t GetSubLevel(std::string_view subLevelKey);
    std::int32_t GetTotalTimeDurationToCompleteLevel() const;
    // The session id, "_" and the dispatcher's counter.
    static std::string GetLevelId();
    void SessionTrackerApplicationPause(bool pause);

    // --- Sessions, loading, level play, tutorials, daily puzzles ---
    void RecordInstall();
    void RecordSessionStart();
    void RecordSessionEnded();
    void RecordLoadingStart();
    void RecordLoadingEnd();
    void RecordPlayButtonTap();
    void RecordLevelStarted();
    void RecordLevelCompleted();
    void RecordLevelWon();
    void RecordBackendLevelWon();
    void RecordLevelWon_Attribution(std::int32_t level);
    void RecordLevelUnlockedLevel(std::string_view unlockedLevel);
    void RecordOutOfSpace(std::string_view actionValue);
    void RecordQuitConfirmation(std::string_view actionValue);
    void RecordExitConfirmPopUp(std::string_view analyticsKey, std::string_view actionValue, std::int32_t startLevel);
    void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action);
    void RecordDailyPuzzleStarted(std::int32_t highestUnlockedLevel, std::string_view date);
    void RecordDailyPuzzleCompleted(std::int32_t highestUnlockedLevel, std::string_view date);
    // A daily puzzle left from the settings popup: reported as completed, never as won.
    void RecordDailyPuzzleAbandoned(std::int32_t highestUnlockedLevel, std::string_view date);
    void RecordDailyPuzzleOutOfSpace(std::string_view actionValue, std::string_view date);
    void RecordDailyPuzzleOutOfTime(std::string_view actionValue, std::string_view date,
                                    bool isAdAvailableForOutOfTime);
    void RecordDailyPuzzleOutOfPostTrigger(std::string_view actionValue, std::string_view date,
                                           bool isAdAvailableForOutOfTime);

    // --- Home, economy and settings ---
    void RecordDashboardOpen(std::string_view analyticsKey);
    void RecordCollectionOpen();
    void RecordOnBankClick();
    void RecordOnStoreClick(std::string_view analyticsKey);
    void RecordOutResourcesPopUp(std::string_view analyticsKey, std::string_view actionValue);
    void RecordOutOfCoins(OutOfCoinsAnalyticsPlacement outOfCoinsAnalyticsPlacement);
    void RecordTripleRewardButtonClick(bool isAdAvailable);
    void RecordMinistorePopup();
    void RecordSettingsClick();
    void RecordOptionsActions(GameOptions options, bool setTo);
    void RecordNotification(std::string_view channelId);
    void TestAnalyticsEvent();

    // --- Meta-game features ---
    void RecordRoomCompleted(std::int32_t roomId);
    void RecordRoomCompleted_Attribution(std::int32_t roomID);
    void RecordRoomCleanupClick();
    void RecordLumoPassOpen();
    void RecordLumoPassActions(std::string_view actionValue);
    void RecordLumoPassClaim(RewardType reward);
    void RecordLumoPassLotusSunk(std::string_view action);
    void RecordLumoPassColorCount();
    void RecordGoldenTileCompletion(RewardType rewardType);
    void RecordGoldenTileProgress(std::int32_t collectedTiles, std::int32_t requiredTiles);
    void RecordFortunePathClick();
    void RecordFortunePath(std::string_view actionValue);
    void RecordFortunePathClaim();
    void RecordLuckyBonusClick(std::int32_t highestUnlockedLevel);
    void RecordLuckyBonusStarted(std::int32_t sublevel);
    void RecordLuckyBonusComplete(std::int32_t sublevel, bool win);
    void RecordLuckyBonusRewardClaimed(std::int32_t sublevel, std::string_view action);
    void RecordTimedEventIconClick(TimedEventState timedEventState);
    void RecordTimedEventStarted();
    void RecordTimedEventComplete();
    void RecordTimedEventRewardClick();
    static std::string GetTimedEventStartTime(const std::optional<TimedEventTimerData>& eventTimerData);
    static std::string GetTimedEventTitle(const std::optional<TimedEventTimerData>& eventTimerData);
    static std::string GetTimedEventState(TimedEventState timedEventState);

    // --- Ads ---
    void Callback_On_Ad_State(const EventSystem::Payload& arg);
    void UpdateCurrentAdPlacement(AdEvent adEvent);
    void RecordAdImpression();
    void RecordAdConversion();
    void RecordAttributionAdConversion();
    void RecordBackendAdConversion();
    void RecordSocialAdConversion();
    void RecordBackendRVWatched();
    void RecordBackendInterstitialWatched();
    void RecordAdFillRate(bool adLoaded, AdPlacement adPlacement);

    // --- Currency sources and sinks (for the currency tracker) ---
    void RecordEconomySource(std::string_view key, std::string_view source, std::int64_t value, bool isPaid);
    void RecordPowerUpSource(std::string_view key, PowerUpType powerUpType, std::string_view source, std::int64_t value,
                             bool isPaid);
    void RecordEconomySink(std::string_view key, std::string_view spentOn, std::int64_t spentValue);
    void RecordPowerUpSink(std::string_view key, PowerUpType powerUpType, std::string_view spentOn,
                           std::int64_t spentValue);

    void Update() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Sends through the dispatcher: own parameters in the property object, and in the backend array too
    // when `sendBackend`.
    void Send(std::string_view key, const QuillParameterBlock& block, bool sendBackend = false);
    void Send(std::string_view key);
    void RefreshProfile();
    // The P key logs the free and paid coin buckets beside the coin balance (a development aid).
    void OnKey(const engine::ui::KeyEvent& event);
    void SendDailyPuzzleCompleted(std::int32_t highestUnlockedLevel, std::string_view date, bool won);

    int keyListener_ = 0;
};

// Whole numbers as the dashboards show them: rounded, with "," between groups of three ("1,234").
std::string FormatN0(double value);

std::string_view CollectionTabTypeName(AllAnalyticsManager::CollectionTabType tab);
std::string_view PowerUpTypeName(PowerUpType type);

}  // namespace Quillon
