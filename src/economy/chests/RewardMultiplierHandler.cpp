/*
 * Runs the button that multiplies the win reward for watching a video, and builds its widget. A
 * saved flag says whether the button is available: if so it can be tapped, otherwise a countdown
 * covers it until the timer's end event sets the flag again. A tap only starts the video; the
 * coins are granted later from the ad events, which also clear the flag and restart the countdown.
 * Awake prepares the flag and the timer before Start reads them to set up the button.
 */
#include "economy/chests/RewardMultiplierHandler.h"

#include <fmt/format.h>

#include "economy/chests/ChestServices.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/kit/Kit.h"
#include "framework/pool/PoolHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "services/ads/AdEventData.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

constexpr float kNoAdsRise = 500;
constexpr float kNoAdsSeconds = 1;

// The cast drops any fraction of a second.
int DurationSeconds() {
    return static_cast<int>(GlobalVariables::GetRVRewardMultiplierData().duration);
}

}  // namespace

// Coins on top of the normal win reward, which counts as the first share: a multiplier of 3 gives
// twice the win count, and a multiplier of 1 gives nothing.
std::int32_t RewardMultiplierHandler::ExtraCoins(std::int32_t rewardMultiplier) {
    return QuillonConfig::WIN_REWARD_COIN_COUNT * (rewardMultiplier - 1);
}

void RewardMultiplierHandler::Awake() {
    auto pools = PoolHandler::pInstance;
    // Five notes are pooled under the handler's parent, so they are siblings of the widget and not
    // covered by its blocker. The name check keeps a second handler from creating the same pool
    // again.
    if (pools && noAdsAvailableTxt && !pools->PoolExists(POOL_NAME))
        pools->CreatePool(POOL_NAME, 5, noAdsAvailableTxt, GetObject().Parent(), false);
    FirstTimeStep();
}

// On exactly the level where the feature begins, the button is made available without a wait. The
// timer is only initialised here, not started.
void RewardMultiplierHandler::FirstTimeStep() {
    auto data = GlobalVariables::GetRVRewardMultiplierData();
    if (GlobalVariables::CurrentSelectedLevelIndex != data.minimumLevelForRewardMultiplier) return;
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_reward_multiplier_available, true);
    if (timerHandler) timerHandler->InitTimer(DurationSeconds(), rewardMultiplierTimerText, kTimerKey);
}

void RewardMultiplierHandler::Start() {
    SetUpButton();
}

void RewardMultiplierHandler::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_ENDED, {this, &RewardMultiplierHandler::OnTimerEnded}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, {this, &RewardMultiplierHandler::OnAdState}, 5);
}

// Each listener is removed with the same object and method pair that OnEnable added.
void RewardMultiplierHandler::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_ENDED, {this, &RewardMultiplierHandler::OnTimerEnded});
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, {this, &RewardMultiplierHandler::OnAdState});
    if (auto pools = PoolHandler::pInstance) pools->DestroyPool(POOL_NAME);
}

// Asks afresh each time and also keeps the answer in isConnectedToInternet.
bool RewardMultiplierHandler::CheckForInternetConnection() {
    isConnectedToInternet = ChestServices::IsOnline();
    return isConnectedToInternet;
}

void RewardMultiplierHandler::ActivateTimerHandler() {
    if (timerHandler) timerHandler->GetObject().SetActive(true);
}

void RewardMultiplierHandler::DeActivateTimerHandler() {
    if (timerHandler) timerHandler->GetObject().SetActive(false);
}

// The label is handed over first, so the countdown has somewhere to write from its first tick.
void RewardMultiplierHandler::StartTimer() {
    if (!timerHandler) return;
    timerHandler->ChangeTimerText(rewardMultiplierTimerText);
    timerHandler->StartTimer();
}

void RewardMultiplierHandler::SetUpButton() {
    bool online = CheckForInternetConnection();
    // A player with no saved flag counts as not available and sees the countdown.
    if (PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_reward_multiplier_available, false)) {
        DeActivateTimerHandler();
        UnlockButton(online);
    } else {
        // The blocker carries the countdown, so it shows before the timer starts ticking.
        if (blocker) blocker->SetActive(true);
        ActivateTimerHandler();
        StartTimer();
        if (rewardMultiplierButton) rewardMultiplierButton->SetInteractable(false);
    }
    if (rewardMultiplierTxt)
        rewardMultiplierTxt->SetText(fmt::format("X{}", GlobalVariables::GetRVRewardMultiplierData().rewardMultiplier));
}

// Exactly one of the two icons shows: play when online, the clock when offline. The button stays
// tappable offline, so a tap can still bring up the note.
void RewardMultiplierHandler::UnlockButton(bool online) {
    if (blocker) blocker->SetActive(false);
    if (rewardMultiplierButton) rewardMultiplierButton->SetInteractable(true);
    if (watchAd) watchAd->SetActive(online);
    if (waitingForNetwork) waitingForNetwork->SetActive(!online);
}

void RewardMultiplierHandler::OnClickRewardMultiplierBtn() {
    auto analytics = AllAnalyticsManager::instance;
    // The video is requested only when online, because the second test is skipped if the first
    // fails. Success grants nothing here; the coins come through OnAdState.
    if (CheckForInternetConnection() && ChestServices::ShowRewardedAd(AdPlayedPage::tripple_reward)) {
        if (analytics) analytics->RecordTripleRewardButtonClick(true);
        return;
    }
    if (analytics) analytics->RecordTripleRewardButtonClick(false);
    // The connection is checked again so that the icon matches the state after the failed attempt.
    UnlockButton(CheckForInternetConnection());
    FloatNoAdsText();
}

// Shows a pooled note that rises and fades over one second. Without a pool or a note template the
// tap simply has no note.
void RewardMultiplierHandler::FloatNoAdsText() {
    auto pools = PoolHandler::pInstance;
    if (!pools || !noAdsAvailableTxt) return;
    auto text = pools->SpawnElementFromPool(POOL_NAME, "NoAdsAvailableText", false);
    if (!text) return;
    text->SetActive(true);
    text->SetAsLastSibling();
    auto& rect = text->Rect();
    // Remembered before the tween moves the note, so that it can be put back afterwards.
    engine::Vec2 home = rect.AnchoredPosition();
    auto group = text->Get<engine::ui::CanvasGroup>();
    if (!group) group = text->Add<engine::ui::CanvasGroup>();
    group->alpha = 1;
    engine::tween::AnchorPosY(text, kNoAdsRise, kNoAdsSeconds);
    // The note may be destroyed while it fades, so the callback checks it first. Restoring the
    // alpha and the position matters because the pool can hand out the same note again.
    engine::ui::Fade(group, 0, kNoAdsSeconds).OnComplete([text, group, home] {
        if (!text) return;
        text->SetActive(false);
        if (group) group->alpha = 1;
        text->Rect().SetAnchoredPosition(home);
    });
}

// The event is shared by all timers and carries the timer's key, as a std::string or as a C
// string. Casting through a pointer yields null for another type instead of throwing.
void RewardMultiplierHandler::OnTimerEnded(const EventSystem::Payload& arg) {
    std::string key;
    if (const auto* text = std::any_cast<std::string>(&arg))
        key = *text;
    else if (const auto* chars = std::any_cast<const char*>(&arg))
        key = *chars;
    // Another timer's end must not unlock this button.
    if (key != kTimerKey) return;
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_reward_multiplier_available, true);
    DeActivateTimerHandler();
    UnlockButton(CheckForInternetConnection());
    AllAnalyticsManager::CacheTripleRewardTimerResetLevel();
}

// Payment takes two events. Receiving the reward only sets rewardReceived; dismissing the video
// then pays, so the coins arrive when the player is back on the screen. A video dismissed without
// the reward event changes nothing.
void RewardMultiplierHandler::OnAdState(const EventSystem::Payload& arg) {
    const auto* data = std::any_cast<AdEventData>(&arg);
    if (!data) return;
    if (data->adEvent == AdEvent::REWARDED_RECEIVE_REWARD) {
        rewardReceived = true;
        return;
    }
    if (data->adEvent != AdEvent::REWARDED_DISMISSED || !rewardReceived) return;
    if (blocker) blocker->SetActive(true);
    if (rewardMultiplierButton) rewardMultiplierButton->SetInteractable(false);
    // Reset before the grant, so another dismissal without a new reward pays nothing.
    rewardReceived = false;
    // Saved before the coins are announced, so a widget set up from now on shows the countdown.
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_reward_multiplier_available, false);
    ActivateTimerHandler();
    if (timerHandler) timerHandler->InitTimerAndStart(DurationSeconds(), rewardMultiplierTimerText, kTimerKey);
    if (watchAd) watchAd->SetActive(false);
    if (waitingForNetwork) waitingForNetwork->SetActive(false);
    // The payload is the std::int32_t from ExtraCoins, and listeners have to read it as that same
    // type. With a multiplier of 3 it is twice the win count, not three times.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED,
                                    ExtraCoins(GlobalVariables::GetRVRewardMultiplierData().rewardMultiplier));
    int used = PlayerPrefWrapper::GetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, 0) + 1;
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, used);
    QuillonUtils::Log(fmt::format("== RV count: {0}", used));
}

}  // namespace Quillon

namespace Quillon {

// Builds the button, the blocker with its countdown and the note template. The construction object
// has to live until the function returns, since the references are filled in along the way.
engine::Ref<RewardMultiplierHandler> RewardMultiplierWidget(engine::Ref<engine::Object> parent, engine::Vec2 at) {
    // Every reference is in place before the handler wakes.
    engine::Construction construction;
    auto root = kit::Place(parent, "RewardMultiplier", at, {520, 190});
    auto handler = root->Add<RewardMultiplierHandler>();
    auto button =
        kit::Button(root, {.name = "Button",
                           .label = "",
                           .tone = kit::Tone::Reward,
                           .size = {520, 190},
                           .onClick = kit::Call(handler, &RewardMultiplierHandler::OnClickRewardMultiplierBtn)});
    handler->rewardMultiplierButton = button;
    auto face = button->GetObjectRef();
    kit::Picture(face, {.name = "Coins", .picture = kit::art::Icon("coins"), .at = {-170, 8}, .size = {120, 120}});
    handler->rewardMultiplierTxt =
        kit::Heading(face, {.text = "X3", .at = {-10, 8}, .size = {200, 100}, .fontSize = 72, .name = "Multiplier"});

    auto watch = kit::Place(face, "WatchAd", {165, 8}, {130, 130});
    kit::Picture(watch, {.name = "Icon", .picture = kit::art::Icon("play"), .size = {110, 110}});
    handler->watchAd = watch;
    // Placed on the same spot as the play icon, because only one of the two is active at a time.
    auto offline = kit::Place(face, "WaitingForNetwork", {165, 8}, {130, 130});
    kit::Picture(offline, {.name = "Icon", .picture = kit::art::Icon("clock"), .size = {100, 100}});
    offline->SetActive(false);
    handler->waitingForNetwork = offline;

    // Over the button while it cools down: a dim plate with the countdown.
    auto blocker = kit::Fill(root, "Blocker");
    auto dim = blocker->Add<engine::ui::Image>();
    dim->picture = kit::art::ButtonPlate(kit::Tone::Reward);
    dim->color = kit::Rgb(0x6b4a2e, 0.85f);
    dim->type = engine::ui::Image::Type::Sliced;
    // The sliced borders keep the plate's corners in shape while its middle stretches over the
    // button.
    dim->borders = {60, 64, 60, 56};
    blocker->SetActive(false);
    handler->blocker = blocker;

    // The timer is a child of the blocker, so it is active only while the blocker is. That is why
    // SetUpButton shows the blocker before it starts the countdown.
    auto timer = kit::Place(blocker, "Timer", {0, 8}, {480, 150});
    kit::Picture(timer, {.name = "Clock", .picture = kit::art::Icon("clock"), .at = {-170, 0}, .size = {100, 100}});
    // The countdown writes only over a label that holds a text, so it starts with one.
    handler->rewardMultiplierTimerText =
        kit::Heading(timer, {.text = "00:00", .at = {50, 0}, .size = {340, 100}, .fontSize = 56, .name = "Text"});
    handler->timerHandler = timer->Add<InitializableTimerHandler>();
    handler->timerHandler->timerType = TimerType::RewardMultiplier;
    // The timer and the handler share one label; the handler passes it again whenever it
    // initialises or starts the timer.
    handler->timerHandler->timerText = handler->rewardMultiplierTimerText;

    // A function serves as the pool's template and builds a note under the given parent. The
    // canvas group is added here, so FloatNoAdsText finds one ready to fade.
    handler->noAdsAvailableTxt = [](engine::Ref<engine::Object> under) {
        auto note = kit::Place(under, "NoAdsAvailableText", {0, 0}, {760, 120});
        note->Add<engine::ui::CanvasGroup>();
        kit::Tooltip(note,
                     {.name = "Bubble", .text = "No video right now. Try again soon!", .width = 760, .height = 150});
        return note;
    };
    return handler;
}

}  // namespace Quillon
