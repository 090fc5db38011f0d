/*
 * Runs one opening of the continue screen. SetOutOfType stores the reason in
 * GlobalVariables::outOfType, and the button setup and click handlers branch on that stored value,
 * so it has to be set before them. A coin continue is settled inside the click, while a video only
 * sets videoPending_ and is settled later by the ad events in Callback_On_Ad_State_Changed. A
 * continue or a daily give-up sets decided_, which nothing here clears again, and the handlers
 * return early once it is set. A level give-up opens the confirmation popup and leaves the choice
 * open.
 */
#include "board/screens/OutOfSpaceScreen.h"

#include "board/screens/ScreenRules.h"
#include "board/screens/ScreenServices.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;
using ScreenServices::AdEvent;
using ScreenServices::AdPage;

namespace {
bool IsDaily() {
    return GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
}
// Without a resource manager the balance counts as 0, so a positive price leads to the store and
// not to a null access.
int CoinBalance() {
    return PlayerResourceManager::Instance ? PlayerResourceManager::Instance->GetCoinBalance() : 0;
}
void Show(const engine::Ref<engine::Object>& object, bool show) {
    if (object) object->SetActive(show);
}
// Takes components and switches the object that carries them. A plain object reference still picks
// the overload above, because a non-template match wins over a template.
template <class T>
void Show(const engine::Ref<T>& component, bool show) {
    if (component) component->GetObjectRef()->SetActive(show);
}
void Grey(const engine::Ref<engine::Object>& object, bool grey) {
    if (!object) return;
    if (auto image = object->Get<engine::ui::Image>()) image->greyscale = grey;
}
}  // namespace

void OutOfSpaceScreen::Awake() {
    Instance = this;
}

// Clears the shared reference only if it still names this screen, so a newer one that has already
// run Awake stays registered.
void OutOfSpaceScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void OutOfSpaceScreen::OnEnable() {
    AnimateOutOfTimePanel();
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, {this, &OutOfSpaceScreen::Callback_On_Ad_State_Changed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_PLAY_ON_CLICKED_FROM_EXIT_CONFIRMATION_POPUP,
                                   {this, &OutOfSpaceScreen::Callback_On_Play_On_Clicked_From_Exit_Confirmation_Popup},
                                   5);
}

// Each listener is removed with the same object and method pair that OnEnable added, so the two
// lists have to be changed together.
void OutOfSpaceScreen::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, {this, &OutOfSpaceScreen::Callback_On_Ad_State_Changed});
    QuillEventHandler::RemoveListener(
        EventID::EVENT_PLAY_ON_CLICKED_FROM_EXIT_CONFIRMATION_POPUP,
        {this, &OutOfSpaceScreen::Callback_On_Play_On_Clicked_From_Exit_Confirmation_Popup});
}

// The banner moves in and fades up over 0.5 s and rests until 1.5 s. It then returns and fades out
// while the popup grows in, both over 0.4 s, so the whole intro ends at 1.9 s. Until then
// holdToSeePanel takes no touches.
void OutOfSpaceScreen::AnimateOutOfTimePanel() {
    if (holdToSeePanel) holdToSeePanel->raycastTarget = false;
    if (popupPanel) popupPanel->Rect().SetLocalScale(0.0f);
    if (popupPanelCanvasGroup) popupPanelCanvasGroup->alpha = 0;
    if (!bannerPanel) return;
    // Read before the move below starts, because this is the position the banner returns to at 1.5
    // s.
    engine::Vec2 home = bannerPanel->Rect().LocalPosition();
    if (bannerPanelToPos) engine::tween::Move(bannerPanel, bannerPanelToPos->Rect().WorldPosition(), 0.5f);
    if (bannerCanvasGroup) engine::ui::Fade(bannerCanvasGroup, 1, 0.5f);
    auto sequence = engine::Tween::Sequence(GetObjectRef());
    sequence.Insert(1.5f, engine::tween::LocalMove(bannerPanel, home, 0.4f).SetEase(engine::Ease::InBack));
    if (bannerCanvasGroup) sequence.Insert(1.5f, engine::ui::Fade(bannerCanvasGroup, 0, 0.4f));
    if (popupPanel) sequence.Insert(1.5f, engine::tween::Scale(popupPanel, 1.0f, 0.4f).SetEase(engine::Ease::OutBack));
    if (popupPanelCanvasGroup)
        sequence.Insert(1.5f, engine::ui::Fade(popupPanelCanvasGroup, 1, 0.4f).SetEase(engine::Ease::OutBack));
    // The callback holds its own copy of the reference and not `this`, so it reads no member of
    // the screen when the sequence completes.
    auto hold = holdToSeePanel;
    sequence.OnComplete([hold] {
        if (hold) hold->raycastTarget = true;
    });
}

void OutOfSpaceScreen::SetOutOfType(OutOfType outOfType) {
    GlobalVariables::UpdateOutOfType(outOfType);
    bool time = outOfType == OutOfType::OutOfTime;
    if (bannerText) bannerText->SetText(time ? "Out of Time!" : "Out of Space!");
    if (popupHeadingText) popupHeadingText->SetText(time ? "Oops, Out of Time" : "Oops, Out of Space!");
    // The labels are a snapshot of the price at this call; OnPlayOnClickedFromOutOfSpace asks for
    // the price again when the button is tapped.
    int price = ScreenServices::PlayOnPrice();
    if (coinText_DailyPuzzle)
        coinText_DailyPuzzle->SetText(std::to_string(time ? QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST : price));
    if (coinText_PlayOnCoins) coinText_PlayOnCoins->SetText(std::to_string(price));
}

// Starts the video count again when the stored date text differs from today's. It has to run
// before CanShowRewardedVideoAdForPlayOn, which reads the count as stored; InitPlayOnButton keeps
// that order.
void OutOfSpaceScreen::CheckToResetRewardedAdsCountForOoutOfSpace() {
    std::string today = ScreenRules::TodayText();
    if (today == PlayerPrefWrapper::GetPlayerPrefsString(Key::out_of_space_rv_ads_reset_date, "")) return;
    PlayerPrefWrapper::SetPlayerPrefsAsString(Key::out_of_space_rv_ads_reset_date, today);
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, 0);
}

// Answers only whether the player's limits permit another video. Whether one is loaded is a
// separate question, and InitPlayOnButton needs both to be true before it leaves the ad button
// alone.
bool OutOfSpaceScreen::CanShowRewardedVideoAdForPlayOn() const {
    return ScreenRules::VideoContinueAllowed(
        GlobalVariables::SelectedGameType, ScreenServices::Segment(), GlobalVariables::HighestUnlockedLevel,
        PlayerPrefWrapper::GetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, 0), GlobalVariables::userCountry);
}

void OutOfSpaceScreen::InitPlayOnButton() {
    CheckToResetRewardedAdsCountForOoutOfSpace();
    // Kept in a member because OnClickPayToContinue chooses between video and coins by this value,
    // so a tap does what the button showed even if availability has changed since.
    isAdAvailableToShow = ScreenServices::IsRewardedAdAvailable();
    switch (GlobalVariables::outOfType) {
        case OutOfType::OutOfTime:
            SetupPlayOnButtonGraphics_DailyPuzzle();
            // The active check relies on the graphics setup just above, which has already shown or
            // hidden this label.
            if (coinText_DailyPuzzle && coinText_DailyPuzzle->GetObjectRef()->ActiveSelf() && !isAdAvailableToShow)
                coinText_DailyPuzzle->SetText(std::to_string(QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST));
            return;
        case OutOfType::OutOfSpace:
            if (IsDaily()) SetupPlayOnCoinsButtonFor_DailyPuzzle();
            if (!CanShowRewardedVideoAdForPlayOn() || !isAdAvailableToShow) SetPlayOnAdsButtonInteractable(false);
            return;
    }
    QuillonUtils::LogError("Invalid OutOfType OutOfSpace/OutOfTime");
}

// One button serves both offers: the video sprite is shown when an ad is ready, otherwise the coin
// image and price. The two sets are switched by opposite conditions, so they don't appear
// together.
void OutOfSpaceScreen::SetupPlayOnButtonGraphics_DailyPuzzle() {
    Show(playOnButton_DailyPuzzle, true);
    Show(playOnButton, false);
    Show(playOnAdsButton, false);
    Show(videoAdSprite_DailyPuzzle, isAdAvailableToShow);
    Show(coinsImage, !isAdAvailableToShow);
    Show(coinText_DailyPuzzle, !isAdAvailableToShow);
}

void OutOfSpaceScreen::SetupPlayOnCoinsButtonFor_DailyPuzzle() {
    Show(playOnButton_DailyPuzzle, true);
    Show(playOnButton, false);
    Show(playOnAdsButton, false);
    Show(videoAdSprite_DailyPuzzle, false);
    Show(coinsImage, true);
    Show(coinText_DailyPuzzle, true);
}

// Brings back the layout with separate coin and ad buttons. The flag doesn't hide the ad button;
// it only decides whether it reacts and whether it is drawn grey.
void OutOfSpaceScreen::SetPlayOnAdsButtonInteractable(bool flag) {
    Show(playOnButton_DailyPuzzle, false);
    Show(playOnButton, true);
    Show(playOnAdsButton, true);
    if (playOnAdsButton) {
        playOnAdsButton->SetInteractable(flag);
        Grey(playOnAdsButton->GetObjectRef(), !flag);
    }
    Grey(videoAdSprite, !flag);
}

void OutOfSpaceScreen::OnClickPayToContinue() {
    if (decided_) return;
    switch (GlobalVariables::outOfType) {
        case OutOfType::OutOfTime:
            // Recorded before the outcome is known, so a tap that ends in the store or in no video
            // is recorded as well. The second value tells whether the button offered a video.
            ScreenServices::Record("RecordDailyPuzzleOutOfPostTrigger",
                                   {"play_on", isAdAvailableToShow ? "true" : "false"});
            if (isAdAvailableToShow) {
                // The pending check comes first, so a second tap doesn't request another video.
                // The flag is set only when the ad was accepted for showing, which leaves a failed
                // attempt free to be repeated.
                if (!videoPending_ && ScreenServices::ShowRewardedAd(AdPage::daily_play_on)) videoPending_ = true;
            } else {
                OnClickPlayOnWhenAdIsNotAvailable();
            }
            return;
        case OutOfType::OutOfSpace:
            if (IsDaily())
                ScreenServices::Record("RecordDailyPuzzleOutOfPostTrigger", {"play_on", "false"});
            else
                ScreenServices::Record("RecordOutOfSpace", {"play_on"});
            OnPlayOnClickedFromOutOfSpace();
            return;
    }
    QuillonUtils::LogError("Invalid GameType OutOfSpace/OutOfTime");
}

// The store opens on top of this screen and decided_ stays false, so the player can still continue
// after buying coins or closing the store.
void OutOfSpaceScreen::ABTestingShopAndMiniStore() {
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(GlobalVariables::showMiniStore ? Window::MiniStore : Window::StorePopup,
                                              ScreenType::Additive);
}

void OutOfSpaceScreen::OnPlayOnClickedFromOutOfSpace() {
    if (decided_) return;
    // A balance equal to the price is enough: at a price of 60, 60 coins go on to pay and 59 open
    // the store.
    if (CoinBalance() < ScreenServices::PlayOnPrice()) {
        ABTestingShopAndMiniStore();
        return;
    }
    ApplySuperUndoWhenPlayOnIsUsedWithCoins(true);
}

void OutOfSpaceScreen::ApplySuperUndoWhenPlayOnIsUsedWithCoins(bool isClickedFromOutOfSpace) {
    if (decided_) return;
    // A refused continue charges nothing: the screen stays, at the same price.
    if (!ScreenServices::ReturnThreeForCoins(isClickedFromOutOfSpace)) return;
    // Set only after the continue was accepted, and before any window closes, so further taps
    // during the closing do nothing.
    decided_ = true;
    // The confirmation popup may lie above this screen. It has to go first, because the next call
    // closes whichever additive window is last.
    CheckForExitConfirmationPopup();
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
    // Only the coin path raises this counter; a continue by video leaves it unchanged.
    ScreenServices::IncrementPlayOnCounter();
}

// The free counterpart of the coin continue, reached once a rewarded video has been dismissed. If
// the continue is refused, the buttons are set up afresh and the video is not added to today's
// count.
void OutOfSpaceScreen::ApplySuperUndoWhenPlayOnIsUsedWithAds() {
    if (decided_) return;
    if (!ScreenServices::FreePlayOn()) {
        InitPlayOnButton();
        return;
    }
    decided_ = true;
    CheckForExitConfirmationPopup();
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
    // This is the count that CanShowRewardedVideoAdForPlayOn compares with the player's limit and
    // that a new day sets back to 0.
    int watched = PlayerPrefWrapper::GetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, 0) + 1;
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, watched);
    QuillonUtils::Log("AdsWatechedCount: " + std::to_string(watched));
}

// Callers close one more additive window right after this. Closing the popup when it is absent or
// already leaving would therefore take away a window too many.
void OutOfSpaceScreen::CheckForExitConfirmationPopup() {
    auto manager = ScreenManager::Instance;
    if (!manager) return;
    if (manager->GetCurrentScreen() == Window::ExitConfirmationPopup ||
        manager->GetPreviousScreenScreen() == Window::ExitConfirmationPopup) {
        // Only while it is still open: a popup already closing is not closed twice.
        auto popup = manager->GetScreenObject(Window::ExitConfirmationPopup);
        auto window = popup ? popup->Get<WindowBase>() : engine::Ref<WindowBase>();
        if (window && !window->IsClosing()) manager->CloseLastAdditiveScreen();
    }
}

// The video limit is applied earlier, when InitPlayOnButton disables the ad button; this handler
// only prevents a second request or one after the decision.
void OutOfSpaceScreen::OnClickAdsToContinueFromOutOfSpace() {
    if (decided_ || videoPending_) return;
    if (ScreenServices::ShowRewardedAd(IsDaily() ? AdPage::daily_play_on : AdPage::level_play_on)) videoPending_ = true;
}

// Sells extra time at a fixed cost, unlike the out-of-space continue, whose price comes from
// ScreenServices::PlayOnPrice. The coins are taken before the time is granted, and the spend is
// reported as a negative amount.
void OutOfSpaceScreen::OnClickPlayOnWhenAdIsNotAvailable() {
    if (decided_) return;
    if (CoinBalance() < QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST) {
        ABTestingShopAndMiniStore();
        return;
    }
    if (PlayerResourceManager::Instance)
        PlayerResourceManager::Instance->DeductCoins(QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST);
    ScreenServices::UpdateCoins("daily_puzzle_play_on_oot", -QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST, true);
    OnPlayerGetExtraTime();
}

void OutOfSpaceScreen::OnPlayerGetExtraTime() {
    if (decided_) return;
    // Set before the event goes out, so a listener that leads back into this screen finds the
    // decision already made.
    decided_ = true;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIME_ADDED);
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
}

// Settles a video in two steps. The reward event only raises isRewardReceived, and the continue
// itself waits for the dismissal, so the level doesn't resume while the ad is still on screen.
void OutOfSpaceScreen::Callback_On_Ad_State_Changed(const EventSystem::Payload& arg) {
    // Only the videos this screen asked for count.
    if (!videoPending_ || decided_) return;
    auto event = ScreenServices::AdEventOf(arg);
    if (!event) return;
    if (*event == AdEvent::REWARDED_RECEIVE_REWARD) {
        isRewardReceived = true;
        return;
    }
    if (*event != AdEvent::REWARDED_DISMISSED) return;
    // Cleared for both outcomes, so a player who closed the video without a reward can ask for
    // another one.
    videoPending_ = false;
    if (!isRewardReceived) {
        InitPlayOnButton();
        return;
    }
    if (GlobalVariables::outOfType == OutOfType::OutOfTime) {
        // OnClickGiveUpBtn reads this flag and then skips the interstitial that otherwise follows
        // a daily defeat.
        GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime = true;
        OnPlayerGetExtraTime();
    } else {
        ApplySuperUndoWhenPlayOnIsUsedWithAds();
    }
}

// Tries a video first and falls back to coins only when none can be offered. Here
// isAdAvailableToShow also includes the player's limits, which InitPlayOnButton checks separately.
// If the ad doesn't start, no coins are taken.
void OutOfSpaceScreen::Callback_On_Play_On_Clicked_From_Exit_Confirmation_Popup(const EventSystem::Payload&) {
    if (decided_ || videoPending_) return;
    isAdAvailableToShow = ScreenServices::IsRewardedAdAvailable() && CanShowRewardedVideoAdForPlayOn();
    if (isAdAvailableToShow) {
        if (ScreenServices::ShowRewardedAd(AdPage::level_play_on)) videoPending_ = true;
        return;
    }
    OnPlayOnClickedFromOutOfSpace();
}

void OutOfSpaceScreen::OnClickGiveUpBtn() {
    if (decided_) return;
    if (playOnButton) playOnButton->SetInteractable(false);
    // Giving up a level is not final yet: decided_ stays false so that the popup can still lead
    // back to a continue. The callback passed along asks for the play-on button to be set up
    // again.
    if (!IsDaily()) {
        ScreenServices::Record("RecordOutOfSpace", {"give_up"});
        if (ScreenManager::Instance)
            ScreenManager::Instance->ChangeScreen(Window::ExitConfirmationPopup, ScreenType::Additive, false, [] {
                QuillEventHandler::TriggerEvent(EventID::EVENT_INIT_PLAY_ON_BUTTON);
            });
        return;
    }
    // The daily puzzle has no confirmation step, so the decision is fixed before the defeat and
    // completion events go out, in that order.
    decided_ = true;
    ScreenServices::HideBannerAds();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_DEFEATED);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
    ScreenServices::Record("RecordDailyPuzzleOutOfPostTrigger", {"give_up", "false"});
    if (!GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime)
        ScreenServices::ShowInterstitial(AdPage::daily_defeat);
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
}

// The two cases differ in cost. Out of time, the extra time is granted without taking coins here;
// out of space, the usual price is charged, and a refusal still leaves the screen open.
void OutOfSpaceScreen::OnPurchaseSuccessFromMiniStore() {
    if (decided_) return;
    if (GlobalVariables::outOfType == OutOfType::OutOfTime) {
        OnPlayerGetExtraTime();
        return;
    }
    // The ordinary coin continue, now that the coins are there.
    ApplySuperUndoWhenPlayOnIsUsedWithCoins(true);
}

}  // namespace Quillon
