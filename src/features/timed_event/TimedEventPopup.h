#pragma once

// The timed event's popup: the event's art and title, its countdown, the progress toward 25 wins and the
// gift box with its claim button. It follows the manager's state and rebuilds on every change; after
// the claim it shows the opened gift box. A member of the home popup sequence, where it offers itself
// once on each new calendar day while an event runs that the player has not finished.

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "features/timed_event/TimedEventManager.h"
#include "features/timed_event/TimedEventToolTip.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/PopupBase.h"

namespace Quillon {

class TimedEventPopup : public PopupBase {
public:
    using Button = UI::Component::QuillonButton;

    engine::Ref<engine::ui::Slider> progressbar;
    engine::Ref<Button> understoodBtn;
    engine::Ref<Button> claimBtn;
    TimedEventConfig timedEventData;
    engine::Ref<engine::ui::Image> timedEventBg;
    engine::Ref<engine::ui::Image> timedEventHeader;
    engine::Ref<engine::ui::Image> lockImage;
    engine::Ref<engine::ui::Image> giftboxImage;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::ui::Label> progressionText;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> StartsOrEndsInTxt;
    engine::Ref<engine::ui::Label> eventTimerTxt;
    engine::Ref<engine::ui::Label> eventDescriptionText;
    engine::Ref<engine::Object> timedEventTimerPanel;
    engine::Ref<engine::Object> stayTunedTextPanel;
    engine::Ref<engine::Object> toolTipPanel;
    engine::Ref<engine::Object> toolTipCloseButton;
    engine::Ref<engine::Object> liveEventPanel;
    std::vector<engine::Ref<engine::Object>> genericToDisableObjects;
    std::vector<engine::Ref<engine::Object>> genericToEnableObjects;
    engine::Ref<TimedEventToolTip> toolTip;
    // The gift box's sway while its chest waits to be claimed (built by the template).
    std::function<engine::Tween()> sliderGiftBoxAnimator;
    TimedEventState currentEventState = TimedEventState::NotAvailable;
    EventPopupData currentEventPopupData;

    bool ShowPopup() override;
    void OnCloseClick() override { ClosePopup(); }
    void ClosePopup();
    void OnClickClaimBtn();
    void OnClickProgressbarGiftBox();
    void OnClickToolTipCloseBtn();
    void InitPopup();
    void ToggleAssetsBasedOnType();
    void CheckForProgression();
    void DisableEverything();
    void PopUpAfterEventRewardsManually();
    void TickEvenTimer();

    // The bar's value after `levels` wins: 0 to 4 over the 25.
    static float ProgressValue(int levels);
    bool IsTicking() const { return ticking_; }

    static constexpr float kOverlayAlphaNotActive = 0.25f;
    static constexpr float kOverlayAlphaLocked = 0.45f;
    static constexpr float kGiftBoxOpenSeconds = 0.35f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(const EventSystem::Payload& arg);
    void OnRewardsClaimed(const EventSystem::Payload& arg);
    void StartTicking();
    void StopTicking();
    void SetDescription(const std::string& text);

    bool ticking_ = false;
    engine::Tween giftTween_;
    engine::Tween giftOpenTween_;
};

engine::Ref<engine::Object> TimedEventPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
