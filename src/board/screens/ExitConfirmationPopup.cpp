/*
 * Runs the confirmation shown before a player gives up a game: it steps through reminders of what
 * would be lost, then ends the game as a defeat or lets the player pay to go on. The window
 * underneath, read in OnEnable, steers the buttons, the analytics and what closing means. Each
 * quit tap asks ElementsCheckInSequenceExist for another reminder, and Quit runs once it returns
 * false. decided_ is set when quitting, paying for time or a finished rewarded ad settles the
 * matter, and the click handlers then do nothing. Ad results arrive later through
 * Callback_Ad_State.
 */
#include "board/screens/ExitConfirmationPopup.h"

#include "board/screens/OutOfSpaceScreen.h"
#include "board/screens/ScreenServices.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;
using ScreenServices::AdEvent;
using ScreenServices::AdPage;

namespace {
bool IsLevelGame() {
    return GlobalVariables::SelectedGameType == GameType::LevelMatch;
}
void Show(const engine::Ref<engine::Object>& object, bool show) {
    if (object) object->SetActive(show);
}
// The scale drops to 0 at once, so the object stays unseen during the delay; OutBack then
// overshoots full size slightly before settling.
void PopIn(const engine::Ref<engine::Object>& object, float seconds, float delay) {
    if (!object) return;
    object->Rect().SetLocalScale(0.0f);
    engine::tween::Scale(object, 1.0f, seconds).SetEase(engine::Ease::OutBack).SetDelay(delay);
}
// There is no default branch, so a compiler with switch warnings can point out an enumerator added
// later.
const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::INTERSTITIAL_FAIL: return "INTERSTITIAL_FAIL";
        case AdEvent::INTERSTITIAL_DISMISSED: return "INTERSTITIAL_DISMISSED";
        case AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY: return "INTERSTITIAL_FAILED_TO_DISPLAY";
        case AdEvent::REWARDED_DISMISSED: return "REWARDED_DISMISSED";
        case AdEvent::REWARDED_RECEIVE_REWARD: return "REWARDED_RECEIVE_REWARD";
    }
    return "";
}
std::string StartLevel() {
    return std::to_string(GlobalVariables::unlockGoldenProgressBarAtLevel);
}
}  // namespace

void ExitConfirmationPopup::OnEnable() {
    PopupBase::OnEnable();
    // The window under the popup decides its buttons, so it is read before they are set.
    if (ScreenManager::Instance) previousScreen = ScreenManager::Instance->GetPreviousScreenScreen();
    Init();
    ElementsCheckInSequenceExist(0.25f);
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, {this, &ExitConfirmationPopup::Callback_Ad_State}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_INIT_PLAY_ON_BUTTON,
                                   {this, &ExitConfirmationPopup::Callback_Init_Play_On_Button}, 5);
}

void ExitConfirmationPopup::OnDisable() {
    // The removals must name the same object and method pairs as OnEnable.
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, {this, &ExitConfirmationPopup::Callback_Ad_State});
    QuillEventHandler::RemoveListener(EventID::EVENT_INIT_PLAY_ON_BUTTON,
                                      {this, &ExitConfirmationPopup::Callback_Init_Play_On_Button});
}

// Opened from settings, the popup offers the quit button; opened from elsewhere, it offers the pay
// button instead.
void ExitConfirmationPopup::Init() {
    if (popupPanelRectTransform) popupPanelRectTransform->Rect().SetLocalPosition({0, 0});
    bool fromSettings = previousScreen == Window::SettingPopup;
    Show(quitBtn, fromSettings);
    Show(payToContinueBtn, !fromSettings);
    if (!coinText) return;
    // Out of time is tested first and so wins whatever window lies underneath. When neither case
    // holds, the text keeps its earlier content.
    if (GlobalVariables::outOfType == OutOfType::OutOfTime)
        coinText->SetText(std::to_string(ScreenServices::PlayOnPriceOutOfTime()));
    else if (previousScreen == Window::OutOfSpaceScreen)
        coinText->SetText(std::to_string(ScreenServices::PlayOnPrice()));
}

// Moves the reminders on by one step; true means a reminder was shown and quitting should wait.
// The checked flags are not reset here, so each call continues where the last one stopped. Example
// without a fortune path: for the elements GoldenTile and Lives with no golden tiles collected,
// the first call passes over the tiles, shows lives and returns true; the second finds nothing
// left and returns false.
bool ExitConfirmationPopup::ElementsCheckInSequenceExist(float initialDelay) {
    // Comes ahead of the listed elements and, thanks to its flag, is not repeated on the next
    // call. Daily puzzles skip it.
    if (ScreenServices::GetFortunePathProgress() >= 1 && !fortunePathChecked && IsLevelGame()) {
        currentPopUpType = PopUpType::FortunePathPopUp;
        if (previousScreen == Window::OutOfSpaceScreen)
            ScreenServices::Record(
                "RecordExitConfirmPopUp",
                {"fortune_path_oos", "trigger", std::to_string(QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH)});
        ShowFortunePathPanel(true);
        fortunePathChecked = true;
        return false;
    }
    for (auto& element : confirmationElements) {
        if (element.isChecked) continue;
        if (confirmationElementImage) {
            confirmationElementImage->picture = element.elementSprt;
            PopIn(confirmationElementImage->GetObjectRef(), 0.4f, initialDelay);
        }
        if (confirmationElementText) confirmationElementText->SetText(element.elementMsg);
        // Marked before the type is looked at, so a step that is passed over below also counts as
        // done.
        element.isChecked = true;
        if (element.elementType == ElementType::GoldenTile) {
            int count = ScreenServices::CollectedGoldenTileCount();
            // Without collected tiles there is nothing to warn about, so the loop goes on to the
            // next element within the same call.
            if (count == 0) continue;
            if (previousScreen == Window::OutOfSpaceScreen)
                ScreenServices::Record("RecordExitConfirmPopUp", {"golden_tile_oos", "trigger", StartLevel()});
            currentPopUpType = PopUpType::GoldenTilePopUp;
            Show(confirmationElementValueBGImg, true);
            Show(goldenTileCrossImg, true);
            if (confirmationElementValueText) {
                confirmationElementValueText->GetObjectRef()->SetActive(true);
                confirmationElementValueText->SetText(std::to_string(count));
                PopIn(confirmationElementValueText->GetObjectRef(), 0.5f, initialDelay);
            }
            return true;
        }
        if (element.elementType == ElementType::Lives) {
            currentPopUpType = PopUpType::LivesPopUp;
            // Hides the count, its background and the cross, which an earlier golden tile step may
            // have switched on.
            if (confirmationElementValueText) confirmationElementValueText->GetObjectRef()->SetActive(false);
            Show(confirmationElementValueBGImg, false);
            Show(goldenTileCrossImg, false);
            if (confirmationElementImage) confirmationElementImage->GetObjectRef()->Rect().SetLocalRotation(0);
            return true;
        }
        return false;
    }
    return false;
}

void ExitConfirmationPopup::OnClickQuit() {
    if (decided_ || IsClosing()) return;
    if (ElementsCheckInSequenceExist(0)) return;
    Quit();
}

// Settles the defeat before leaving: the life is taken and the golden tiles are saved before the
// events fire and before an ad can open. Daily puzzles cost no life and leave the fortune path
// alone.
void ExitConfirmationPopup::Quit() {
    // One outcome per opening: however often quit is tapped, one life and one defeat.
    decided_ = true;
    ScreenServices::HideBannerAds();
    ScreenServices::MarkLevelFinished();
    if (IsLevelGame())
        if (auto lives = LivesManager::Instance()) lives->looseOneLife();
    ScreenServices::SaveGoldenTileCollected();
    RecordAnalytics("give_up_confirm");
    if (IsLevelGame()) SetFortunePathWinStreak();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_DEFEATED);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
    // Quitting from settings goes straight home, with no interstitial.
    if (previousScreen == Window::SettingPopup) {
        ScreenServices::Record("RecordQuitConfirmation", {"quit"});
        GoHome();
        return;
    }
    bool daily = GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
    // When an ad is shown, going home is left to Callback_Ad_State; otherwise the popup leaves at
    // once.
    if (ScreenServices::ShowInterstitial(daily ? AdPage::daily_defeat : AdPage::level_defeat)) {
        waitingForInterstitial_ = true;  // its end opens the main navigation window
        return;
    }
    GoHome();
}

void ExitConfirmationPopup::GoHome() {
    // Cleared before the screen changes, so a further interstitial event is ignored and cannot
    // trigger a second change.
    waitingForInterstitial_ = false;
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
}

void ExitConfirmationPopup::RecordAnalytics(const std::string& actionValue) {
    // Calls from other windows or game types are dropped silently, so callers need not check
    // first.
    if (previousScreen == Window::OutOfSpaceScreen && IsLevelGame())
        ScreenServices::Record("RecordOutOfSpace", {actionValue});
}

void ExitConfirmationPopup::SetFortunePathWinStreak() {
    if (GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH)
        ScreenServices::ResetFortunePath();
}

// Closing has two meanings. Over settings it only removes this popup and the game goes on;
// elsewhere it counts as a quit tap and moves through the remaining reminders towards defeat.
void ExitConfirmationPopup::OnCloseClick() {
    if (decided_ || IsClosing()) return;
    if (previousScreen == Window::SettingPopup) {
        ScreenServices::Record("RecordQuitConfirmation", {"close"});
        if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
        return;
    }
    if (currentPopUpType == PopUpType::GoldenTilePopUp)
        ScreenServices::Record("RecordExitConfirmPopUp", {"golden_tile_oos", "close", StartLevel()});
    OnClickQuit();
}

void ExitConfirmationPopup::ShowFortunePathPanel(bool shown) {
    Show(confirmationContent, !shown);
    if (!fortunePathPopup) return;
    // The three values change together: with alpha at 0 alone, the invisible panel would still
    // catch taps meant for the content behind it.
    fortunePathPopup->alpha = shown ? 1 : 0;
    fortunePathPopup->blocksRaycasts = shown;
    fortunePathPopup->interactable = shown;
}

void ExitConfirmationPopup::OnClickFortunePathQuit() {
    if (decided_ || IsClosing()) return;
    ShowFortunePathPanel(false);
    // The result is ignored on purpose of flow: this tap only brings up the next reminder, and
    // quitting takes a tap that reaches OnClickQuit.
    ElementsCheckInSequenceExist(0);
}

void ExitConfirmationPopup::OnClickFortunePathClose() {
    if (decided_ || IsClosing()) return;
    if (previousScreen == Window::SettingPopup) {
        ScreenServices::Record("RecordQuitConfirmation", {"close"});
        if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
        return;
    }
    ShowFortunePathPanel(false);
    // Recorded before the next step is shown, because that call may overwrite currentPopUpType.
    if (previousScreen == Window::OutOfSpaceScreen && currentPopUpType == PopUpType::FortunePathPopUp)
        ScreenServices::Record("RecordExitConfirmPopUp", {"fortune_path_oos", "close", StartLevel()});
    ElementsCheckInSequenceExist(0);
}

// Takes no coins and closes nothing itself: it raises the event for its listeners and records
// which reminder was on screen. It works only over the out-of-space window.
void ExitConfirmationPopup::OnClickPayToContinue() {
    if (decided_ || IsClosing() || previousScreen != Window::OutOfSpaceScreen) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_ON_CLICKED_FROM_EXIT_CONFIRMATION_POPUP);
    switch (currentPopUpType) {
        case PopUpType::LivesPopUp: RecordAnalytics("play_on"); break;
        case PopUpType::GoldenTilePopUp:
            ScreenServices::Record("RecordExitConfirmPopUp", {"golden_tile_oos", "play_on", StartLevel()});
            break;
        case PopUpType::FortunePathPopUp:
            ScreenServices::Record("RecordExitConfirmPopUp", {"fortune_path_oos", "play_on", StartLevel()});
            break;
    }
}

void ExitConfirmationPopup::ABTestingShopAndMiniStore() {
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(GlobalVariables::showMiniStore ? Window::MiniStore : Window::StorePopup,
                                              ScreenType::Additive);
}

void ExitConfirmationPopup::OnClickPayToContinueOutOfTime() {
    if (decided_ || IsClosing()) return;
    int price = ScreenServices::PlayOnPriceOutOfTime();
    auto resources = PlayerResourceManager::Instance;
    // A balance equal to the price is enough. When coins are short the store opens and decided_
    // stays false, so the player can come back and pay.
    if (!resources || resources->GetCoinBalance() < price) {
        ABTestingShopAndMiniStore();
        return;
    }
    // Set before the event goes out, so a second tap cannot charge twice.
    decided_ = true;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIME_ADDED);
    resources->DeductCoins(price);
    ScreenServices::UpdateCoins("play_on", -price, true);
    ScreenServices::IncrementOutOfTimeCounter();
    if (auto manager = ScreenManager::Instance) {
        // Called twice to remove two additive windows, this popup being the topmost.
        manager->CloseLastAdditiveScreen();
        manager->CloseLastAdditiveScreen();
    }
}

void ExitConfirmationPopup::InitPlayButtonForRV() {
    // The instance is tested before it is used, so with no out-of-space screen the button falls
    // back to coins. The ad icon and the coin parts always get opposite states.
    isAdAvailableToShow = ScreenServices::IsRewardedAdAvailable() && OutOfSpaceScreen::Instance &&
                          OutOfSpaceScreen::Instance->CanShowRewardedVideoAdForPlayOn();
    Show(adImage, isAdAvailableToShow);
    Show(coinsImage, !isAdAvailableToShow);
    if (coinText) coinText->GetObjectRef()->SetActive(!isAdAvailableToShow);
}

void ExitConfirmationPopup::Callback_Init_Play_On_Button(const EventSystem::Payload&) {
    InitPlayButtonForRV();
}

void ExitConfirmationPopup::Callback_Ad_State(const EventSystem::Payload& arg) {
    auto event = ScreenServices::AdEventOf(arg);
    // Payloads that carry no ad event are ignored.
    if (!event) return;
    switch (*event) {
        case AdEvent::INTERSTITIAL_FAIL:
        case AdEvent::INTERSTITIAL_DISMISSED:
        case AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY:
            // Only the interstitial that this popup's quit asked for; a background load failure is not one.
            if (!waitingForInterstitial_) return;
            QuillonUtils::LogError(std::string("Callback_Ad_State: ") + AdEventName(*event));
            GoHome();
            return;
        case AdEvent::REWARDED_RECEIVE_REWARD:
            // Only noted here; the popup acts when the ad is dismissed. A dismissal without a
            // reward keeps it open and refreshes the button, since an ad may no longer be
            // available.
            if (!decided_) isRewardReceived = true;
            return;
        case AdEvent::REWARDED_DISMISSED:
            if (decided_ || IsClosing()) return;
            if (isRewardReceived) {
                decided_ = true;
                if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
            } else {
                InitPlayButtonForRV();
            }
            return;
    }
}

}  // namespace Quillon
