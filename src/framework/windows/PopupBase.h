#pragma once

// Base of popups: a dimmed backdrop and a panel that scale and fade in each time the popup becomes
// active, and out before the window manager releases it. Both animations run on unscaled time, so they
// play while the game's time stands still. Popups of the home popup sequence answer ShowPopup and raise
// onPopupClosed when they close.

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/windows/WindowBase.h"

#include <functional>

namespace Quillon {

class PopupBase : public WindowBase {
public:
    // The panel; it carries a canvas group, looked up each time the popup becomes active.
    engine::Ref<engine::Object> popupPanel;
    // The dimmed backdrop behind the panel.
    engine::Ref<engine::ui::CanvasGroup> transparentBGCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> popupPanelCanvasGroup;

    // Set by the home popup sequence while one of its popups shows; such a popup passes it as the
    // completion of its close.
    static inline std::function<void()> onPopupClosed;

    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kBackdropOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.25f;

    void EndAnimation(std::function<void()> OnAnimationComplete) override;
    void StartAnimation() override;
    void OnCloseClick() override {}

    // The home popup sequence asks each member in turn: true when it opened its window.
    virtual bool ShowPopup() { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override {}

private:
    engine::Tween animation_;
};

}  // namespace Quillon
