#pragma once

// The daily puzzle's countdown on the gameplay window: while started it lowers `countDownTime` by one
// every second and shows it; at 0 it shows 0, raises EVENT_ON_PUZZLE_TIMER_COMPLETE and stops. Time
// spent with the app paused is taken off when it resumes.

#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

class PuzzleTimer : public engine::Component {
public:
    double countDownTime = 0;
    bool isStarted = false;
    engine::Ref<engine::ui::Label> timerText;

    void StartTimer();
    void StopTimer();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void Tick();
    void Show();
    double pausedAt_ = -1;
    int generation_ = 0;
};

}  // namespace Quillon
