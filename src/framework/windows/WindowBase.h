#pragma once

// The component on the root of every window template: the window's own code. The window manager
// finds it on the top window to close it; screens and popups derive from ScreenBase and PopupBase.
//
// While the manager closes a window it marks it closing: the window then swallows every tap and acts
// on none, so a second tap on a close button cannot close the window beneath as well.

#include "engine/scene/Object.h"
#include "framework/windows/IWindowBase.h"

namespace Quillon {

class WindowBase : public engine::Component, public IWindowBase {
public:
    void EndAnimation(std::function<void()> OnAnimationComplete) override = 0;
    void StartAnimation() override = 0;
    void OnCloseClick() override = 0;

    bool IsClosing() const { return closing_; }
    // Called by the window manager when the close of this window begins; ends its interactivity.
    void MarkClosing();

private:
    bool closing_ = false;
};

}  // namespace Quillon
