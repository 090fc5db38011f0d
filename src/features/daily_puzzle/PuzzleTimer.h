#pragma once

// The daily puzzle's countdown on the gameplay window. While started it ticks once a second: it lowers
// `countDownTime` by one and shows it, with a soft tick over the last ten seconds; the tick after 0:00
// raises EVENT_ON_PUZZLE_TIMER_COMPLETE and stops, so 90 s end 91 s after the start. Device time spent
// with the app paused is taken off when it resumes; a clock set back gives nothing back.

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

class PuzzleTimer : public engine::Component {
public:
    engine::Ref<engine::ui::Label> timerText;
    double countDownTime = 0;
    bool isStarted = false;
    std::int64_t pauseDateTime = 0;  // device milliseconds at the pause; 0 when not paused
    int sfxStartTime = 10;

    void SetTimer(double time);
    // Starting a running countdown keeps its one tick loop.
    void StartTimer();
    void StopTimer();
    bool IsRunning() const { return isStarted; }

protected:
    // In the development build the O key ends the countdown.
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void Tick();
    void Show();
    int generation_ = 0;
    int keyHandler_ = 0;
};

}  // namespace Quillon
