#pragma once

// Paces the real window's frames. While things move it runs a frame every 1/60 s and sleeps in
// between, waking for input. Once half a second has gone by without a frame drawing anything, the
// screen is still: it then runs only ten frames a second (timers and routines go on; nothing is drawn)
// until input arrives or a frame draws again. While minimised it runs no frames at all.

#include <functional>

namespace engine::sdl {

class EventPump;

class DesktopLoop {
public:
    struct Hooks {
        // Runs one frame of `seconds` (real time, at most 0.1 s) and answers whether it drew.
        std::function<bool(double seconds)> frame;
        std::function<bool()> paused;  // minimised: no frames
        std::function<bool()> done;    // the game has quit
    };

    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double StillFrameSeconds = 0.1;
    static constexpr int StillAfterFrames = 30;

    // Returns once `done` answers true.
    static void Run(EventPump& events, const Hooks& hooks);
};

}  // namespace engine::sdl
