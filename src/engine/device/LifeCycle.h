#pragma once

// Turns what the desktop says about the window into the game's focus, pause and quit hooks, in the order
// the game relies on: focus is the window's focus; minimising is focus loss, then pause; restoring is
// resume, then focus; closing the window, SIGINT and SIGTERM are focus loss, pause, then quit. Each hook
// is sent only when its state changes, so a focus event while minimised or a second close sends nothing.

#include <functional>

namespace engine::device {

class LifeCycle {
public:
    struct Hooks {
        std::function<void(bool focused)> focus;
        std::function<void(bool paused)> pause;
        std::function<void()> quit;
    };

    explicit LifeCycle(Hooks hooks, bool focused = true) : hooks_(std::move(hooks)), focused_(focused) {}

    void WindowFocus(bool focused);
    void Minimised();
    void Restored();
    // The window closed or the process was asked to stop.
    void Close();

    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    bool Quitting() const { return quitting_; }

private:
    void SetFocus(bool focused);
    void SetPaused(bool paused);

    Hooks hooks_;
    bool focused_;
    bool paused_ = false;
    bool quitting_ = false;
    bool wantsFocus_ = true;  // the window had focus when it was minimised
};

}  // namespace engine::device
