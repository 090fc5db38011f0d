#pragma once

// The level-end windows' calls into neighbours that live elsewhere: analytics, ads, store review, the
// chest manager, the fortune path, the daily puzzle's date, the level flow and its continue prices, the
// home screen's golden-tile anchor and fly-in, sounds and haptics. Gathered here so the windows name
// none of them; each forwards to its owner once start-up connects it (Connect) and otherwise does the
// harmless thing: no event sent, no ad shown, no chest waiting. The neighbours that run in this build
// are connected from the start.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/screens/ScreenRules.h"
#include "economy/resources/RewardType.h"
#include "economy/tables/ChestTables.h"
#include "engine/core/Math.h"
#include "framework/events/Callback.h"

namespace Quillon::ScreenServices {

// The ad events the windows read (the adEvent of EVENT_AD_STATE's payload).
enum class AdEvent : int {
    INTERSTITIAL_FAIL = 1,
    INTERSTITIAL_DISMISSED = 2,
    INTERSTITIAL_FAILED_TO_DISPLAY = 3,
    REWARDED_DISMISSED = 7,
    REWARDED_RECEIVE_REWARD = 10,
};
// The pages an ad is asked for, by their fixed numbers.
enum class AdPage : int {
    level_play_on = 0,
    daily_play_on = 1,
    tripple_reward = 2,
    daily_victory = 3,
    daily_defeat = 4,
    level_victory = 5,
    level_defeat = 9,
};
// Power-ups as the currency tracker numbers them.
enum class PowerUp : int { Super_Undo = 0, Undo = 1, Mixer = 2 };

struct Date {
    int year = 2027;
    int month = 1;  // 1 to 12
    int day = 1;
};

// What the owners plug in. An empty member keeps the harmless default.
struct Connections {
    // Analytics: the facade's operation by its name ("RecordOutOfSpace") and its arguments as texts.
    std::function<void(std::string_view operation, const std::vector<std::string>& arguments)> record;
    std::function<void(int tiles)> setTotalCollectedGoldenTiles;
    // The currency tracker: resource ("coins", "build_currency", "powerup:<n>"), source, amount, paid.
    std::function<void(std::string_view resource, std::string_view source, int amount, bool isPaid)> currency;
    // Ads.
    std::function<std::optional<AdEvent>(const EventSystem::Payload&)> adEventOf;
    std::function<bool(AdPage)> showRewardedAd;
    std::function<bool(AdPage)> showInterstitial;
    std::function<bool()> isRewardedAdAvailable;
    std::function<void(bool show)> bannerAds;
    std::function<void(bool show, AdPage)> mrecAds;
    std::function<bool()> isAdSdkInitialised;
    std::function<void()> initialiseAdSdk;
    // Store review.
    std::function<bool()> rateUsEligible;
    std::function<void()> showRateUs;
    // Chests: the three tables and the manager's stack of chests waiting to be shown.
    std::function<const ChestBase*()> levelChests;
    std::function<const CollectionReward*()> journeyChests;
    std::function<const ChestBase*()> fortuneChests;
    std::function<void(ChestType)> pushChest;
    std::function<bool()> isChestStackEmpty;
    std::function<bool()> hasChestManager;
    // Fortune path and daily puzzle.
    std::function<int()> fortunePathProgress;
    std::function<void()> resetFortunePath;
    std::function<Date()> dailyPuzzleDate;
    // The level flow (GamePlayManager) and its continue prices (PlayOnCoins).
    std::function<int()> noOfAttempts;
    std::function<int()> collectedGoldenTileCount;
    std::function<void()> markLevelFinished;
    std::function<void()> saveGoldenTileCollected;
    // The continues answer false when the level flow refuses them (nothing charged, nothing moved).
    std::function<bool(bool fromOutOfSpace)> returnThreeForCoins;
    std::function<bool()> freePlayOn;
    std::function<void()> continueNextLevel;
    std::function<int()> playOnPrice;
    std::function<int()> playOnPriceOutOfTime;
    std::function<void()> incrementPlayOnCounter;
    std::function<void()> incrementOutOfTimeCounter;
    std::function<ScreenRules::SegmentLimits()> segment;
    // Home screen: the golden-tile reward anchor and the fly-in of the won tiles.
    std::function<std::optional<engine::Vec2>()> goldenTileRewardPosition;
    std::function<void(std::function<void()> onArrived)> showRewardCollectionAnimation;
    // Sounds by clip id, haptic presets by number.
    std::function<void(std::string_view clip, float volume)> playSfx;
    std::function<void(int preset)> playHaptic;
};
// Connects the windows' calls; a member left empty goes to the neighbour that runs in this build, as
// RunningNeighbours gives it, or does the harmless thing.
void Connect(Connections connections);
Connections& Connected();
// The neighbours of this build (analytics, the currency tracker, the level flow, its continue prices and
// the player's segment), each reached through its published instance at the moment of the call.
Connections RunningNeighbours();

// --- Analytics ---
void Record(std::string_view operation, std::vector<std::string> arguments = {});
void SetTotalCollectedGoldenTiles(int tiles);
void UpdateCoins(std::string_view source, int amount, bool isPaid);
void UpdateBuildCurrency(std::string_view source, int amount, bool isPaid);
void UpdatePowerups(std::string_view source, PowerUp powerUp, int amount, bool isPaid);

// --- Ads ---
std::optional<AdEvent> AdEventOf(const EventSystem::Payload& payload);
bool ShowRewardedAd(AdPage page);
bool ShowInterstitial(AdPage page);
bool IsRewardedAdAvailable();
void ShowBannerAds();
void HideBannerAds();
void ShowMrecAds(AdPage page);
void HideMrecAds();
bool IsAdSdkInitialised();
void InitialiseAdSdk();

// --- Store review ---
bool CheckForRateUsPromptEligibility();
void ShowRateUsPrompt();

// --- Chests ---
const ChestBase& LevelChests();
const CollectionReward& JourneyChests();
const ChestBase& FortuneChests();
void PushChest(ChestType type);
bool IsChestStackEmpty();
// Whether a chest manager is connected to answer the unlock events; without one no chest is due.
bool HasChestManager();

// --- Fortune path and daily puzzle ---
int GetFortunePathProgress();
void ResetFortunePath();
Date DailyPuzzleDate();

// --- Level flow ---
int GetNoOfAttempts();
int CollectedGoldenTileCount();
void MarkLevelFinished();
void SaveGoldenTileCollected();
bool ReturnThreeForCoins(bool fromOutOfSpace);
bool FreePlayOn();
void ContinueNextLevel();
int PlayOnPrice();
int PlayOnPriceOutOfTime();
void IncrementPlayOnCounter();
void IncrementOutOfTimeCounter();
ScreenRules::SegmentLimits Segment();

// --- Home, sounds and haptics ---
std::optional<engine::Vec2> GoldenTileRewardPosition();
void ShowRewardCollectionAnimation(std::function<void()> onArrived);
void PlaySFX(std::string_view clip, float volume = 1.0f);
void PlayHaptic(int preset);

}  // namespace Quillon::ScreenServices
