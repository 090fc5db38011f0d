/*
 * Counts down once a second, updating the label and playing sounds, and raises the completion
 * event when the time is used up. SetTimer only stores the time; StartTimer shows it and begins
 * ticking. Time spent with the application paused is taken off on return.
 */
#include "features/daily_puzzle/PuzzleTimer.h"

#include <algorithm>

#include "engine/storage/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

void PuzzleTimer::SetTimer(double time) {
    countDownTime = time;
}

void PuzzleTimer::StartTimer() {
    if (isStarted) return;
    isStarted = true;
    // Each start takes a new number and StopTimer moves it on, so a callback left from an earlier
    // start finds a mismatch and does nothing.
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
    // Completion comes one tick after zero: from 1 second, the first tick shows 0:00 with the end
    // sound and the next raises the event.
    if (countDownTime <= 0) {
        Show();
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE);
        StopTimer();
        return;
    }
    countDownTime -= 1;
    const auto sound = DailyPuzzleRules::SoundAfterTick(countDownTime, sfxStartTime);
    if (auto audio = QuillAudioContainer::Instance; audio && sound != DailyPuzzleRules::CountdownSound::None)
        audio->PlaySFX(sound == DailyPuzzleRules::CountdownSound::Tick ? QuillAudioClip::AUDIO_CLIP_COUNT_DOWN_SFX
                                                                       : QuillAudioClip::AUDIO_CLIP_COUNT_DOWN_END_SFX);
    Show();
}

void PuzzleTimer::Show() {
    if (timerText) timerText->SetText(DailyPuzzleRules::TimeText(countDownTime));
}

void PuzzleTimer::OnEnable() {
    // A non-zero handler means the key is already registered, so enabling twice does not add a
    // second one. The key raises the completion event without stopping the count.
    if (!GlobalVariables::isDevelopmentBuild || keyHandler_ != 0) return;
    keyHandler_ = engine::ui::EventSystem::Current().onKey.Add(
        [this](const engine::ui::KeyEvent& key) {
            if (key.key == "O" || key.key == "o")
                EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE);
        },
        engine::Ref<engine::Trackable>(this));
}

void PuzzleTimer::OnDisable() {
    if (keyHandler_ == 0) return;
    engine::ui::EventSystem::Current().onKey.Remove(keyHandler_);
    keyHandler_ = 0;
}

void PuzzleTimer::OnApplicationPause(bool paused) {
    if (paused) {
        if (isStarted) pauseDateTime = engine::Clock::NowMilliseconds();
        return;
    }
    if (isStarted && pauseDateTime > 0) {
        // A device clock set back while away gives no time back.
        auto away = std::max<std::int64_t>(0, engine::Clock::NowMilliseconds() - pauseDateTime);
        // The result may be negative: 30 seconds left and 45 away give -15, and the next tick then
        // completes the timer.
        countDownTime -= static_cast<double>(away) / 1000.0;
    }
    // Clearing the mark keeps a second resume from taking off the same absence again.
    pauseDateTime = 0;
}

}  // namespace Quillon
