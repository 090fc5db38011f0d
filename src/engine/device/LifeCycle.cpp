/*
 * Filters window events into focus, pause and quit hooks through two setters that drop repeats.
 * Once quitting is set, every event is ignored.
 */
#include "engine/device/LifeCycle.h"

namespace engine::device {

void LifeCycle::WindowFocus(bool focused) {
    if (quitting_) return;
    // Losing focus while minimised makes the later restore send resume alone.
    if (paused_) {
        // The window manager may report focus while the window is still minimised; it counts on restore.
        wantsFocus_ = focused;
        return;
    }
    SetFocus(focused);
}

void LifeCycle::Minimised() {
    if (quitting_ || paused_) return;
    wantsFocus_ = true;
    SetFocus(false);
    SetPaused(true);
}

void LifeCycle::Restored() {
    if (quitting_ || !paused_) return;
    SetPaused(false);
    if (wantsFocus_) SetFocus(true);
}

void LifeCycle::Close() {
    if (quitting_) return;
    // When already minimised, both setters find nothing to change and only quit is sent.
    SetFocus(false);
    SetPaused(true);
    quitting_ = true;
    if (hooks_.quit) hooks_.quit();
}

void LifeCycle::SetFocus(bool focused) {
    if (focused_ == focused) return;
    // Stored before the hook runs, so a hook that asks Focused() gets the new state.
    focused_ = focused;
    if (hooks_.focus) hooks_.focus(focused);
}

void LifeCycle::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (hooks_.pause) hooks_.pause(paused);
}

}  // namespace engine::device
