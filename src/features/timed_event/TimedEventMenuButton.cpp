/*
 * Draws the home page button from the manager's state and art set, and opens the popup on a tap.
 * Enabling it refreshes everything in a fixed order: the state picks the panels, the art set the
 * pictures, and the saved progress the exclamation mark. After that, events repaint the parts they
 * concern, and a one-second repeat rewrites the countdown. The scene references may be null and
 * are tested before use.
 */
#include "features/timed_event/TimedEventMenuButton.h"

#include <fmt/format.h>

#include "framework/events/QuillEventHandler.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TimedEventMenuButton::OnEnable() {
    // The tables are copied only while this button has none, so a config already filled in is
    // kept.
    if (auto manager = TimedEventManager::instance)
        if (timedEventData.eventPopUpData.empty()) timedEventData = manager->pTimedEventData();
    UpdateTimedEventButtonState();
    UpdateCreatives();
    // Runs after the state update, which hides the mark when the event is locked or has not
    // started, so this call has the last word.
    CheckForProgressionOrRewards();
    // The repeat first fires after one second, so this call fills the label at once.
    TickEventTimer();
    if (ticking_) CancelInvoke();
    ticking_ = true;
    InvokeRepeating([this] { TickEventTimer(); }, 1, 1);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED,
                                   {this, &TimedEventMenuButton::OnRewardsClaimed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_TIMED_EVENT_STATE_CHANGED,
                                   {this, &TimedEventMenuButton::OnStateChanged}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_HAULTED, {this, &TimedEventMenuButton::OnHalted}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER,
                                   {this, &TimedEventMenuButton::OnDataChanged}, 5);
}

void TimedEventMenuButton::OnDisable() {
    // Removal passes the same object and method pairs as OnEnable; a listener added there needs
    // its twin here, or it stays registered while the button is disabled.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED,
                                      {this, &TimedEventMenuButton::OnRewardsClaimed});
    QuillEventHandler::RemoveListener(EventID::EVENT_TIMED_EVENT_STATE_CHANGED,
                                      {this, &TimedEventMenuButton::OnStateChanged});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_HAULTED, {this, &TimedEventMenuButton::OnHalted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER,
                                      {this, &TimedEventMenuButton::OnDataChanged});
    if (ticking_) CancelInvoke();
    ticking_ = false;
}

void TimedEventMenuButton::OnRewardsClaimed(const EventSystem::Payload&) {
    EnableOrDisableExclamationMark(false);
}

// The mark is not recomputed here: entering EventActive leaves it as it was, while Locked and
// EventNotActive clear it.
void TimedEventMenuButton::OnStateChanged(const EventSystem::Payload&) {
    UpdateTimedEventButtonState();
    UpdateCreatives();
}

// Paints the unavailable look directly instead of reading the manager's state. currentEventState
// keeps its earlier value until the next UpdateTimedEventButtonState.
void TimedEventMenuButton::OnHalted(const EventSystem::Payload&) {
    if (timedEventBtn) timedEventBtn->SetInteractable(false);
    Show(comingSoonPanel, true);
    Show(eventTimerPanel, false);
    ApplyGrayScaleEffect(true);
    UpdateCreatives();
}

void TimedEventMenuButton::OnDataChanged(const EventSystem::Payload& arg) {
    auto manager = TimedEventManager::instance;
    // The pointer form of any_cast gives null for a payload of another type, so such an event only
    // refreshes the pictures. UpdateCreatives runs last and writes the manager's current art over
    // this picture when there is one.
    if (const auto* data = std::any_cast<EventTimerData>(&arg); data && manager)
        SetButtonPicture(manager->ArtAt(data->index));
    UpdateCreatives();
}

void TimedEventMenuButton::SetButtonPicture(const EventPopupData* art) {
    if (timedEventBtnImg && art) timedEventBtnImg->picture = TimedEventManager::ArtAddress(art->timedEventButton);
}

void TimedEventMenuButton::UpdateTimedEventButtonState() {
    auto manager = TimedEventManager::instance;
    currentEventState = manager ? manager->State() : TimedEventState::NotAvailable;
    // The lock text is switched through its parent, so whatever else sits under that parent goes
    // with it.
    auto unlockParent = unlockLevelText ? unlockLevelText->GetObject().Parent() : engine::Ref<engine::Object>{};
    switch (currentEventState) {
        // Locked is grey but stays clickable, since the popup then shows the eligibility text.
        // NotAvailable is the case that turns the button off.
        case TimedEventState::Locked:
            if (timedEventBtn) timedEventBtn->SetInteractable(true);
            Show(eventTimerPanel, false);
            Show(unlockParent, true);
            if (unlockLevelText)
                unlockLevelText->SetText(
                    fmt::format("Unlocks at level {0}", QuillonConfig::MINIMUM_LEVEL_FOR_TIMED_EVENT));
            Show(comingSoonPanel, false);
            EnableOrDisableExclamationMark(false);
            ApplyGrayScaleEffect(true);
            break;
        case TimedEventState::EventNotActive:
            if (timedEventBtn) timedEventBtn->SetInteractable(true);
            Show(eventTimerPanel, true);
            Show(unlockParent, false);
            if (startsOrEndsInText) startsOrEndsInText->SetText("Starts In ");
            EnableOrDisableExclamationMark(false);
            ApplyGrayScaleEffect(false);
            Show(comingSoonPanel, false);
            break;
        case TimedEventState::EventActive:
            if (timedEventBtn) timedEventBtn->SetInteractable(true);
            Show(eventTimerPanel, true);
            Show(unlockParent, false);
            if (startsOrEndsInText) startsOrEndsInText->SetText("Ends In ");
            Show(comingSoonPanel, false);
            ApplyGrayScaleEffect(false);
            break;
        case TimedEventState::NotAvailable:
            if (timedEventBtn) timedEventBtn->SetInteractable(false);
            Show(eventTimerPanel, false);
            Show(unlockParent, false);
            Show(comingSoonPanel, true);
            ApplyGrayScaleEffect(true);
            break;
        default: break;
    }
}

void TimedEventMenuButton::UpdateCreatives() {
    auto manager = TimedEventManager::instance;
    const EventPopupData* art = manager ? manager->CurrentArt() : nullptr;
    if (!art) return;
    SetButtonPicture(art);
    if (!timedEventBtnCap) return;
    // A set without a cap hides the object instead of giving it an empty address; a later set with
    // a cap shows it again.
    if (art->timedEventButtonCap.empty()) {
        timedEventBtnCap->GetObject().SetActive(false);
    } else {
        timedEventBtnCap->picture = TimedEventManager::ArtAddress(art->timedEventButtonCap);
        timedEventBtnCap->GetObject().SetActive(true);
    }
}

void TimedEventMenuButton::CheckForProgressionOrRewards() {
    auto manager = TimedEventManager::instance;
    const bool progressed = manager && manager->isPlayerProgressed;
    EnableOrDisableExclamationMark(progressed || (TimedEventManager::IsCompleted() && !TimedEventManager::IsClaimed()));
}

void TimedEventMenuButton::ApplyGrayScaleEffect(bool status) {
    for (auto& image : grayScaleEffectList)
        if (image) image->greyscale = status;
}

void TimedEventMenuButton::EnableOrDisableExclamationMark(bool canShow) {
    Show(exclamationMark, canShow);
}

void TimedEventMenuButton::TickEventTimer() {
    if (!eventStartOrEndTimer) return;
    if (auto manager = TimedEventManager::instance) eventStartOrEndTimer->SetText(manager->GetEventStartOrEndTimer());
}

void TimedEventMenuButton::OnClickTimedEventButton() {
    auto screens = ScreenManager::Instance;
    if (!screens) return;
    // The callback holds its own reference and tests it first, because the button may be gone by
    // the time it runs.
    engine::Ref<TimedEventMenuButton> self = this;
    screens->ChangeScreen(Window::TimedEventPopup, ScreenType::Additive, false, [self] {
        if (!self) return;
        // The manager's flag is cleared together with the mark, or the next enable would bring the
        // mark back. A completed chest that is still unclaimed brings it back anyway.
        self->EnableOrDisableExclamationMark(false);
        if (auto manager = TimedEventManager::instance) manager->isPlayerProgressed = false;
        if (auto analytics = AllAnalyticsManager::instance)
            analytics->RecordTimedEventIconClick(self->currentEventState);
    });
}

}  // namespace Quillon
