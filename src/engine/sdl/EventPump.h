#pragma once

// Reads SDL's events and hands them on: pointer, wheel, keys and text to an InputSink in canvas units,
// window focus, minimising, closing and the signals SIGINT and SIGTERM to the LifeCycle. Touch and
// mouse drive the same one pointer; the mouse events SDL makes up from touches are dropped, and only
// the first finger down counts.

#include "engine/device/InputSink.h"
#include "engine/device/LifeCycle.h"

#include <cstdint>

union SDL_Event;

namespace engine::sdl {

class Window;

class EventPump {
public:
    EventPump(Window& window, device::InputSink& input, device::LifeCycle& life);

    // Handles every waiting event, first waiting up to `timeoutMs` for one (0: only what is there).
    // Answers whether any event came.
    bool Pump(int timeoutMs);
    void Handle(const SDL_Event& event);

private:
    Window& window_;
    device::InputSink& input_;
    device::LifeCycle& life_;
    std::int64_t finger_ = -1;  // the finger that is the pointer
    bool pressed_ = false;
    bool canWait_ = true;
};

}  // namespace engine::sdl
