#pragma once

// The controller of the home window's pager: it scrolls to the tab a bottom-bar button asks for, tells
// the pages and buttons which page was selected, shows every page while the pointer is down and hides
// the others at the end of the frame, and slides the bottom bar away and back for the decoration flow.
// During onboarding (highest unlocked level 5 or below) it switches itself off and reacts to nothing.

#include "economy/home/NavigationTab.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SnapScrollView.h"
#include "framework/events/Callback.h"

#include <vector>

namespace Quillon {

class NavigationHandler : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    static inline engine::Ref<NavigationHandler> Instance;

    engine::Ref<engine::ui::SnapScrollView> navScrollView;
    engine::Ref<engine::Object> navBottomPanel;
    engine::Ref<engine::Object> navBottomEndPosTransform;
    std::vector<engine::Ref<NavigationTab>> dasboardScreens;
    engine::Vec2 navBottomInitialPos{};

    static constexpr float kBarSlideSeconds = 0.4f;

    // Animated scroll to the page of `type`.
    void ScrollNavigationTo(TabType type);
    // Every page opaque, as at the start of a drag.
    void OnNavigationSwipeStarted();
    // Schedules the hide step.
    void OnNavigationSwipeEnded();
    void OnNavigationButtonClicked();
    // Cancels a pending hide step and schedules a new one for the end of this frame.
    void InvokeDelayedCallback();
    // Hides every page but the current tab's.
    void DelayedCallback();

    void OnPointerDown(engine::ui::PointerEvent& event) override;
    void OnPointerUp(engine::ui::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnButtonClicked(const EventSystem::Payload& arg);
    void OnHideBottomNavigation(const EventSystem::Payload& arg);
    void OnShowBottomNavigation(const EventSystem::Payload& arg);
    void OnSelectionChanged(int index, engine::Ref<engine::Object> page);
    engine::RoutineId pendingHide_{};
    int selectionListener_ = 0;
};

}  // namespace Quillon
