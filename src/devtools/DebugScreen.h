#pragma once

// The debug panel's window: the buttons of DebugPanelHandler in three columns, and the switches of the
// notification test and the in-level debug options. It shows and goes without animation.

#include "engine/ui/Label.h"
#include "framework/windows/WindowBase.h"

namespace Quillon {

class DebugScreen : public WindowBase {
public:
    engine::Ref<engine::ui::Label> debugNotificationText;

    void StartAnimation() override {}
    // Never calls back: the window manager closes windows that are not popups at once.
    void EndAnimation(std::function<void()>) override {}
    void OnCloseClick() override;

    // The switches call the live handler.
    void OnClickNotificationToggle();
    void OnClickEnableDebugOptions();
    void OnClickDisableDebugOptions();

protected:
    void Start() override;
};

engine::Ref<engine::Object> DebugScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
