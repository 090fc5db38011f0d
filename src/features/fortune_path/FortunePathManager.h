#pragma once

// The win streak of the fortune path. Every read and write goes to the saved preference, so the manager
// keeps nothing in memory; it lives for the whole run and clears the streak when the fortune-path timer
// starts a new period.

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class FortunePathManager : public engine::Component {
public:
    // The first manager created; a later one does not replace it.
    static inline engine::Ref<FortunePathManager> Instance;

    void IncrementFortunePath();
    int GetFortunePathProgress() const;
    void ResetFortunePath();
    void OnTimerRestarted(const EventSystem::Payload& args);

    // The streak as saved, 0 when none is; readable without a manager.
    static int SavedStreak();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quillon
