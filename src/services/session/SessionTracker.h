#pragma once

// Numbers the app's launches, gives every foreground period a session id and a start time, and triggers
// "install", "session_started" and "session_ended" through the analytics facade. The dispatcher reads
// the session id and start time for its common parameters, and the launch number for the user profile.
// Only the first tracker lives; a second one destroys itself at once and does nothing more, so a launch
// is never numbered twice.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Quillon {

class SessionTracker : public engine::Component {
public:
    static inline engine::Ref<SessionTracker> instance;
    // The current launch: 1 for the first launch of the install.
    static inline std::int32_t SessionNumber = 0;
    // The device identifier, "_" and the session's start in Unix seconds.
    static inline std::string SessionId;
    static inline std::int64_t SessionStartTime = 0;

    static constexpr const char* kSessionNumberKey = "SessionNumber";

    // Whether the active scene is the start-up scene; by default, whether no scene but the first has been
    // made active yet. Start-up may point it at its own scene order.
    static inline std::function<bool()> isFirstScene;

    // Starts a new id and start time when SessionId is empty; otherwise does nothing.
    static void UpdateSessionId();
    static void SaveSessionNumber();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InstallRoutine();
    engine::Routine SessionStartRoutine();
};

}  // namespace Quillon
