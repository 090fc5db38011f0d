#pragma once

// What the window manager may ask of any window: animate in, animate out and then say so, and react
// to its close button.

#include <functional>

namespace Quillon {

class IWindowBase {
public:
    virtual ~IWindowBase() = default;
    virtual void StartAnimation() = 0;
    virtual void EndAnimation(std::function<void()> OnAnimationComplete) = 0;
    virtual void OnCloseClick() = 0;
};

}  // namespace Quillon
