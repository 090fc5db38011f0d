/*
 * Alternates the frame hook with a wait spent inside Pump, so that events can change what done and
 * paused answer before the next frame.
 */
#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/EventPump.h"

namespace engine::sdl {

void DesktopLoop::Run(EventPump& events, const Hooks& hooks) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    int stillFrames = 0;
    events.Pump(0);
    while (!hooks.done()) {
        if (hooks.paused()) {
            events.Pump(250);
            // Moved along so that the paused time is not counted as part of the next step.
            last = now();
            continue;
        }
        double started = now();
        double seconds = std::clamp(started - last, 0.0, 0.1);
        last = started;
        bool drew = hooks.frame(seconds);
        stillFrames = drew ? 0 : stillFrames + 1;
        if (hooks.done()) break;

        double interval = stillFrames >= StillAfterFrames ? StillFrameSeconds : FrameSeconds;
        // Counted from the frame's start: a frame that took 6 ms leaves about 10.7 ms of 16.7 to
        // wait.
        double wake = started + interval;
        // Input ends a still stretch at once; while moving, input is handled and the frame still waits its turn.
        for (;;) {
            double left = wake - now();
            if (left <= 0) break;
            // Rounded up to at least 1 ms, as Pump(0) would not wait and the loop would spin.
            if (events.Pump(std::max(1, static_cast<int>(std::ceil(left * 1000))))) {
                if (stillFrames >= StillAfterFrames) {
                    stillFrames = 0;
                    break;
                }
            }
            if (hooks.done() || hooks.paused()) break;
        }
    }
}

}  // namespace engine::sdl
