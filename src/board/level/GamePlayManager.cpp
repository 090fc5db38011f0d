// Level start: the manager's life cycle, the start of a board, level-key substitutions, the attempt
// record, the chest markers, the level-start tutorials, the interaction blocker and the daily countdown.

#include "board/level/GamePlayManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/build/BoardManager.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/hud/GamePlayScreen.h"
#include "board/level/LevelFlowRules.h"
#include "board/level/LevelServices.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/powerups/PowerupsViewController.h"
#include "board/rules/CountryBasedLevelData.h"
#include "board/rules/LevelData.h"
#include "board/rules/ReccuringLevelDataMapping.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "board/tiles/TileEntity.h"
#include "economy/resources/RewardHandler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// The newest manager takes over `instance`, and BoardLevelFlow gets it together with a Trackable
// reference to the same object.
void GamePlayManager::Awake() {
    instance = this;
    BoardLevelFlow::Register(this, engine::Ref<engine::Trackable>(this));
}

// The listeners must stand before Start runs: StartNewLevel raises EVENT_ON_LEVEL_STARTED, and
// this manager's own handler for it resets the shuffle count and raises the interaction blocker. A
// listener added here needs its twin in OnDisable.
void GamePlayManager::OnEnable() {
    using M = GamePlayManager;
    QuillEventHandler::AddListener(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE, {this, &M::OnPuzzleTimerComplete});
    QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                   {this, &M::OnTileAddedToBottomCollection});
    QuillEventHandler::AddListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                   {this, &M::Callback_On_First_Sublevel_Completed});
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, {this, &M::Callback_On_LevelStarted});
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_SETTLED, {this, &M::Callback_On_Level_Settled});
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED, {this, &M::Callback_On_Level_Completed});
    QuillEventHandler::AddListener(EventID::EVENT_ON_PLAYER_WON, {this, &M::Callback_On_Player_Won});
    QuillEventHandler::AddListener(EventID::EVENT_ON_PLAYER_DEFEATED, {this, &M::Callback_On_Player_Defeated});
    QuillEventHandler::AddListener(EventID::EVENT_ON_PUZZLE_TIME_ADDED, {this, &M::Callback_On_Puzzle_Time_Added});
    QuillEventHandler::AddListener(EventID::EVENT_DAILY_PUZZLE_OUT_OF_SPACE,
                                   {this, &M::Callback_On_Daily_Puzzle_Out_Of_Sapce});
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, {this, &M::Callback_On_Ad_State_Changed});
    // The countdown waits while a store is open over the level and goes on when the level is on top again.
    screenChangeSubscription_ = ScreenManager::OnScreenChange.Add(
        [this](Window current) {
            // While the out-of-space hold lasts the flag stays set, so a later return to the level
            // can still resume the countdown. The flag is cleared before the call because
            // ResumeDailyPuzzleTimer may set it again.
            if (current == Window::Gameplay && pausedForStore_ && !outOfSpacePending_) {
                pausedForStore_ = false;
                ResumeDailyPuzzleTimer();
            }
        },
        engine::Ref<engine::Trackable>(this));
}

void GamePlayManager::OnDisable() {
    using M = GamePlayManager;
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE, {this, &M::OnPuzzleTimerComplete});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                      {this, &M::OnTileAddedToBottomCollection});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                      {this, &M::Callback_On_First_Sublevel_Completed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED, {this, &M::Callback_On_LevelStarted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_SETTLED, {this, &M::Callback_On_Level_Settled});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED, {this, &M::Callback_On_Level_Completed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PLAYER_WON, {this, &M::Callback_On_Player_Won});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PLAYER_DEFEATED, {this, &M::Callback_On_Player_Defeated});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PUZZLE_TIME_ADDED, {this, &M::Callback_On_Puzzle_Time_Added});
    QuillEventHandler::RemoveListener(EventID::EVENT_DAILY_PUZZLE_OUT_OF_SPACE,
                                      {this, &M::Callback_On_Daily_Puzzle_Out_Of_Sapce});
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, {this, &M::Callback_On_Ad_State_Changed});
    // -1 stands for no subscription, so a second disable removes nothing.
    if (screenChangeSubscription_ >= 0) ScreenManager::OnScreenChange.Remove(screenChangeSubscription_);
    screenChangeSubscription_ = -1;
}

void GamePlayManager::Start() {
    // The substitution tables come with the level data unless the window was given its own.
    if (GridManager::instance && GridManager::instance->levelData) {
        // The tables have to be in place before StartNewLevel below, which resolves the level key
        // through them. A null table just means that kind of substitution is skipped.
        if (!countryBasedLevelData) countryBasedLevelData = &GridManager::instance->levelData->countryBasedLevelData;
        if (!reccuringLevelDataMappingSO)
            reccuringLevelDataMappingSO = &GridManager::instance->levelData->reccuringLevelDataMapping;
    }
    levelTimer = Timer{};
    if (IsDaily())
        StartNewLevel(GlobalVariables::CurrentDailyPuzzleKey, false);
    else
        StartNewLevel(GlobalVariables::HighestUnlockedLevelKey, false);
    SetCurrentState();
    levelTimer.SetStartTimer();
    if (powerUpsParent) powerUpParentPosition = powerUpsParent->Rect().WorldPosition();
    CheckForTutorial();
}

// Runs the per-frame polling: the release of the pointer, the retry of the continue screen, and
// the landings of tapped tiles, which are found by comparing positions and not by waiting for a
// flight to end.
void GamePlayManager::Update() {
    levelTimer.StartTimer();
    // A tile pressed anywhere shrinks back wherever the finger is lifted.
    bool down = engine::ui::EventSystem::Current().IsPointerDown();
    // Fires on the one frame where the pointer goes from down to up, not on every frame it stays
    // up.
    if (pointerWasDown_ && !down) QuillEventHandler::TriggerEvent(EventID::EVENT_ON_MOUSE_POINTER_UP);
    pointerWasDown_ = down;
    RetryContinueScreen();

    // A tile lands when it has reached its slot after its tap, however its flight was redirected on the way.
    for (std::size_t i = 0; i < pendingLandings_.size();) {
        TileRef tile = pendingLandings_[i];
        // The tile is gone, so there is nothing left to land. The index stays put because the
        // erase moved the next entry into its place.
        if (!tile) {
            pendingLandings_.erase(pendingLandings_.begin() + static_cast<long>(i));
            continue;
        }
        // The slot is looked up anew each frame, since other taps and matches can shift a tile
        // along the tray while it flies.
        int slot = -1;
        for (int s = 0; s < BottomCollectionTileCount(); ++s)
            if (bottomCollectionTiles[s] == tile) slot = s;
        // A tile that is no longer in the tray has no goal to reach, so it is dropped from the
        // list without a landing here.
        if (slot < 0) {
            pendingLandings_.erase(pendingLandings_.begin() + static_cast<long>(i));
            continue;
        }
        engine::Vec2 at = tile->Rect().AnchoredPosition();
        engine::Vec2 goal = GetDestinationPointInBottomCollectionsBar(slot);
        // Half a unit of tolerance, as a float position need not hit its goal exactly. A tile 0.3
        // away has landed, one 0.5 away has not.
        if ((at - goal).Length() < 0.5f) {
            // The restart below relies on the handler taking this tile off the pending list; a
            // tile left there would be found at its goal again and the loop would not end.
            OnTileLanded(tile);
            // The handler may have changed the list; start over from its front.
            i = 0;
            continue;
        }
        ++i;
    }
}

// Resets the tray, settles which level key to play, announces the level, books the attempt and the
// chest markers, and builds the board. Three keys are involved: the one passed in, `key` after the
// last-level cap and the missing-board fallback, and `loaded` after region and recurring
// substitutions. Progress and attempts follow the selected key, while the board is built from the
// loaded one.
void GamePlayManager::StartNewLevel(std::string levelKey, bool isContinue) {
    if (IsDaily() && puzzleTimer) {
        puzzleTimer->countDownTime = QuillonConfig::DAILY_PUZZLE_GAME_TIME;
        puzzleTimer->StartTimer();
    }
    // All tray views are emptied together, because they describe the same tiles; a leftover entry
    // in one would count towards a match or a full tray on the new board.
    tileImageIdMatchCollection.clear();
    earlyTileImageIdMatchCollection.clear();
    bottomCollection.clear();
    bottomCollectionTiles.clear();
    undoTracker.clear();
    pendingLandings_.clear();
    undoingTiles_.clear();
    landingTile_.Reset();
    outOfSpacePending_ = false;
    continueRequested_ = false;
    if (bottomCollectionParent)
        for (auto& child : bottomCollectionParent->Children())
            engine::Object::Destroy(child);

    // The index must be refreshed from the key first, since the comparison with the last level
    // below reads it.
    GlobalVariables::UpdateCurrentSelectedLevelIndex(levelKey);
    GlobalVariables::CurrentSelectedLevelKey = levelKey;
    std::string key = levelKey;
    bool levelMatch = !IsDaily();
    // Past the last level, its board 0 is played again: if the last level were 500, index 501
    // would give the key "500_0". Daily puzzles keep their key as it is.
    if (levelMatch && GlobalVariables::CurrentSelectedLevelIndex > QuillonConfig::LAST_LEVEL_IN_GAME)
        key = std::to_string(QuillonConfig::LAST_LEVEL_IN_GAME) + "_0";

    // Has to come before InitializeNewBoard, and it works from the capped key, before any fallback
    // or substitution.
    if (DifficultyCurvesManager::instance)
        DifficultyCurvesManager::instance->SetGearsUsingLevelNumberBeforeGeneratingTiles(key);

    fallbackBoard_ = false;
    if (levelMatch) {
        GlobalVariables::CurrentSelectedLevelKey = key;
        GlobalVariables::UpdateCurrentSelectedLevelIndex(key);
        bool recurring = reccuringLevelDataMappingSO && reccuringLevelDataMappingSO->IsKeyExist(key);
        bool hasData = GridManager::instance && GridManager::instance->GetNormalLevelData(key);
        // With no board data and no recurring mapping for the key, a fresh start falls back to
        // board 1 of the same level: index 40 with "40_0" missing becomes "40_1". A continue does
        // not fall back and keeps the key it was given.
        if (!recurring && !isContinue && !hasData) {
            key = std::to_string(GlobalVariables::CurrentSelectedLevelIndex) + "_1";
            GlobalVariables::UpdateCurrentSelectedLevelIndex(key);
            GlobalVariables::CurrentSelectedLevelKey = key;
            fallbackBoard_ = true;
        }
    }

    // Only the loaded key and index take the substitution; the selected ones stay on the level the
    // player is on.
    std::string loaded = GetUpdatedKeyBasedOnRegionAndReccuringData(key);
    GlobalVariables::CurrentLoadedLevelKey = loaded;
    GlobalVariables::UpdateCurrentLoadedLevelIndex(loaded);

    // Raised before the board is built, so the blocker is already up while tiles are being made.
    // Both the selected and the loaded key are final by now.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED);

    auto cut = key.find('_');
    std::string board = cut == std::string::npos ? std::string{} : key.substr(cut + 1);
    // Board 1 normally continues an attempt already booked on board 0, so "12_0" counts and "12_1"
    // does not. When board 1 is only the fallback for a missing board 0, it is the start of the
    // attempt and counts. A key without an underscore leaves `board` empty and counts as well.
    if (board != "1" || fallbackBoard_) UpdateNoOfAttempts(false);
    ManageReward();

    if (BoardManager::instance && BoardManager::instance->InitializeNewBoard(loaded)) {
        CentreBoard();
    } else if (BoardManager::instance) {
        // A board that cannot be built sends the player home; the attempt costs no life.
        QuillonUtils::LogError(
            fmt::format("Level {} cannot be played: {}", loaded, BoardManager::instance->lastBuildError));
        // Marking the level as completed keeps OnApplicationPause from recording an abandoned
        // match while the player is being sent home.
        isLevelSuccessfullyCompleted = true;
        PlayerPrefWrapper::SetPlayerPrefsBool(Keys::is_player_exited_previous_match, false);
        // The level-start handler raised the blocker and normally the settled event lowers it;
        // with no board built, it is lowered here.
        DisableInteractionBlocker();
        if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
    }
}

void GamePlayManager::CentreBoard() {
    // A board drawn from its top row down sits in the middle of the space it is given, however few rows
    // its layout uses.
    auto board = BoardManager::instance;
    if (!board->boardParent || !board->heightAdjuster) return;
    float room = board->boardParent->Rect().Size().y;
    float used = board->heightAdjuster->Rect().Size().y;
    // Half of the spare height becomes the downward shift: room 1000 and used 600 give 200, so y
    // becomes -200. A board taller than its room gives a negative half, which is held at 0 so that
    // its top row stays at the top.
    float drop = std::max(0.0f, (room - used) / 2);
    board->boardParent->Rect().SetAnchoredPosition({board->boardParent->Rect().AnchoredPosition().x, -drop});
}

// The region substitute is found first and the recurring mapping is then asked about that result.
// If a region turns "12_0" into "15_0", it is "15_0" that is looked up in the mapping, so swapping
// the steps could load another board.
std::string GamePlayManager::GetUpdatedKeyBasedOnRegionAndReccuringData(std::string_view levelKey) const {
    std::string key(levelKey);
    if (QuillonConfig::ENABLE_REGION_BASED_LEVELS) key = GetUpdatedLevelKeyBasedOnRegion(key);
    return CheckIfLevelContainInReccuringLevelDataSO(key);
}

// Answers the key unchanged for a daily puzzle, an unknown country, a missing table, or a country
// or level without an entry, so callers get back a usable key whenever they pass one.
std::string GamePlayManager::GetUpdatedLevelKeyBasedOnRegion(std::string_view levelKey) const {
    const auto& country = GlobalVariables::userCountry;
    if (country.empty() || !countryBasedLevelData || IsDaily()) return std::string(levelKey);
    if (!countryBasedLevelData->updateLevelBasedOnRegionData.contains(country)) return std::string(levelKey);
    std::string updated = countryBasedLevelData->GetUpdatedLevelIfCurrentLevelFound(country, levelKey);
    return updated.empty() ? std::string(levelKey) : updated;
}

// A single lookup: the mapped key is not looked up again, so mappings do not chain. Daily puzzles
// bypass the table.
std::string GamePlayManager::CheckIfLevelContainInReccuringLevelDataSO(std::string_view levelKey) const {
    if (reccuringLevelDataMappingSO && !IsDaily() && reccuringLevelDataMappingSO->IsKeyExist(levelKey))
        if (auto mapped = reccuringLevelDataMappingSO->GetValueByLevelKey(levelKey)) return *mapped;
    return std::string(levelKey);
}

// Reads the stored record, lets LevelFlowRules work out the next one for the selected level, and
// stores it. CurrentSelectedLevelIndex must therefore be up to date before the call, as
// StartNewLevel sees to.
void GamePlayManager::UpdateNoOfAttempts(bool isQuittedInMatch) {
    std::string record = GlobalVariables::noOfAttemptsToCompleteLevel();
    int current = GlobalVariables::CurrentSelectedLevelIndex;
    std::string updated = LevelFlowRules::AttemptRecordAfter(record, current, isQuittedInMatch);
    GlobalVariables::noOfAttemptsToCompleteLevel(updated);
    QuillonUtils::LogError(fmt::format("No.Of Attempts for {0} : {1} CurrentSelectedLevel {2}", updated,
                                       LevelFlowRules::AttemptsIn(updated, current), current));
}

int GamePlayManager::GetNoOfAttemts() {
    return LevelFlowRules::AttemptsIn(GlobalVariables::noOfAttemptsToCompleteLevel(),
                                      GlobalVariables::CurrentSelectedLevelIndex);
}

// Both markers follow the same rule with their own interval and preference key. The selected level
// index is the input, so this too must run after StartNewLevel has settled it.
void GamePlayManager::ManageReward() {
    int level = GlobalVariables::CurrentSelectedLevelIndex;
    int levelMarker = PlayerPrefWrapper::GetPlayerPrefsInt(Keys::last_level_chest_reward, 905);
    int nextLevel = LevelFlowRules::NextChestMarker(levelMarker, GlobalVariables::levelChestRewardOccurence, level);
    // The preference is written only when the marker moves, so repeated calls at one level leave
    // it alone.
    if (nextLevel != levelMarker) PlayerPrefWrapper::SetPlayerPrefsInt(Keys::last_level_chest_reward, nextLevel);
    QuillonUtils::Log(fmt::format("Level chest marker {} at level {}", nextLevel, level));
    int journeyMarker = PlayerPrefWrapper::GetPlayerPrefsInt(Keys::last_journey_chest_reward, 911);
    int nextJourney =
        LevelFlowRules::NextChestMarker(journeyMarker, GlobalVariables::journeyChestRewardOccurence, level);
    if (nextJourney != journeyMarker)
        PlayerPrefWrapper::SetPlayerPrefsInt(Keys::last_journey_chest_reward, nextJourney);
    QuillonUtils::Log(fmt::format("Journey chest marker {} at level {}", nextJourney, level));
}

void GamePlayManager::RestartLevel() {
    LevelServices::ShowInterstitial(LevelServices::AdPage::level_home);
    StartNewLevel(GlobalVariables::HighestUnlockedLevelKey, false);
}

// The next key is worked out before StartNewLevel overwrites the selected key and index. Passing
// true turns off the fallback to board 1.
void GamePlayManager::ContinueNextLevel() {
    StartNewLevel(GetNextLevelKey(), true);
    isLevelSuccessfullyCompleted = false;
}

// Swaps the board data held under the level's own key, whereas GetUpdatedLevelKeyBasedOnRegion
// leaves the data alone and answers another key. Without a substitute for this country and level
// nothing changes.
void GamePlayManager::UpdateLevelData(std::string_view levelKey) {
    if (!countryBasedLevelData || !GridManager::instance) return;
    const auto& country = GlobalVariables::userCountry;
    if (!countryBasedLevelData->updateLevelBasedOnRegionData.contains(country)) return;
    std::string substitute = countryBasedLevelData->GetUpdatedLevelIfCurrentLevelFound(country, levelKey);
    if (!substitute.empty()) GridManager::instance->UpdateBoardData(levelKey, substitute);
}

void GamePlayManager::SetCurrentState() {
    GlobalVariables::CurrentState = States::Gameplay;
}

// Waits one second after the level start, then shows at most one tutorial: the how-to-play popup
// on level 1, or the shuffle introduction once its level is reached and it has not been shown.
void GamePlayManager::CheckForTutorial() {
    QuillonUtils::DelayedCallback(engine::Ref<engine::Trackable>(this), 1.0, [this] {
        // Read when the delay ends, so it is the level selected at that moment that decides.
        int level = GlobalVariables::CurrentSelectedLevelIndex;
        if (level == 1 && !IsDaily()) {
            if (ScreenManager::Instance)
                ScreenManager::Instance->ChangeScreen(Window::HowToPlayPopup, ScreenType::Additive, false, {});
            return;
        }
        if (level >= QuillonConfig::MINIMUM_LEVEL_SHUFFLE_POWERUP_UNLOCK &&
            !PowerupTutorialHandler::isShufflePowerupTutorialShown) {
            if (powerupsViewController) powerupsViewController->UnlockPowerup(PowerUpType::Mixer);
            // One shuffle is granted before the tutorial opens, so the player has one to use in
            // it. The refresh comes last, after both the unlock and the grant.
            RewardHandler::AddRewardToMainOfType(RewardType::ShufflePowerups, 1);
            if (PowerupTutorialHandler::Instance)
                PowerupTutorialHandler::Instance->ShowPowerupTutorial(PowerUpType::Mixer);
            if (powerupsViewController) powerupsViewController->RefreshPowerups();
        }
    });
}

void GamePlayManager::EnableInteractionBlocker() {
    if (interactionBlocker) interactionBlocker->SetActive(true);
}

void GamePlayManager::DisableInteractionBlocker() {
    if (interactionBlocker) interactionBlocker->SetActive(false);
}

// Applies the sorting after a wait of `delay` seconds, or on the next frame when the delay is zero
// or negative; it never takes effect within the calling step. Both canvases share the override
// switch but take their own order.
engine::Routine GamePlayManager::SetCanvasSortingOrder(float delay, bool sortingEnabled, int return3SortingOrder,
                                                       int bottomCollectionParentSorting) {
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    else
        co_await engine::NextFrame{};
    // Tested after the wait, because the canvas may have gone away in the meantime.
    if (return3Canvas) {
        return3Canvas->overrideSorting = sortingEnabled;
        return3Canvas->sortingOrder = return3SortingOrder;
    }
    if (bottomCollectionParentCanvas) {
        bottomCollectionParentCanvas->overrideSorting = sortingEnabled;
        bottomCollectionParentCanvas->sortingOrder = bottomCollectionParentSorting;
    }
}

void GamePlayManager::PauseDailyPuzzleTimer() {
    if (IsDaily() && puzzleTimer) puzzleTimer->StopTimer();
}

// Resumes only when the level itself is on top. A call that comes while another screen covers it
// is remembered in `pausedForStore_`, and the screen-change listener from OnEnable repeats it once
// the gameplay window is current.
void GamePlayManager::ResumeDailyPuzzleTimer() {
    if (!IsDaily() || !puzzleTimer) return;
    // Never under a continue screen: the countdown waits for the level itself to be on top again.
    if (outOfSpacePending_) return;
    if (ScreenManager::Instance && ScreenManager::Instance->GetCurrentScreen() != Window::Gameplay) {
        pausedForStore_ = true;
        return;
    }
    // A countdown that is already running is left alone instead of being started a second time.
    if (!puzzleTimer->isStarted) puzzleTimer->StartTimer();
}

// Handles the event StartNewLevel raises, so this per-level state is reset before the board is
// built. The blocker raised here stays up until the level settles or its build fails.
void GamePlayManager::Callback_On_LevelStarted(const Payload&) {
    if (GamePlayScreen::Instance) GamePlayScreen::Instance->UpdateLevelLabel();
    shufflePowerupCount = 0;
    EnableInteractionBlocker();
    GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime = false;
}

void GamePlayManager::Callback_On_Level_Settled(const Payload&) {
    DisableInteractionBlocker();
}

void GamePlayManager::Callback_On_Puzzle_Time_Added(const Payload&) {
    if (!IsDaily() || !puzzleTimer) return;
    // The extra time replaces the countdown's length and is not added to it. The timer is started
    // directly, because ResumeDailyPuzzleTimer would refuse while the out-of-space hold is still
    // on.
    puzzleTimer->countDownTime = QuillonConfig::DAILY_PUZZLE_ADDDITIONAL_GAME_TIME;
    puzzleTimer->StartTimer();
    // The time ran out over a full tray: with the time given back, the tray is looked at again.
    QuillonUtils::DelayedCallback(engine::Ref<engine::Trackable>(this), 0.0, [this] {
        // The hold is released first and the tray tested afterwards, so a tray that is still full
        // can start a new out-of-space round.
        OnOutOfSpaceResolved();
        RunEndTests();
    });
}

void GamePlayManager::Callback_On_Daily_Puzzle_Out_Of_Sapce(const Payload&) {
    if (IsDaily() && puzzleTimer) puzzleTimer->StopTimer();
}

// The flag is set when the app leaves the foreground in mid-level and cleared when it comes back.
// It therefore stays set only if the app ends while it is paused, which is how the next run can
// tell that a match was abandoned.
void GamePlayManager::OnApplicationPause(bool paused) {
    // Only a level game charges a life for a level left in the middle; a daily puzzle never costs one.
    if (paused && !isLevelSuccessfullyCompleted && !IsDaily()) {
        PlayerPrefWrapper::SetPlayerPrefsBool(Keys::is_player_exited_previous_match, true);
        QuillonUtils::Log("Quits in middle of the game");
    } else {
        PlayerPrefWrapper::SetPlayerPrefsBool(Keys::is_player_exited_previous_match, false);
    }
}

// The golden tiles of the running level are added to the stored total, which reads as 0 when
// absent: 4 stored and 3 collected give 7.
void GamePlayManager::OnApplicationQuit() {
    int saved = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, saved + collectedGoldenTileCount);
}

}  // namespace Quillon
