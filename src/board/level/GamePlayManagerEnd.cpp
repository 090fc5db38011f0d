// The end of a board and of a level: the full tray, the daily time-out, the cleared board, the level-end
// events' handlers, golden tiles taken in the level and the daily puzzle's plant rewards.

#include <fmt/format.h>

#include "board/build/BoardManager.h"
#include "board/grid/GridManager.h"
#include "board/hud/GamePlayScreen.h"
#include "board/level/GamePlayManager.h"
#include "board/level/LevelServices.h"
#include "board/rules/ReccuringLevelDataMapping.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

bool GamePlayManager::HasGameEndedInSuccess() const {
    return bottomCollection.empty() && BoardManager::instance && BoardManager::instance->IsBoardEmpty();
}

bool GamePlayManager::IsLastSubLevel() const {
    if (IsDaily()) return true;
    std::string second = std::to_string(GlobalVariables::CurrentSelectedLevelIndex) + "_1";
    if (second == GlobalVariables::CurrentSelectedLevelKey) return true;
    bool recurring = reccuringLevelDataMappingSO && reccuringLevelDataMappingSO->IsKeyExist(second);
    bool hasData = GridManager::instance && GridManager::instance->GetNormalLevelData(second);
    return !recurring && !hasData;
}

std::string GamePlayManager::GetNextLevelKey() const {
    if (IsLastSubLevel()) return std::to_string(GlobalVariables::CurrentSelectedLevelIndex + 1) + "_0";
    return std::to_string(GlobalVariables::CurrentSelectedLevelIndex) + "_1";
}

void GamePlayManager::SetFortunePathWinStreak() {
    if (GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH)
        LevelServices::IncrementFortunePath();
}

void GamePlayManager::RunEndTests() {
    if (HasGameEndedInDefeat()) {
        // One popup per full tray, however many landings report it.
        if (!outOfSpacePending_) OnBoardFull();
        return;
    }
    if (HasGameEndedInSuccess() && !isLevelSuccessfullyCompleted) OnBoardCleared();
}

void GamePlayManager::OnBoardFull() {
    outOfSpacePending_ = true;
    QuillonUtils::Log("Game Over - Defeat, Bottom Pile is Full");
    levelTimer.StopTimer();
    QuillonUtils::Log(fmt::format("Level Completed In: {0}", levelTimer.GetTimerInSeconds()));
    if (IsDaily())
        LevelServices::RecordDailyPuzzleOutOfSpace("trigger");
    else
        LevelServices::RecordOutOfSpace("trigger");
    auto open = [this] {
        RequestContinueScreen(OutOfType::OutOfSpace);
        if (IsDaily()) QuillEventHandler::TriggerEvent(EventID::EVENT_DAILY_PUZZLE_OUT_OF_SPACE);
    };
    if (powerUpsParent) {
        engine::Tween slide = engine::tween::MoveY(powerUpsParent, POWERUP_BAR_HIDDEN_Y, 0.2f);
        slide.OnComplete(open);
    } else {
        open();
    }
}

void GamePlayManager::OnOutOfSpaceResolved() {
    outOfSpacePending_ = false;
    continueRequested_ = false;
}

void GamePlayManager::RequestContinueScreen(OutOfType type) {
    continueRequested_ = true;
    continueType_ = type;
    continueRequestedAt_ = engine::Time::TimeSinceStart();
    if (!ScreenManager::Instance) return;
    // A store or the settings opened while the last tile flew stays until the player closes it; the retry
    // then opens the continue screen, which would otherwise sit over a window that closes it in its stead.
    if (ScreenManager::Instance->GetCurrentScreen() != Window::Gameplay) return;
    ScreenManager::Instance->ChangeScreen(Window::OutOfSpaceScreen, ScreenType::Additive, false, [type] {
        if (!OutOfSpaceScreen::Instance) return;
        OutOfSpaceScreen::Instance->SetOutOfType(type);
        OutOfSpaceScreen::Instance->InitPlayOnButton();
    });
}

void GamePlayManager::RetryContinueScreen() {
    // A request can be refused, for instance while the last continue screen is still closing: the level
    // then asks again, so that a full tray always ends in its popup.
    if (!outOfSpacePending_ || !continueRequested_ || OutOfSpaceScreen::Instance || !ScreenManager::Instance) return;
    if (engine::Time::TimeSinceStart() - continueRequestedAt_ < 0.5) return;
    if (ScreenManager::Instance->GetCurrentScreen() != Window::Gameplay) return;
    RequestContinueScreen(continueType_);
}

void GamePlayManager::OnBoardCleared() {
    QuillonUtils::Log("Game Over - YOU WIN");
    QuillonUtils::Log(fmt::format("Level Completed In: {0}", levelTimer.GetTimerInSeconds()));
    UpdateGameResult(GameResult::Win);
    levelTimer.StopTimer();
    playOnReturn3Cost = QuillonConfig::OUT_OF_SPACE_RETURN3_COST;
    if (IsDaily() && puzzleTimer) puzzleTimer->StopTimer();
    if (!IsLastSubLevel()) {
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_SUBLEVEL_COMPLETED);
        StartNewLevel(GetNextLevelKey(), false);
        levelTimer.ResetTimer();
        levelTimer.SetStartTimer();
        return;
    }
    isLevelSuccessfullyCompleted = true;
    LevelServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_LEVELCOMPLETE_SFX, 1.0f);
    // A day that was already done pays no milestone again.
    bool newDailyDay = false;
    if (IsDaily()) {
        newDailyDay = LevelServices::MarkDailyPuzzleAsComplete();
    } else {
        SetFortunePathWinStreak();
        if (PlayerDataManager::instance) PlayerDataManager::instance->UpdateHighestUnlockedLevel();
    }
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(Window::GameOverScreen, ScreenType::Replace, false, [newDailyDay] {
            if (newDailyDay) CheckIfPlantRewarded();
        });
    if (StorageManager::instance) StorageManager::instance->AddCollectedGoldenTile(collectedGoldenTileCount);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
    if (GlobalVariables::gameResult == GameResult::Win) QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_WON);
}

void GamePlayManager::Callback_On_First_Sublevel_Completed(const Payload&) {
    LevelServices::RecordLevelCompleted();
}

void GamePlayManager::Callback_On_Level_Completed(const Payload&) {
    std::string source = IsDaily() ? "daily_puzzle" : "on_level";
    for (PowerUpType type : {PowerUpType::Mixer, PowerUpType::Undo, PowerUpType::Super_Undo})
        LevelServices::UpdatePowerups(source, type, -LevelServices::PowerUpUses(type), true);
    if (IsDaily()) {
        LevelServices::RecordDailyPuzzleCompleted(GlobalVariables::HighestUnlockedLevel);
        LevelServices::ResetTileCount();
        return;
    }
    QuillonUtils::Log(fmt::format("tile count -> {}", LevelServices::TileMatchedCount()));
    LevelServices::ResetTileCount();
    LevelServices::SetCollectedGoldenTilesCount(collectedGoldenTileCount);
    LevelServices::RecordLevelUnlockedLevel(std::to_string(GlobalVariables::HighestUnlockedLevel));
    LevelServices::RecordLevelCompleted();
}

void GamePlayManager::Callback_On_Player_Won(const Payload&) {
    if (IsDaily()) return;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
    LevelServices::RecordLevelWon();
}

void GamePlayManager::Callback_On_Player_Defeated(const Payload&) {
    UpdateGameResult(GameResult::Lose);
}

void GamePlayManager::OnPuzzleTimerComplete(const Payload&) {
    LevelServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_OUT_OF_TIME_SFX, 1.0f);
    if (IsDaily()) LevelServices::RecordDailyPuzzleOutOfTime("trigger", false);
    // With the tray full the out-of-space screen is (or is about to be) up: it turns into the out-of-time
    // case instead of a second screen opening over it.
    if (outOfSpacePending_) {
        if (OutOfSpaceScreen::Instance && ScreenManager::Instance &&
            ScreenManager::Instance->GetCurrentScreen() == Window::OutOfSpaceScreen) {
            OutOfSpaceScreen::Instance->SetOutOfType(OutOfType::OutOfTime);
            OutOfSpaceScreen::Instance->InitPlayOnButton();
        } else {
            GlobalVariables::UpdateOutOfType(OutOfType::OutOfTime);
            continueType_ = OutOfType::OutOfTime;
        }
        return;
    }
    outOfSpacePending_ = true;
    ShowOutOfTimePopUp();
}

void GamePlayManager::ShowOutOfTimePopUp() {
    if (!ScreenManager::Instance) return;
    auto open = [self = engine::Ref<GamePlayManager>(this)] {
        if (self) self->RequestContinueScreen(OutOfType::OutOfTime);
    };
    if (ScreenManager::Instance->GetCurrentScreen() == Window::ExitConfirmationPopup)
        ScreenManager::Instance->CloseLastAdditiveScreen(open);
    else
        open();
}

void GamePlayManager::UpdateGoldenTileCount() {
    ++collectedGoldenTileCount;
    int remaining = BoardManager::instance ? BoardManager::instance->GetCountOfGoldenTilesRemainingInLevel(false) : 0;
    UpdateGoldenTileCount(fmt::format("{0}/{1}", collectedGoldenTileCount, remaining));
}

void GamePlayManager::UpdateGoldenTileCount(const std::string& text) {
    if (GamePlayScreen::Instance) GamePlayScreen::Instance->UpdateGoldenTileCount(text);
}

void GamePlayManager::ToggleGoldenTileCollectionPanel(bool show) {
    if (GamePlayScreen::Instance) GamePlayScreen::Instance->ToggleGoldenTileCollectionPanel(show);
}

void GamePlayManager::SaveGoldenTileCollected() {
    int saved = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, saved + collectedGoldenTileCount);
}

void GamePlayManager::ResetGoldenTileCount() {
    collectedGoldenTileCount = 0;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
}

void GamePlayManager::CheckIfPlantRewarded() {
    int completed = LevelServices::GetCurrentMonthCompletedCount();
    if (completed == 1 || completed == 3 || completed == 10) {
        if (ScreenManager::Instance)
            ScreenManager::Instance->ChangeScreen(Window::PlantRewardScreen, ScreenType::Additive, true, {});
        return;
    }
    if (completed == LevelServices::DaysInSelectedMonth()) {
        // The chest screen grants the month's rewards and closes itself; this needs nothing of the gameplay
        // window, which is gone by now.
        auto rewards = LevelServices::MonthChestRewards();
        LevelServices::ShowMonthChest(rewards);
    }
}

void GamePlayManager::OnClickClaimAction() {
    // The chest screen has paid and closes itself: a second grant or close here would pay twice and take
    // the level-complete window away.
    QuillonUtils::Log("Month chest claimed");
}

}  // namespace Quillon
