#pragma once

// Stands on the home page while the lucky-bonus window is closed: restarts the ladder when the
// lucky-bonus timer starts a new period, and applies a restart the window noted but did not apply.

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class LuckyBonusMenu : public engine::Component {
public:
    void OnTimerRestarted(const EventSystem::Payload& args);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Quillon
