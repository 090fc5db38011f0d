#pragma once

// The fortune-path window of the home tab: the streak's current group of three milestones over a bar,
// and a play button that starts the next level.

#include <array>

#include "engine/ui/Slider.h"
#include "features/fortune_path/FortunePathMilestoneElement.h"
#include "framework/windows/PopupBase.h"

namespace Quillon {

class FortunePathPopUp : public PopupBase {
public:
    engine::Ref<engine::ui::Slider> fillSlider;
    std::array<engine::Ref<FortunePathMilestoneElement>, FortunePathGroup::kSize> milestones{};
    engine::Ref<engine::ui::Label> playButtonTxt;

    void InitMilestones(int streak);
    void InitSlider(int streak);
    void SetLevel();
    void OnClickPlayLevel();
    void OnCloseClick() override;

protected:
    void Start() override;
    void OnDisable() override;
};

// The template, registered under WindowAddress(Window::FortunePathPopup).
engine::Ref<engine::Object> FortunePathPopUpTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
