#include "features/daily_puzzle/PuzzleTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

void PuzzleTimer::StartTimer() {
    isStarted = true;
    int turn = ++generation_;
    Show();
    // One tick a second while this start is the latest one.
    InvokeRepeating(
        [this, turn] {
            if (turn == generation_ && isStarted) Tick();
        },
        1.0f, 1.0f);
}

void PuzzleTimer::StopTimer() {
    isStarted = false;
    ++generation_;
    CancelInvoke();
}

void PuzzleTimer::Tick() {
    countDownTime -= 1;
    if (countDownTime <= 0) {
        countDownTime = 0;
        Show();
        StopTimer();
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE);
        return;
    }
    Show();
}

void PuzzleTimer::Show() {
    if (!timerText) return;
    int seconds = static_cast<int>(std::max(0.0, std::ceil(countDownTime)));
    timerText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void PuzzleTimer::OnApplicationPause(bool paused) {
    double now = engine::Time::UnscaledTimeSinceStart();
    if (paused) {
        pausedAt_ = now;
        return;
    }
    if (isStarted && pausedAt_ >= 0) countDownTime -= now - pausedAt_;
    pausedAt_ = -1;
}

}  // namespace Quillon
