#pragma once

// One button of the home window's bottom bar. Its toggle belongs to the bar's toggle group, so a press
// switches the other buttons off first and reports its own tab last. Each press asks the pager to
// scroll to its tab; each page selection raises the selected button and plays the click.

#include "economy/home/TabType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/events/Callback.h"

#include <string>

namespace Quillon {

class NavigationButton : public engine::Component {
public:
    TabType tabType = TabType::Home;
    engine::Ref<engine::ui::Toggle> toggle;
    bool isDefaultTab = false;
    engine::Ref<engine::ui::Image> tabImg;
    std::string defaultTabImg;
    std::string selectedTabImg;

    static constexpr float kSelectedScale = 1.5f;
    static constexpr float kScaleSeconds = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnToggleChanged(bool isOn);
    void OnTabSwiped(const EventSystem::Payload& arg);
    engine::Tween scale_;
    bool listening_ = false;
    // Set while a page selection brings the bar's group in step: those changes are no presses.
    static inline bool syncing_ = false;
};

}  // namespace Quillon
