#pragma once

// Measures the time the app spends paused, and announces each pause on the bus (EVENT_ON_GAME_MAXIMISED,
// raised when the app goes to the background; nothing in the game acts on it).

#include <cstdint>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"

namespace Quillon {

class MinimiseTimer : public engine::Component {
public:
    static inline engine::Ref<MinimiseTimer> instance;

    engine::DateTime lastMinimize{};
    bool isPaused = false;
    // Seconds of the last completed pause, and of all pauses since the timer was made.
    double currentMinimizeSeconds = 0;
    double minimizedSeconds = 0;

    void GoToMinimize();
    void GoToMaximize();
    // A server time given as decimal Unix seconds; text that is not a number counts as 0.
    static engine::DateTime UpdateCurrentServerTime(std::string_view serverTime);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::int64_t lastMinimizeMilliseconds_ = 0;
};

}  // namespace Quillon
