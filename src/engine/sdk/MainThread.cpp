/*
 * Defers an action by a frame through a coroutine that takes it by value, so the action outlives
 * the caller across the suspension.
 */
#include "engine/sdk/MainThread.h"

#include "engine/core/Log.h"
#include "engine/time/Routine.h"

namespace engine::sdk {

namespace {

Routine RunInNextFrame(std::function<void()> action) {
    co_await NextFrame{};
    if (action) action();
}

}  // namespace

void CallLater(std::function<void()> action) {
    StartTask({}, RunInNextFrame(std::move(action)));
}

}  // namespace engine::sdk
