#pragma once

// The stand-in services answer through here: the call runs on the main thread in a later frame, never
// inside the call that asked for it, as a real service's callback would.

#include <functional>

namespace engine::sdk {

// Runs `action` in the routine phase of the next frame.
void CallLater(std::function<void()> action);

}  // namespace engine::sdk
