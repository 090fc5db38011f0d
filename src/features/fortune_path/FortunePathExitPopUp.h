#pragma once

// The win-streak panel of the give-up confirmation: the streak's current group of three, and the
// quit or continue button depending on where the confirmation was opened from. Its buttons act through
// the confirmation.

#include <array>

#include "engine/ui/Slider.h"
#include "features/fortune_path/FortunePathMilestoneElement.h"
#include "framework/events/Callback.h"
#include "framework/windows/PopupBase.h"

namespace Quillon {

class FortunePathExitPopUp : public PopupBase {
public:
    engine::Ref<engine::ui::Slider> fillSlider;
    std::array<engine::Ref<FortunePathMilestoneElement>, FortunePathGroup::kSize> milestones{};
    engine::Ref<engine::Object> quitBtn;
    engine::Ref<engine::Object> payToContinueBtn;
    engine::Ref<engine::ui::Label> coinText;
    engine::Ref<engine::Object> adImage;
    engine::Ref<engine::Object> coinsImage;
    bool isAdAvailableToShow = false;

    void InitMilestones(int streak);
    void InitSlider(int streak);
    void Init();
    void InitPlayButtonForRV();
    void Callback_Init_Play_On_Button(const EventSystem::Payload& args);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillon
