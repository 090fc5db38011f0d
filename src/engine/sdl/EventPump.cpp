/*
 * Turns SDL events into calls on the input sink and the life cycle. Pump fetches events, waiting
 * for the first if asked, and passes each to Handle, which converts positions to canvas units
 * through the window. The pointer's state lies in two fields shared by mouse and touch: one for
 * the finger being followed, one for whether a press must be cancelled when the window loses
 * focus.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include <string_view>

#include "engine/sdl/Window.h"

namespace engine::sdl {

namespace {

// The sink's button numbers: left is 0, and so is any button without a case here.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return 0;
    }
}

}  // namespace

EventPump::EventPump(Window& window, device::InputSink& input, device::LifeCycle& life)
    : window_(window), input_(input), life_(life) {
    SDL_StartTextInput();
    // These drivers bring no input and cannot wait for it: SDL would poll every millisecond instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver when video is not started, and a string_view cannot be made from null.
    std::string_view name = driver ? driver : "";
    canWait_ = name != "offscreen" && name != "dummy";
}

bool EventPump::Pump(int timeoutMs) {
    SDL_Event event;
    bool any = false;
    if (timeoutMs > 0 && !canWait_) {
        // Sleeps the whole time, then falls through to the poll below, so the caller's pacing
        // holds without a wait in SDL.
        SDL_Delay(static_cast<Uint32>(timeoutMs));
        timeoutMs = 0;
    }
    if (timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) : SDL_PollEvent(&event)) {
        any = true;
        // The call above has already taken this event off the queue, so it is handled before the
        // rest are polled.
        Handle(event);
        while (SDL_PollEvent(&event))
            Handle(event);
    }
    return any;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // the window manager's close, or SIGINT or SIGTERM
            life_.Close();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(window_.Handle())) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: life_.WindowFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The release may go to another window, so a press under way is ended here.
                    // With finger_ at -1, a finger still down is ignored until one goes down anew.
                    if (pressed_) input_.CancelPointer();
                    pressed_ = false;
                    finger_ = -1;
                    life_.WindowFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: life_.Minimised(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    life_.Restored();
                    input_.Redraw();
                    break;
                case SDL_WINDOWEVENT_CLOSE: life_.Close(); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: input_.Redraw(); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            pressed_ = true;
            input_.PointerDown(window_.ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                               ButtonOf(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            pressed_ = false;
            input_.PointerUp(window_.ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                             ButtonOf(event.button.button));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.PointerMove(
                window_.ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports its amounts with the sign reversed: -1.5 is turned back to
            // 1.5.
            float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input_.Scroll(window_.ToCanvas(static_cast<float>(x), static_cast<float>(y)),
                          {event.wheel.preciseX * direction, event.wheel.preciseY * direction});
            break;
        }
        case SDL_FINGERDOWN:
            if (finger_ >= 0) break;
            finger_ = event.tfinger.fingerId;
            pressed_ = true;
            // SDL gives touch positions as fractions of the window, not pixels, hence the other
            // conversion.
            input_.PointerDown(window_.FractionToCanvas(event.tfinger.x, event.tfinger.y), 0);
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == finger_)
                input_.PointerMove(window_.FractionToCanvas(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != finger_) break;
            finger_ = -1;
            pressed_ = false;
            input_.PointerUp(window_.FractionToCanvas(event.tfinger.x, event.tfinger.y), 0);
            break;
        case SDL_KEYDOWN: {
            ui::KeyEvent key;
            // A key held down sends this event again and again, and each repeat is passed on. Keys
            // SDL has no name for give an empty string and are dropped.
            key.key = SDL_GetKeyName(event.key.keysym.sym);
            key.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            key.control = (event.key.keysym.mod & KMOD_CTRL) != 0;
            if (!key.key.empty()) input_.Key(key);
            break;
        }
        case SDL_TEXTINPUT: input_.Text(event.text.text); break;
        default: break;
    }
}

}  // namespace engine::sdl
