#pragma once

// The level flow of the gameplay window: it starts each board of a level, keeps the tray of tapped tiles
// with its landed and predicted lists and the undo record, matches triples, runs the end tests and their
// outcomes (full tray, out of time, board cleared), and carries out the three power-ups and the
// continues. One manager exists per gameplay window; a new level opens a new window and so a new one.
//
// The tray is four parallel views: `bottomCollection` (picture per slot) with `bottomCollectionTiles`
// (tile per slot) in tray order, flying tiles included; the landed list (pictures of landed, unmatched
// tiles) and the predicted list (pictures counted at tap time). Tiles of one picture always sit in
// consecutive slots.
//
// Every accepted tap announces its landing exactly once: the manager keeps the tiles that still owe
// their landing and tells them apart from tiles whose flight only closes a gap, so a flight that is
// retargeted, that has no length, or whose tile is cleared first still lands once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/bridge/BoardLevelFlow.h"
#include "board/level/PowerUpType.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "framework/events/Callback.h"
#include "framework/state/GlobalVariables.h"
#include "framework/timers/Timer.h"

namespace engine::ui {
class Canvas;
}

namespace Quillon {

class TileEntity;
class PowerupsViewController;
class PuzzleTimer;
class CountryBasedLevelData;
class ReccuringLevelDataMapping;

class GamePlayManager : public engine::Component, public BoardLevelFlow {
public:
    using Payload = EventSystem::Payload;
    using TileRef = engine::Ref<TileEntity>;

    static constexpr int TRAY_SLOTS = 7;
    // World height the power-up bar slides to while the out-of-space popup is up.
    static constexpr float POWERUP_BAR_HIDDEN_Y = -450;

    std::int32_t matchingCounter = 0;
    Timer levelTimer;
    // The manager created last; kept after its window closes, for the operations that use no instance state.
    static inline engine::Ref<GamePlayManager> instance;
    std::vector<std::string> tileImageIdMatchCollection;
    std::vector<std::string> earlyTileImageIdMatchCollection;
    std::vector<std::string> bottomCollection;
    std::vector<TileRef> bottomCollectionTiles;
    std::vector<TileRef> undoTracker;
    std::int32_t collectedGoldenTileCount = 0;
    std::int32_t shufflePowerupCount = 0;
    std::int32_t playOnReturn3Cost = 0;
    bool isLevelSuccessfullyCompleted = false;
    bool isShufflePowerUpInAction = false;
    bool isReturn3PowerUpInAction = false;
    engine::Vec2 powerUpParentPosition{};
    engine::Ref<engine::Object> powerUpsParent;
    engine::Ref<engine::Object> bottomCollectionParent;
    engine::Ref<PuzzleTimer> puzzleTimer;
    engine::Ref<PowerupsViewController> powerupsViewController;
    engine::Ref<engine::Object> interactionBlocker;
    // Level substitutions; none means no substitution of that kind.
    const CountryBasedLevelData* countryBasedLevelData = nullptr;
    const ReccuringLevelDataMapping* reccuringLevelDataMappingSO = nullptr;
    engine::Ref<engine::ui::Canvas> return3Canvas;
    engine::Ref<engine::ui::Canvas> bottomCollectionParentCanvas;
    bool isPowerUpUsed = false;
    engine::RoutineId shuffleCoroutine{};
    std::int32_t powerupRequested = -1;
    bool isRewardReceived = false;
    float return3TileAnimationDuration = 0.2f;

    // --- Level start ---
    void StartNewLevel(std::string levelKey, bool isContinue);
    std::string GetUpdatedKeyBasedOnRegionAndReccuringData(std::string_view levelKey) const;
    std::string GetUpdatedLevelKeyBasedOnRegion(std::string_view levelKey) const;
    std::string CheckIfLevelContainInReccuringLevelDataSO(std::string_view levelKey) const;
    // The attempt record; global state and preferences only, so callable with no window open.
    static void UpdateNoOfAttempts(bool isQuittedInMatch);
    static int GetNoOfAttemts();
    // Moves the saved level and journey chest markers forward; no instance state.
    static void ManageReward();
    void RestartLevel();
    void ContinueNextLevel();
    static bool IsLevelHasSubLevel(std::string_view) { return false; }
    void UpdateLevelData(std::string_view levelKey);
    void SetCurrentState();
    void CheckForTutorial();
    void EnableInteractionBlocker();
    void DisableInteractionBlocker();
    engine::Routine SetCanvasSortingOrder(float delay, bool sortingEnabled, int return3SortingOrder,
                                          int bottomCollectionParentSorting);
    void PauseDailyPuzzleTimer();
    void ResumeDailyPuzzleTimer();

    // --- Tray, matching and undo record ---
    void NewTileSelected(const std::string& tileImageId, engine::Vec2 globalPosition, bool isGoldenTile,
                         TileRef spawnedTile) override;
    int GetIndexOfEntry(std::string_view tileImageId) const;
    // Sends every tray tile to its slot; the tile at `selectedTileIndex` is the one whose landing is announced.
    void RearrangeBottomTiles(int selectedTileIndex);
    static engine::Vec2 GetDestinationPointInBottomCollectionsBar(int index);
    bool GetMatchPossible(const std::string& tileImageIdAdded) override;
    void OnTileAddedToBottomCollection(const Payload& arg);
    engine::Routine RunMatchingAlgorithm(std::string tileImageIdAdded);
    int GetMatchFoundIndex(const std::string& tileImageIdAdded);
    int BottomCollectionTileCount() const override { return static_cast<int>(bottomCollectionTiles.size()); }
    int GetTotalTilesInTheLevel() const;
    // Tray tiles whose landing has not been handled yet (flying after their tap).
    int PendingLandingCount() const { return static_cast<int>(pendingLandings_.size()); }

    // --- Level end and outcomes ---
    bool HasGameEndedInDefeat() const { return tileImageIdMatchCollection.size() > 6; }
    bool HasGameEndedInSuccess() const;
    bool IsLastSubLevel() const;
    std::string GetNextLevelKey() const;
    static void UpdateGameResult(GameResult result) { GlobalVariables::gameResult = result; }
    void SetFortunePathWinStreak();
    void ShowOutOfTimePopUp();
    void OnPuzzleTimerComplete(const Payload& arg);
    void UpdateGoldenTileCount();
    void SaveGoldenTileCollected();
    void ResetGoldenTileCount();
    int CollectedGoldeTileCount() const { return collectedGoldenTileCount; }
    static void CheckIfPlantRewarded();
    static void OnClickClaimAction();
    // True from a full tray until its popup has closed again: power-ups, store and settings wait.
    bool IsOutOfSpacePending() const { return outOfSpacePending_; }
    // The end tests after a landing (or after extra time): full tray, else board cleared, else nothing.
    void RunEndTests();

    // --- Power-ups ---
    void OnClickUndo();
    void OnClickShuffle();
    void OnCkickRetur3() { OnClickReturn3(false); }
    void OnClickReturn3(bool isClickedFromOutOfSpace);
    void OnFreePlayOn(bool resetPowerupPosition);
    void UsePowerUp(const std::string& powerUpItemId, int powerUpCost);
    void UsePowerUpForCost(const std::string& powerUpItemId, int powerUpCost, bool forPlayOn);
    int GetCostForReturn3() const;
    bool IsAnyPowerUpInAction() const override;
    bool ISAnyTileAnimating() const;
    // True while any tray tile flies to its slot after its tap.
    bool IsAnyTrayTileFlying() const;
    engine::Routine RunShuffleCooldown(float seconds);
    void UpdateShufflePowerupCount(bool incrementByOne) override;
    int GetShufflePowerupCount() const { return shufflePowerupCount; }
    int ShufflePowerupCount() const override { return shufflePowerupCount; }
    float Return3TileAnimationDuration() const override { return return3TileAnimationDuration; }
    void CheckForBoosterTutorial() override;
    void Callback_On_Ad_State_Changed(const Payload& args);

    // --- HUD ---
    void ABTestingShopAndMiniStore();
    // The gameplay window's golden-tile counter, for the board.
    void ToggleGoldenTileCollectionPanel(bool show) override;
    void UpdateGoldenTileCount(const std::string& text) override;

    // The manager closes the out-of-space window's hold on play once a continue has been given.
    void OnOutOfSpaceResolved();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static bool IsDaily() { return GlobalVariables::SelectedGameType == GameType::DailyPuzzle; }
    void Callback_On_First_Sublevel_Completed(const Payload& arg);
    void Callback_On_LevelStarted(const Payload& arg);
    void Callback_On_Level_Settled(const Payload& arg);
    void Callback_On_Level_Completed(const Payload& arg);
    void Callback_On_Player_Won(const Payload& arg);
    void Callback_On_Player_Defeated(const Payload& arg);
    void Callback_On_Puzzle_Time_Added(const Payload& arg);
    void Callback_On_Daily_Puzzle_Out_Of_Sapce(const Payload& arg);
    void OnTileLanded(const TileRef& tile);
    void CentreBoard();
    // Asks for the continue screen in the given case; asked again while a request finds no window open.
    void RequestContinueScreen(OutOfType type);
    void RetryContinueScreen();
    void OnBoardFull();
    void OnBoardCleared();
    // Ends the tutorial of `type` when it is showing; answers whether it did.
    bool EndTutorialOnUse(PowerUpType type);
    void RewardedFallback(PowerUpType type);
    // Takes up to three tiles from the front of the tray to the return stacks.
    void ReturnFrontTiles();
    void ForgetPending(const TileRef& tile);

    // Tiles tapped and not yet landed, in tap order; each lands exactly once.
    std::vector<TileRef> pendingLandings_;
    // The tile whose landing is being announced, so the handler knows which of its picture landed.
    TileRef landingTile_;
    // Tiles on their undo flight back to the board.
    std::vector<TileRef> undoingTiles_;
    // Counts the return-stack flights still under way.
    int returnFlights_ = 0;
    int mixerFlights_ = 0;
    bool outOfSpacePending_ = false;
    // Set once the continue screen has been asked for; its case and when.
    bool continueRequested_ = false;
    OutOfType continueType_ = OutOfType::OutOfSpace;
    double continueRequestedAt_ = 0;
    bool fallbackBoard_ = false;
    bool pausedForStore_ = false;
    bool pointerWasDown_ = false;
    int screenChangeSubscription_ = -1;
};

}  // namespace Quillon
