#pragma once

// How the local ad service's ads look: tasteful cards with a playing tip, on a canvas layer of their own
// above every window. A full-screen ad is a card over a dimmed backdrop that swallows taps, with its
// countdown; a rewarded one also has a button to leave early (without the reward). The banner is a strip
// across the bottom 160 units, the rectangle a 900 x 750 card at the bottom.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Label.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

class AdCards : public engine::Component, public engine::sdk::AdPresenter {
public:
    static constexpr int kSortingOrder = 2000;
    static constexpr float kBannerHeight = 160;
    static constexpr engine::Vec2 kRectangleSize{900, 750};

    // Builds the layer under `parent` and hands it to the local ad service, when that is the one running.
    static engine::Ref<AdCards> Create(engine::Ref<engine::Object> parent);
    // The tips in turn; one per card shown.
    static const std::vector<std::string>& Tips();

    void ShowFullScreen(Kind kind, std::function<void()> leave) override;
    void UpdateFullScreen(double secondsLeft) override;
    void HideFullScreen() override;
    void SetBannerVisible(bool visible) override;
    void SetMRecVisible(bool visible) override;
    // The leave button's click: ends a rewarded ad early.
    void LeaveFullScreenClicked();

    engine::Ref<engine::Object> fullScreen;
    engine::Ref<engine::ui::Label> fullScreenTip;
    engine::Ref<engine::ui::Label> countdown;
    engine::Ref<UI::Component::QuillonButton> leaveButton;
    engine::Ref<engine::Object> banner;
    engine::Ref<engine::ui::Label> bannerTip;
    engine::Ref<engine::Object> rectangle;
    engine::Ref<engine::ui::Label> rectangleTip;

private:
    const std::string& NextTip();
    std::function<void()> leave_;
    Kind kind_ = Kind::Interstitial;
    std::size_t nextTip_ = 0;
};

}  // namespace Quillon
