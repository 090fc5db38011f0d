#pragma once

// The garden-gate wipe from the home window into a level: two doors slide in from the sides, the full
// screen is replaced while they are shut, and they slide open on the new window once it is drawn with its
// pictures. It lives outside the windows it replaces, so it survives the change. While the doors move they
// swallow every tap; they always open again, also when the new window fails to load.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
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
    // `onGivenUp` runs when the doors open again without the new window (it could not be opened).
    void OpenScreen(Window screen, std::function<void()> onGivenUp = {});

    // The live transition, built on the canvas of the window manager when there is none yet.
    static engine::Ref<ScreenTransition> Ensure();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DoorsClosed();
    void OpenDoors();
    engine::Routine WatchForFailedLoad();
    engine::Routine OpenOnceDrawn();
    void Close(engine::Ref<engine::Object> door, engine::Ref<engine::Object> marker, std::function<void()> done);
    bool opening_ = false;
    std::function<void()> onGivenUp_;
    bool windowReady_ = false;
    engine::RoutineId watch_{};
};

// The doors on their own top layer, open and switched off.
engine::Ref<ScreenTransition> ScreenTransitionTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
