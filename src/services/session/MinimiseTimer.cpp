/*
 * Times a pause from the moment the app is paused until it regains focus, and adds it to a running
 * total.
 */
#include "services/session/MinimiseTimer.h"

#include "engine/core/Log.h"
#include "engine/storage/Clock.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/launch/PersistentSceneManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void MinimiseTimer::Awake() {
    instance = this;
}

void MinimiseTimer::OnDestroy() {
    // A timer that is no longer the registered one must not clear the reference to its successor.
    if (instance.Get() == this) instance.Reset();
}

void MinimiseTimer::GoToMinimize() {
    lastMinimize = engine::Clock::LocalNow();
    lastMinimizeMilliseconds_ = engine::Clock::NowMilliseconds();
    isPaused = true;
    currentMinimizeSeconds = 0;
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_GAME_MAXIMISED);
}

void MinimiseTimer::GoToMaximize() {
    // Focus can return without a pause before it; without this test an old start time would be
    // counted again.
    if (!isPaused) return;
    // A clock moved back while paused gives no negative pause.
    std::int64_t elapsed = engine::Clock::NowMilliseconds() - lastMinimizeMilliseconds_;
    // A pause of 2500 ms gives 2.5 seconds.
    currentMinimizeSeconds = elapsed > 0 ? static_cast<double>(elapsed) / 1000.0 : 0.0;
    isPaused = false;
    minimizedSeconds += currentMinimizeSeconds;
}

engine::DateTime MinimiseTimer::UpdateCurrentServerTime(std::string_view serverTime) {
    return QuillonUtils::GetTimeAsDateTime(serverTime);
}

void MinimiseTimer::OnApplicationPause(bool paused) {
    // Resuming is not handled here: the pause ends in OnApplicationFocus.
    if (paused) GoToMinimize();
}

void MinimiseTimer::OnApplicationFocus(bool focused) {
    if (!focused || !PersistentSceneManager::Instance) return;
    engine::Log::Info("[MinimiseTimer] back in focus");
    GoToMaximize();
}

}  // namespace Quillon
