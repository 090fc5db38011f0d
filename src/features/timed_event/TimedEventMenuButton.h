#pragma once

// The timed event's button on the home page: the art set's picture, a countdown to the start or the
// end, a lock with the unlock level below the gate, a coming-soon look while no event runs, and an
// exclamation mark after a counted win or while a finished event's chest waits.

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/timed_event/TimedEventManager.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

class TimedEventMenuButton : public engine::Component {
public:
    engine::Ref<engine::ui::Label> eventStartOrEndTimer;
    // The pictures that turn grey while the event is locked or absent.
    std::vector<engine::Ref<engine::ui::Image>> grayScaleEffectList;
    engine::Ref<engine::ui::Label> unlockLevelText;
    engine::Ref<engine::ui::Label> startsOrEndsInText;
    engine::Ref<engine::ui::Image> timedEventBtnImg;
    engine::Ref<engine::ui::Image> timedEventBtnCap;
    engine::Ref<UI::Component::QuillonButton> timedEventBtn;
    engine::Ref<engine::Object> exclamationMark;
    engine::Ref<engine::Object> comingSoonPanel;
    engine::Ref<engine::Object> eventTimerPanel;
    TimedEventState currentEventState = TimedEventState::NotAvailable;
    TimedEventConfig timedEventData;

    void OnClickTimedEventButton();
    void UpdateTimedEventButtonState();
    void UpdateCreatives();
    void CheckForProgressionOrRewards();
    void ApplyGrayScaleEffect(bool status);
    void EnableOrDisableExclamationMark(bool canShow);
    void TickEventTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardsClaimed(const EventSystem::Payload& arg);
    void OnStateChanged(const EventSystem::Payload& arg);
    void OnHalted(const EventSystem::Payload& arg);
    void OnDataChanged(const EventSystem::Payload& arg);
    void SetButtonPicture(const EventPopupData* art);

    bool ticking_ = false;
};

}  // namespace Quillon
