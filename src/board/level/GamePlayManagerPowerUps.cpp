// The three power-ups and the continues: payment, the rewarded-video fallback, Undo, Mixer, the return
// of three, the free continue and the booster tutorials that start at tap time.

#include <algorithm>

#include <fmt/format.h>

#include "board/build/BoardManager.h"
#include "board/level/GamePlayManager.h"
#include "board/level/LevelServices.h"
#include "board/level/PlayOnCoins.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/powerups/PowerupsViewController.h"
#include "board/tiles/TileEntity.h"
#include "economy/resources/PlayerResourceManager.h"
#include "economy/resources/RewardHandler.h"
#include "engine/tween/TransformTweens.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/ads/AdEventData.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

int Coins() {
    return PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID);
}

// Mixer leaves the switch and shares the final return, so a value outside the enum also resolves
// to the shuffle item instead of running off the end of the function.
const std::string& ItemOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return PlayerResourceManager::RETUR3_POWERUP_ITEM_ID;
        case PowerUpType::Undo: return PlayerResourceManager::UNDO_POWERUP_ITEM_ID;
        case PowerUpType::Mixer: break;
    }
    return PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID;
}

// Longest a mixer flight takes: out by 0.5 s, back by 1.1 s.
constexpr float MIXER_FLIGHT_SECONDS = 1.1f;
// Longest a flight into a return stack takes: its random start delay and the flight.
constexpr float RETURN_START_DELAY = 0.15f;
// An undo flight takes 0.2 s; a little more and the tile is surely in place.
constexpr float UNDO_FLIGHT_SECONDS = 0.25f;

}  // namespace

// An owned item is spent before coins are. The result comes back only through isPowerUpUsed, which
// is set here but not cleared when nothing can be paid. Callers therefore have to reset it to
// false after each paid use, or the next tap would pass as paid without paying.
void GamePlayManager::UsePowerUp(const std::string& powerUpItemId, int powerUpCost) {
    if (PlayerResourceManager::GetBalance(powerUpItemId) >= 1) {
        PlayerResourceManager::Take(powerUpItemId);
        if (powerupsViewController) powerupsViewController->RefreshPowerups();
        LevelServices::UpdateCoinsUsedForPowerUps(powerUpCost);
        isPowerUpUsed = true;
    } else if (Coins() >= powerUpCost) {
        UsePowerUpForCost(powerUpItemId, powerUpCost, false);
        if (powerupsViewController) powerupsViewController->RefreshPowerups();
    }
}

// Takes coins only; the item id and the last flag are ignored. When the balance is short,
// isPowerUpUsed stays false, which is how the caller learns of it. UsePowerUp checks the balance
// first, so the out-of-coins record comes from callers that get here directly, as the continue in
// OnClickReturn3 does.
void GamePlayManager::UsePowerUpForCost(const std::string&, int powerUpCost, bool) {
    if (Coins() < powerUpCost) {
        LevelServices::RecordOutOfCoins(IsDaily() ? -1 : 0);
        return;
    }
    // Read from the window on top at the time of payment, because the same function serves both a
    // purchase during play and the continue on the out-of-space screen.
    bool fromContinue =
        ScreenManager::Instance && ScreenManager::Instance->GetCurrentScreen() == Window::OutOfSpaceScreen;
    std::string source = IsDaily() && fromContinue ? "daily_puzzle_play_on_oos" : "purchase_powerup";
    LevelServices::UpdateCoins(source, -powerUpCost, true);
    if (PlayerResourceManager::Instance) PlayerResourceManager::Instance->DeductCoins(powerUpCost);
    LevelServices::UpdateCoinsUsedForPowerUps(powerUpCost);
    isPowerUpUsed = true;
}

// Remembers which power-up was asked for, since the reward arrives later in
// Callback_On_Ad_State_Changed. That callback adds one item to the balance; the refused action
// itself is not resumed from here.
void GamePlayManager::RewardedFallback(PowerUpType type) {
    powerupRequested = static_cast<int>(type);
    LevelServices::ShowRewardedAd(IsDaily() ? LevelServices::AdPage::daily_play_on
                                            : LevelServices::AdPage::level_play_on);
}

int GamePlayManager::GetCostForReturn3() const {
    return PlayOnCoins::instance ? PlayOnCoins::instance->GetCoinCountToContinuePlaying()
                                 : QuillonConfig::PLAY_ON_COINS_FIRST_TIME;
}

// The flags and the counters cover different spans. A mixer use holds its flag for 0.75 s but its
// counter for 1.1 s, and the return-of-three flag drops before its tiles have landed, so the
// counters are what cover the rest of each flight.
bool GamePlayManager::IsAnyPowerUpInAction() const {
    if (isReturn3PowerUpInAction || isShufflePowerUpInAction || returnFlights_ > 0 || mixerFlights_ > 0) return true;
    // Every tile on its way back from an undo holds taps, not only the last one undone.
    return std::any_of(undoingTiles_.begin(), undoingTiles_.end(), [](const TileRef& t) { return t && t->isUndoing; });
}

// Looks only at the newest undo entry; IsAnyTrayTileFlying covers the other tiles on their way to
// the tray.
bool GamePlayManager::ISAnyTileAnimating() const {
    return !undoTracker.empty() && undoTracker.back() && undoTracker.back()->isTileAnimating;
}

// Null entries may remain in the list and do not count as flying.
bool GamePlayManager::IsAnyTrayTileFlying() const {
    return std::any_of(pendingLandings_.begin(), pendingLandings_.end(), [](const TileRef& t) { return bool(t); });
}

// Returns true only when this tap is the one that ends the tutorial. Callers then leave the use
// out of PowerUpUses, the count that Callback_On_Level_Completed reports as spent.
bool GamePlayManager::EndTutorialOnUse(PowerUpType type) {
    if (PowerupTutorialHandler::IsTutorialShown(type)) return false;
    // Below its unlock level the return of three can still be used, for instance from the continue
    // screen, and that must not mark its tutorial as done.
    if (type == PowerUpType::Super_Undo &&
        GlobalVariables::CurrentSelectedLevelIndex < QuillonConfig::MINIMUM_LEVEL_RETURN3_POWERUP_UNLOCK)
        return false;
    if (PowerupTutorialHandler::Instance) PowerupTutorialHandler::Instance->ClosePowerUpTutorial();
    PlayerPrefWrapper::SetPlayerPrefsBool(PowerupTutorialHandler::PreferenceKey(type), true);
    PowerupTutorialHandler::SetTutorialStates();
    LevelServices::RecordTutorialEvent(PowerupTutorialHandler::AnalyticsName(type), "end");
    return true;
}

void GamePlayManager::OnClickUndo() {
    // A full tray waits for its popup; nothing else may change the tray meanwhile.
    if (outOfSpacePending_) return;
    bool tutorial = EndTutorialOnUse(PowerUpType::Undo);
    // Drop entries whose tiles are gone or no longer in the tray (a cleared triple, a return).
    while (!undoTracker.empty() && std::find(bottomCollectionTiles.begin(), bottomCollectionTiles.end(),
                                             undoTracker.back()) == bottomCollectionTiles.end())
        undoTracker.pop_back();
    if (undoTracker.empty()) {
        QuillonUtils::Log("UndoTracker, Undo not possible as NO previous move is available");
        return;
    }
    TileRef tile = undoTracker.back();
    bool flying = std::find(pendingLandings_.begin(), pendingLandings_.end(), tile) != pendingLandings_.end();
    // A tile still in flight is refused before payment, so the tap costs nothing and the entry
    // stays in undoTracker for a later try.
    if (!tile || tile->isTileAnimating || flying) return;
    // The tile itself is looked up before anything is paid.
    auto at = std::find(bottomCollectionTiles.begin(), bottomCollectionTiles.end(), tile);
    if (at == bottomCollectionTiles.end()) {
        QuillonUtils::Log("UndoTracker, Undo not possible match not found");
        return;
    }
    UsePowerUp(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, QuillonConfig::UNDO_POWERUP_COST);
    if (!isPowerUpUsed) {
        RewardedFallback(PowerUpType::Undo);
        return;
    }
    // Both values are taken before the erases below: the iterator becomes invalid there, and n has
    // to be the old tray size for the gap test further down.
    int index = static_cast<int>(at - bottomCollectionTiles.begin());
    int n = BottomCollectionTileCount();
    // A copy, not a reference, because the string is erased from the tray on the next line and
    // still needed for the two searches after it.
    std::string picture = bottomCollection[index];
    // bottomCollection and bottomCollectionTiles run in parallel, slot by slot, so an entry must
    // leave both at the same index.
    bottomCollection.erase(bottomCollection.begin() + index);
    bottomCollectionTiles.erase(bottomCollectionTiles.begin() + index);
    undoTracker.pop_back();
    // Removes a single entry with this picture. Equal pictures are interchangeable here, so which
    // one goes does not matter, but erasing all of them would lose the count of the tiles still in
    // the tray.
    if (auto f = std::find(tileImageIdMatchCollection.begin(), tileImageIdMatchCollection.end(), picture);
        f != tileImageIdMatchCollection.end())
        tileImageIdMatchCollection.erase(f);
    if (auto f = std::find(earlyTileImageIdMatchCollection.begin(), earlyTileImageIdMatchCollection.end(), picture);
        f != earlyTileImageIdMatchCollection.end())
        earlyTileImageIdMatchCollection.erase(f);
    // Stops any tween still running on the tile, which would otherwise pull it towards the tray
    // while the undo moves it back to the board.
    engine::Tween::Kill(tile->GetObjectRef());
    // Finished undos are dropped before the new tile is added, so the list stays short and
    // IsAnyPowerUpInAction scans little more than tiles still under way.
    std::erase_if(undoingTiles_, [](const TileRef& t) { return !t || !t->isUndoing; });
    if (BoardManager::instance) {
        BoardManager::instance->UndoTileEntity(tile);
        // Coverage is looked at again once the tile is surely back in its place.
        BoardManager::instance->StartRoutine(BoardManager::instance->RunBlockingAlgorithmAtADelay(UNDO_FLIGHT_SECONDS));
    }
    undoingTiles_.push_back(tile);
    // Closes the gap only if a tile stood behind the removed one. With n = 5, index 2 gives 2 < 4
    // and the rest move up; index 4 was the last slot and leaves no gap.
    if (index < n - 1) RearrangeBottomTiles(-1);
    isPowerUpUsed = false;
    if (!tutorial) ++LevelServices::PowerUpUses(PowerUpType::Undo);
}

void GamePlayManager::OnClickShuffle() {
    if (outOfSpacePending_) return;
    bool tutorial = EndTutorialOnUse(PowerUpType::Mixer);
    // Tested before UsePowerUp, so a tap during another power-up's flight is dropped without
    // payment.
    if (IsAnyPowerUpInAction()) return;
    UsePowerUp(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, QuillonConfig::SHUFFLE_POWERUP_COST);
    if (!isPowerUpUsed) {
        RewardedFallback(PowerUpType::Mixer);
        return;
    }
    isShufflePowerUpInAction = true;
    // One cooldown runs at a time; RunShuffleCooldown clears the handle when it ends, which lets
    // the next use start a new one.
    if (shuffleCoroutine == engine::RoutineId{}) shuffleCoroutine = StartRoutine(RunShuffleCooldown(0.75f));
    // Taps wait for the whole out-and-back flight, so no tile is pulled by a tap and the mixer at once.
    ++mixerFlights_;
    // A counter rather than a flag, so that should two flights overlap, the end of the first does
    // not release taps while the second is still in the air.
    Invoke([this] { --mixerFlights_; }, MIXER_FLIGHT_SECONDS);
    LevelServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX, 1.0f);
    if (BoardManager::instance) BoardManager::instance->OnClickShuffle();
    // The mixer moves the board's tiles about, so earlier moves can no longer be undone
    // afterwards.
    undoTracker.clear();
    isPowerUpUsed = false;
    if (!tutorial) ++LevelServices::PowerUpUses(PowerUpType::Mixer);
}

engine::Routine GamePlayManager::RunShuffleCooldown(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    shuffleCoroutine = {};
    isShufflePowerUpInAction = false;
}

// Serves both the power-up button and the continue on the out-of-space screen. A full tray blocks
// the button but not the continue, which also restores the power-up bar, restarts the daily
// countdown and lifts the full-tray state.
void GamePlayManager::OnClickReturn3(bool isClickedFromOutOfSpace) {
    if (outOfSpacePending_ && !isClickedFromOutOfSpace) return;
    bool tutorial = EndTutorialOnUse(PowerUpType::Super_Undo);
    if (bottomCollection.empty()) {
        QuillonUtils::Log("Return3, Return3 not possible as there are no tile at the bottom");
        return;
    }
    // Refused, unpaid, while any tray tile still flies to its slot.
    if (IsAnyPowerUpInAction() || ISAnyTileAnimating() || IsAnyTrayTileFlying()) return;
    // The continue is charged in coins at the play-on price, even if the player owns a return
    // item; the button spends the item first.
    if (isClickedFromOutOfSpace)
        UsePowerUpForCost(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, GetCostForReturn3(), false);
    else
        UsePowerUp(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, QuillonConfig::RETURN3_POWERUP_COST);
    if (!isPowerUpUsed) {
        RewardedFallback(PowerUpType::Super_Undo);
        return;
    }
    isReturn3PowerUpInAction = true;
    StartRoutine(SetCanvasSortingOrder(0, true, 3, 1));
    if (isClickedFromOutOfSpace) {
        if (powerUpsParent) engine::tween::Move(powerUpsParent, powerUpParentPosition, 0.2f);
        if (IsDaily() && puzzleTimer && !puzzleTimer->isStarted) puzzleTimer->StartTimer();
        // Has to come with the continue: until outOfSpacePending_ is cleared, undo, mixer and
        // store taps are refused and RunEndTests would not report the next full tray.
        OnOutOfSpaceResolved();
    }
    if (!tutorial) ++LevelServices::PowerUpUses(PowerUpType::Super_Undo);
    ReturnFrontTiles();
    undoTracker.clear();
    isPowerUpUsed = false;
    StartRoutine(SetCanvasSortingOrder(return3TileAnimationDuration, false, 0, 0));
    // The flag spans only this call. From here on returnFlights_, raised in ReturnFrontTiles,
    // keeps other power-ups waiting until the tiles have landed.
    isReturn3PowerUpInAction = false;
    QuillonUtils::Log("OnClickReturn3, Clearing Undo Tracker");
}

// Takes up to three tiles from the front of the tray and removes them from the tray lists and both
// match lists together, so that later matching does not count tiles that have left. A tray of two
// gives back two, and an empty one none. Payment and clearing undoTracker are left to the callers.
void GamePlayManager::ReturnFrontTiles() {
    int k = std::min(BottomCollectionTileCount(), 3);
    std::vector<TileRef> tiles;
    for (int i = 0; i < k; ++i) {
        TileRef tile = bottomCollectionTiles.front();
        const std::string& picture = bottomCollection.front();
        if (auto f = std::find(tileImageIdMatchCollection.begin(), tileImageIdMatchCollection.end(), picture);
            f != tileImageIdMatchCollection.end())
            tileImageIdMatchCollection.erase(f);
        if (!earlyTileImageIdMatchCollection.empty())
            if (auto f =
                    std::find(earlyTileImageIdMatchCollection.begin(), earlyTileImageIdMatchCollection.end(), picture);
                f != earlyTileImageIdMatchCollection.end())
                earlyTileImageIdMatchCollection.erase(f);
        // A null tile still gives up its slot and picture, which keeps the parallel lists aligned,
        // but it is not handed to the board.
        if (tile) {
            engine::Tween::Kill(tile->GetObjectRef());
            tiles.push_back(tile);
        }
        ForgetPending(tile);
        bottomCollectionTiles.erase(bottomCollectionTiles.begin());
        bottomCollection.erase(bottomCollection.begin());
    }
    // The remaining tiles slide to their new slots. With six in the tray, the old slots 3, 4 and 5
    // become 0, 1 and 2. Older tweens are killed first, as they would still aim at the old
    // positions.
    for (int i = 0; i < BottomCollectionTileCount(); ++i) {
        const TileRef& tile = bottomCollectionTiles[i];
        if (!tile) continue;
        engine::Tween::Kill(tile->GetObjectRef());
        engine::tween::AnchorPos(tile->GetObjectRef(), GetDestinationPointInBottomCollectionsBar(i), 0.2f);
    }
    if (BoardManager::instance) BoardManager::instance->OnClickReturn3(tiles);
    // Tiles on their way into a return stack take no tap until they are there.
    ++returnFlights_;
    // The wait adds the longest random start delay to the flight time, so the last tile to set off
    // is covered too.
    Invoke([this] { --returnFlights_; }, return3TileAnimationDuration + RETURN_START_DELAY);
}

// The continue that takes no payment. It does the same tray work as the paid return of three, but
// adds nothing to PowerUpUses and ends no tutorial.
void GamePlayManager::OnFreePlayOn(bool resetPowerupPosition) {
    isReturn3PowerUpInAction = true;
    ReturnFrontTiles();
    undoTracker.clear();
    isPowerUpUsed = false;
    isReturn3PowerUpInAction = false;
    OnOutOfSpaceResolved();
    if (resetPowerupPosition && powerUpsParent) engine::tween::Move(powerUpsParent, powerUpParentPosition, 0.2f);
    // The full tray stopped the daily countdown; a continue after a video goes on against the clock, as
    // the coin continue does.
    if (IsDaily() && puzzleTimer && !puzzleTimer->isStarted) puzzleTimer->StartTimer();
}

void GamePlayManager::UpdateShufflePowerupCount(bool incrementByOne) {
    shufflePowerupCount = incrementByOne ? shufflePowerupCount + 1 : 0;
}

void GamePlayManager::CheckForBoosterTutorial() {
    int level = GlobalVariables::CurrentSelectedLevelIndex;
    // The tutorials hang on an exact count of predicted tiles, 1 for undo and 4 for the return of
    // three, so at most one of them can start on a given tap.
    auto predicted = earlyTileImageIdMatchCollection.size();
    PowerUpType type;
    if (level >= QuillonConfig::MINIMUM_LEVEL_UNDO_POWERUP_UNLOCK && predicted == 1 &&
        !PowerupTutorialHandler::isUndoPowerupTutorialShown)
        type = PowerUpType::Undo;
    else if (level >= QuillonConfig::MINIMUM_LEVEL_RETURN3_POWERUP_UNLOCK && predicted == 4 &&
             !PowerupTutorialHandler::isReturn3PowerupTutorialShown)
        type = PowerUpType::Super_Undo;
    else
        return;
    // Leaves before the grant below, so a tutorial already on screen does not hand out a second
    // item.
    if (PowerupTutorialHandler::Instance && PowerupTutorialHandler::Instance->IsShowing(type)) return;
    if (powerupsViewController) powerupsViewController->UnlockPowerup(type);
    // Gives one item so that the use the tutorial asks for can be paid from the balance instead of
    // with coins.
    RewardHandler::AddRewardToMainOfType(
        type == PowerUpType::Undo ? RewardType::UndoPowerups : RewardType::Return3Powerups, 1);
    if (powerupsViewController) powerupsViewController->RefreshPowerups();
    if (PowerupTutorialHandler::Instance) PowerupTutorialHandler::Instance->ShowPowerupTutorial(type);
}

void GamePlayManager::Callback_On_Ad_State_Changed(const Payload& args) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing,
    // so such events are simply ignored.
    const auto* state = std::any_cast<AdEventData>(&args);
    if (!state) return;
    QuillonUtils::LogWarning(fmt::format("GamePlayManager, RV callback: {0}, isRewardReceived:{1}",
                                         static_cast<int>(state->adEvent), isRewardReceived ? "True" : "False"));
    if (state->adEvent != AdEvent::REWARDED_RECEIVE_REWARD) return;
    if (powerupRequested == -1) return;
    // The range check guards the cast back to PowerUpType. Resetting the request to -1 after the
    // grant means a repeated reward event for the same video gives nothing more.
    if (powerupRequested >= 0 && powerupRequested <= 2) {
        PlayerResourceManager::Give(ItemOf(static_cast<PowerUpType>(powerupRequested)), 1);
        powerupRequested = -1;
    }
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS);
}

void GamePlayManager::ABTestingShopAndMiniStore() {
    if (outOfSpacePending_ || !ScreenManager::Instance) return;
    ScreenManager::Instance->ChangeScreen(GlobalVariables::showMiniStore ? Window::MiniStore : Window::StorePopup,
                                          ScreenType::Additive, false, {});
    // Noted before the pause below, while isStarted still tells whether the countdown was running.
    // A timer that was already stopped is thus not marked as paused for the store.
    if (IsDaily() && puzzleTimer && puzzleTimer->isStarted) pausedForStore_ = true;
    PauseDailyPuzzleTimer();
}

}  // namespace Quillon
