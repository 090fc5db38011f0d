/*
 * Shows the timed event in the window that the template builds. Awake copies the current art set,
 * and enabling the popup calls InitPopup, which lays everything out for the manager's state. A
 * state change hides the variable parts and runs InitPopup again; a claim hides them too but goes
 * on to the opened-box look. One repeating tick updates the countdown, and two tweens, one for the
 * sway and one for the opening, scale the gift box.
 */
#include "features/timed_event/TimedEventPopup.h"

#include <fmt/format.h>

#include "engine/tween/TransformTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes component references and switches the object that holds the component. A plain object
// reference still goes to the overload above, which wins over a template on an equal match.
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

// Tint of the claim button while there is nothing to claim; the completed case sets white again.
constexpr engine::Color kDimmedButton{0.3f, 0.3f, 0.3f, 1};

}  // namespace

// Maps wins onto the slider's range, which the template sets to 0 to 4. With 25 wins needed, 10
// wins give 10 / 25 * 4 = 1.6. The casts matter: an integer division would yield 0 until the last
// win.
float TimedEventPopup::ProgressValue(int levels) {
    const int needed = QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT;
    return static_cast<float>(levels) / static_cast<float>(needed) * 4.0f;
}

void TimedEventPopup::Awake() {
    auto manager = TimedEventManager::instance;
    if (!manager) return;
    if (timedEventData.eventPopUpData.empty()) timedEventData = manager->pTimedEventData();
    // Copied by value, so the popup's texts and pictures do not depend on the manager's tables
    // afterwards.
    if (const auto* art = manager->CurrentArt()) currentEventPopupData = *art;
    // Every state shows the closed box until it opens.
    if (giftboxImage) giftboxImage->picture = TimedEventManager::ArtAddress(currentEventPopupData.giftboxImage);
}

void TimedEventPopup::OnEnable() {
    PopupBase::OnEnable();
    // Reads the state afresh, so a change that came while the popup was disabled, and so not
    // listening, is still picked up.
    InitPopup();
    QuillEventHandler::AddListener(EventID::EVENT_TIMED_EVENT_STATE_CHANGED, {this, &TimedEventPopup::OnStateChanged},
                                   5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED,
                                   {this, &TimedEventPopup::OnRewardsClaimed}, 5);
}

void TimedEventPopup::OnDisable() {
    PopupBase::OnDisable();
    QuillEventHandler::RemoveListener(EventID::EVENT_TIMED_EVENT_STATE_CHANGED,
                                      {this, &TimedEventPopup::OnStateChanged});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED,
                                      {this, &TimedEventPopup::OnRewardsClaimed});
    StopTicking();
}

void TimedEventPopup::OnStateChanged(const EventSystem::Payload&) {
    // InitPopup mostly turns things on, so the old state's parts must go first. Going from
    // EventNotActive to EventActive would otherwise leave the overlay and the lock over the art.
    DisableEverything();
    InitPopup();
}

void TimedEventPopup::OnRewardsClaimed(const EventSystem::Payload&) {
    DisableEverything();
    PopUpAfterEventRewardsManually();
}

void TimedEventPopup::SetDescription(const std::string& text) {
    if (eventDescriptionText) eventDescriptionText->SetText(text);
}

void TimedEventPopup::InitPopup() {
    const auto& art = currentEventPopupData;
    if (title) title->SetText(art.title);
    if (timedEventBg) timedEventBg->picture = TimedEventManager::ArtAddress(art.timedEventBg);
    if (timedEventHeader && !art.popUpHeader.empty()) {
        timedEventHeader->picture = TimedEventManager::ArtAddress(art.popUpHeader);
        timedEventHeader->GetObject().SetActive(true);
    }
    // A default that EventActive and Locked replace; EventNotActive and NotAvailable keep it.
    SetDescription(art.eventNotActiveDesctiption);
    auto manager = TimedEventManager::instance;
    currentEventState = manager ? manager->State() : TimedEventState::NotAvailable;
    ToggleAssetsBasedOnType();

    switch (currentEventState) {
        case TimedEventState::EventActive: {
            Show(claimBtn, true);
            Show(understoodBtn, false);
            if (StartsOrEndsInTxt) StartsOrEndsInTxt->SetText("Ends In: ");
            Show(liveEventPanel, true);
            StartTicking();
            Show(timedEventTimerPanel, true);
            Show(progressbar, true);
            CheckForProgression();
            const bool completed = TimedEventManager::IsCompleted();
            const bool claimed = TimedEventManager::IsClaimed();
            // A rebuild after a change of state comes after DisableEverything, which hid the box.
            if (!(completed && claimed)) Show(giftboxImage, true);
            if (completed && !claimed) {
                if (claimBtn) {
                    claimBtn->SetInteractable(true);
                    if (claimBtn->targetGraphic) claimBtn->targetGraphic->color = engine::Color::White();
                }
                SetDescription(art.eventCompletedAndNotClaimedDesctiption);
                // The template's sway loops without end, so a rebuild has to stop the running
                // tween before it starts another.
                giftTween_.Kill();
                if (sliderGiftBoxAnimator) giftTween_ = sliderGiftBoxAnimator();
            } else if (completed && claimed) {
                // Takes back the timer, live and progress panels shown a few lines up, before the
                // opened box is laid out.
                DisableEverything();
                PopUpAfterEventRewardsManually();
            } else {
                if (giftboxImage) giftboxImage->picture = TimedEventManager::ArtAddress(art.giftboxImage);
                if (claimBtn) {
                    claimBtn->SetInteractable(false);
                    if (claimBtn->targetGraphic) claimBtn->targetGraphic->color = kDimmedButton;
                }
                SetDescription(art.activeEventDesctiption);
            }
            break;
        }
        case TimedEventState::EventNotActive:
            Show(overlayImage, true);
            if (overlayImage) overlayImage->SetAlpha(kOverlayAlphaNotActive);
            if (giftboxImage) giftboxImage->picture = TimedEventManager::ArtAddress(art.giftboxImage);
            Show(giftboxImage, true);
            Show(lockImage, true);
            Show(timedEventTimerPanel, true);
            if (StartsOrEndsInTxt) StartsOrEndsInTxt->SetText("Starts In: ");
            Show(liveEventPanel, false);
            StartTicking();
            break;
        // The timer panel is hidden below the level gate, so no tick is started here.
        case TimedEventState::Locked:
            Show(overlayImage, true);
            if (overlayImage) overlayImage->SetAlpha(kOverlayAlphaLocked);
            Show(lockImage, true);
            Show(timedEventTimerPanel, false);
            Show(liveEventPanel, false);
            SetDescription(art.eligibilityDesctiption);
            break;
        default: break;
    }
}

void TimedEventPopup::StartTicking() {
    // One repeating tick, however often the popup rebuilds.
    StopTicking();
    TickEvenTimer();
    ticking_ = true;
    InvokeRepeating([this] { TickEvenTimer(); }, 1, 1);
}

void TimedEventPopup::StopTicking() {
    if (ticking_) CancelInvoke();
    ticking_ = false;
}

void TimedEventPopup::ToggleAssetsBasedOnType() {
    auto manager = TimedEventManager::instance;
    // Without a manager this is false, which shows the festive decorations.
    const bool generic = manager && manager->GetEventType() == TimedEventManager::EventType::Generic;
    for (auto& object : genericToDisableObjects)
        Show(object, !generic);
    for (auto& object : genericToEnableObjects)
        Show(object, generic);
}

void TimedEventPopup::CheckForProgression() {
    const int levels = TimedEventManager::LevelsCompleted();
    if (progressbar) progressbar->SetValueWithoutNotify(ProgressValue(levels));
    if (progressionText)
        progressionText->SetText(
            fmt::format("{0}/{1}", levels, QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT));
}

// Clears the parts that differ between states. The claim and understood buttons are not among
// them; the EventActive case and PopUpAfterEventRewardsManually set those.
void TimedEventPopup::DisableEverything() {
    Show(overlayImage, false);
    Show(progressbar, false);
    Show(timedEventTimerPanel, false);
    Show(lockImage, false);
    Show(liveEventPanel, false);
    Show(giftboxImage, false);
    Show(stayTunedTextPanel, false);
}

// The look after a claim. Both callers run DisableEverything first, because this method itself
// turns off only the claim button and the progress bar.
void TimedEventPopup::PopUpAfterEventRewardsManually() {
    Show(overlayImage, true);
    Show(claimBtn, false);
    Show(understoodBtn, true);
    Show(giftboxImage, true);
    Show(progressbar, false);
    if (giftboxImage && overlayImage) {
        giftTween_.Kill();
        auto box = giftboxImage->GetObjectRef();
        // The box moves from the progress row onto the overlay, so the zero position below is
        // relative to the overlay, which has to be active for the box to be seen.
        box->SetParent(overlayImage->GetObjectRef(), true);
        giftboxImage->picture = TimedEventManager::ArtAddress(currentEventPopupData.giftboxOpenedImage);
        box->Rect().SetAnchoredPosition({0, 0});
        giftOpenTween_.Kill();
        giftOpenTween_ = engine::tween::Scale(box, {1, 1}, kGiftBoxOpenSeconds).SetUnscaled();
    }
    Show(stayTunedTextPanel, true);
    SetDescription(currentEventPopupData.eventCompletedAndClaimedDesctiption);
}

// Returns true once the screen has been requested. The day's flag is cleared only then, so a
// refusal, for instance because the event is still locked, leaves the offer open for a later try.
bool TimedEventPopup::ShowPopup() {
    if (!GlobalVariables::canShowTimedEventOnDayChange) return false;
    auto manager = TimedEventManager::instance;
    if (!manager || manager->State() != TimedEventState::EventActive || TimedEventManager::IsCompleted()) return false;
    auto screens = ScreenManager::Instance;
    if (!screens) return false;
    screens->ChangeScreen(Window::TimedEventPopup, ScreenType::Additive, true);
    GlobalVariables::canShowTimedEventOnDayChange = false;
    return true;
}

void TimedEventPopup::ClosePopup() {
    // Only a claimed event asks the dashboard for its rewards effect, and it does so ahead of the
    // request to close.
    if (TimedEventManager::IsCompleted() && TimedEventManager::IsClaimed())
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_DASHBOARD_REWARDS_EFFECT_REQUESTED);
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
}

// This method grants and redraws nothing itself. The look changes in OnRewardsClaimed, when the
// claimed event arrives.
void TimedEventPopup::OnClickClaimBtn() {
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_CLAIM_CLICK);
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordTimedEventRewardClick();
}

void TimedEventPopup::OnClickProgressbarGiftBox() {
    Show(toolTipPanel, true);
    // The tooltip gets a pointer into this popup's own copy of the art, not into the manager's
    // tables.
    if (toolTip) toolTip->SetView(&currentEventPopupData.eventRewardData);
    Show(toolTipCloseButton, true);
}

void TimedEventPopup::OnClickToolTipCloseBtn() {
    Show(toolTipPanel, false);
    Show(toolTipCloseButton, false);
}

void TimedEventPopup::TickEvenTimer() {
    if (!eventTimerTxt) return;
    if (auto manager = TimedEventManager::instance) eventTimerTxt->SetText(manager->GetEventStartOrEndTimer());
}

}  // namespace Quillon
