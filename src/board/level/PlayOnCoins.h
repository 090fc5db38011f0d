#pragma once

// The coin price of a continue in the current level: 60, 90, then 120 for successive continues after a
// full tray (and the same schedule after the daily countdown). The counters run over both boards of a
// level and restart when the level ends, won or given up. It lives in the gameplay window.

#include <cstdint>

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class PlayOnCoins : public engine::Component {
public:
    static inline engine::Ref<PlayOnCoins> instance;
    std::int32_t outOfSpaceCounter = 0;
    std::int32_t outOfTimeCounter = 0;

    int GetCoinCountToContinuePlaying() const;
    int GetCoinCountToContinuePlayingOnOutOfTime() const;
    void IncrementCounter() { ++outOfSpaceCounter; }
    void IncrementOutOfTimeCounter() { ++outOfTimeCounter; }
    void ResetCounter();
    void Callback_Event_On_Level_Started(const EventSystem::Payload& arg);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillon
