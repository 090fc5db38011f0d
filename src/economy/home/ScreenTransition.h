#pragma once

// The garden-gate wipe from the home window into a level: two doors slide in from the sides, the full
// screen is replaced while they are shut, and they slide open on the new window. It lives outside the
// windows it replaces, so it survives the change. While the doors move they swallow every tap; they
// always open again, also when the new window fails to load.

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/windows/Window.h"

namespace Quillon {

class ScreenTransition : public engine::Component {
public:
    static inline engine::Ref<ScreenTransition> Instance;

    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> doorLeftTransfrom;
    engine::Ref<engine::Object> doorRightTransfrom;
    engine::Ref<engine::Object> doorLeftToPos;
    engine::Ref<engine::Object> doorRightToPos;
    engine::Ref<engine::Object> doorLeftStartPos;
    engine::Ref<engine::Object> doorRightStartPos;
    float transitionTime = 1.0f;
    bool isPlayingAnimation = false;
    Window screenToOpen = Window::None;

    // Replaces the full screen by `screen` behind the doors; ignored while a transition runs.
    void OpenScreen(Window screen);

    // The live transition, built on the canvas of the window manager when there is none yet.
    static engine::Ref<ScreenTransition> Ensure();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DoorsClosed();
    void OpenDoors();
    engine::Tween left_, right_;
};

// The doors on their own top layer, open and switched off.
engine::Ref<ScreenTransition> ScreenTransitionTemplate(engine::Ref<engine::Object> parent);

// Keeps a scrolling list of a home page clear of the top bar and the bottom bar: once, when created, its
// layout group's top and bottom padding become the bars' heights plus a margin.
class ScrollPaddingAdjuster : public engine::Component {
public:
    engine::Ref<engine::Object> scrollPanel;  // carries the layout group
    engine::Ref<engine::Object> bottomNavigationBar;
    engine::Ref<engine::Object> topBar;
    int topExtraPadding = 50;
    int bottomExtraPadding = 50;

protected:
    void Start() override;
};

}  // namespace Quillon
