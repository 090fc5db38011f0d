/*
 * Runs a countdown as a stored end time in milliseconds rather than a count of ticks. InitTimer
 * sets the key and either resumes the stored end or writes a new one, StartTimer loads it and
 * begins ticking, and TickTimeStamp shows what is left until zero, then stops, resets and raises
 * the event.
 */
#include "framework/timers/InitializableTimerHandler.h"

#include "framework/events/QuillEventHandler.h"

namespace Quillon {

void InitializableTimerHandler::OnEnable() {
    timeStampKey = TimerTypeName(timerType);
}

void InitializableTimerHandler::InitTimer(int hours, int minutes, engine::Ref<engine::ui::Label> label,
                                          const std::string& key) {
    timerText = std::move(label);
    timeStampKey = key;
    isTimerRunning = true;
    auto stored = ReadTimestamp(key);
    if (!stored || *stored - Now() <= 0) {
        totalSeconds = hours * 3600 + minutes * 60;
        timeLastInSeconds = totalSeconds;
        // With 1 hour 30 minutes the length is 5400 seconds and the end lies 5,400,000 ms ahead.
        // Widening to 64 bits before the multiplication keeps lengths above 2,147,483 seconds from
        // overflowing a 32-bit product.
        WriteTimestamp(key, Now() + std::int64_t{totalSeconds} * 1000);
        isTimerRunning = false;
    }
    LoadStoredTimeStamp();
}

void InitializableTimerHandler::InitTimer(int seconds, engine::Ref<engine::ui::Label> label, const std::string& key) {
    timerText = std::move(label);
    timeStampKey = key;
    totalSeconds = seconds;
    timeLastInSeconds = seconds;
    WriteTimestamp(key, Now() + std::int64_t{seconds} * 1000);
    isTimerRunning = false;
    LoadStoredTimeStamp();
}

void InitializableTimerHandler::InitTimerAndStart(int hours, int minutes, engine::Ref<engine::ui::Label> label,
                                                  const std::string& key) {
    InitTimer(hours, minutes, std::move(label), key);
    StartTimer();
}

void InitializableTimerHandler::InitTimerAndStart(int seconds, engine::Ref<engine::ui::Label> label,
                                                  const std::string& key) {
    InitTimer(seconds, std::move(label), key);
    StartTimer();
}

bool InitializableTimerHandler::CheckIfRemainigTimeIsZero() {
    LoadStoredTimeStamp();
    return timerEndTimestamp - Now() <= 0;
}

void InitializableTimerHandler::ResetTime() {
    timeLastInSeconds = totalSeconds;
    WriteTimestamp(timeStampKey, Now());
    LoadStoredTimeStamp();
}

void InitializableTimerHandler::StartTimer() {
    LoadStoredTimeStamp();
    TimerHandler::StartTimer();
    isTimerRunning = true;
}

void InitializableTimerHandler::TickTimeStamp() {
    auto remaining = Tick();
    ShowRemaining(remaining);
    if (remaining.count() > 0 || !isTimerRunning) return;
    // The flag is cleared first so that later ticks return early. The event comes last: a listener
    // that starts the timer again would otherwise have its new end overwritten by ResetTime.
    isTimerRunning = false;
    StopTimer();
    ResetTime();
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_ENDED, timeStampKey);
}

void InitializableTimerHandler::WriteTimestamp(const std::string& key, std::int64_t endMilliseconds) {
    TimerHandler::WriteTimestamp(key, endMilliseconds);
}

std::string InitializableTimerHandler::FormatTime(Milliseconds span) {
    return TimerCountdown::FormatTimeHours(span);
}

void InitializableTimerHandler::OnApplicationQuit() {
    // The end is a moment, not a remainder, so time spent closed counts: 600 seconds left at quit
    // are 400 after 200 seconds away.
    if (timerEndTimestamp - Now() > 0) {
        WriteTimestamp(timeStampKey, timerEndTimestamp);
    } else {
        WriteTimestamp(timeStampKey, Now());
        LoadStoredTimeStamp();
    }
}

}  // namespace Quillon
