#include "framework/timers/TimerHandler.h"

#include <cmath>

#include "engine/storage/Clock.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/timers/TimerManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

std::string TimerHandler::GetRemainingTime() {
    TickTimeStamp();
    return FormatTime(remainingTime);
}

double TimerHandler::CalculateTimeLastForFixedDay(const TimerData& data) {
    auto now = Now();
    auto seconds = now / 1000;
    auto localNow = engine::DateTime::FromEpoch(seconds, engine::Clock::UtcOffsetSeconds(seconds));
    // The wall clock has whole seconds; the rest of this second still runs.
    double length =
        TimerCountdown::CalculateTimeLastForFixedDay(data, localNow) - static_cast<double>(now % 1000) / 1000;
    // The target instant itself has passed too (a restart at the end lands on it): the next one is a week on,
    // or the period would end again at once and restart on every tick of that second.
    if (length <= 0) length += 7 * 24 * 3600;
    return length;
}

void TimerHandler::SetTimerData() {
    const TimerData* data = TimerManager::instance ? TimerManager::instance->GetTimerTaskData(timerType) : nullptr;
    if (!data) {
        QuillonUtils::LogError("Timer manager has no definition for " + std::string(TimerTypeName(timerType)));
        return;
    }
    QuillonUtils::LogError(fmt::format("Timer manager set: {} Data {}", TimerTypeName(timerType), data->timeInSeconds));
    timeStampKey = data->timeStampKey;
    repeatAfterEnd = data->repeatAfterEnd;
    timeLastInSeconds =
        data->resetTimeType == ResetTimeType::FixedDay ? CalculateTimeLastForFixedDay(*data) : data->timeInSeconds;
}

void TimerHandler::ResetTime() {
    StopTimer();
    WriteTimestamp(timeStampKey, Now() + static_cast<std::int64_t>(std::llround(timeLastInSeconds * 1000)));
    LoadStoredTimeStamp();
    StartTimer();
}

void TimerHandler::StartTimer() {
    InvokeRepeating([this] { TickTimeStamp(); }, 0, 1);
}

void TimerHandler::StopTimer() {
    CancelInvoke();
}

void TimerHandler::ShowRemaining(Milliseconds remaining) {
    if (timerText && !timerText->Text().empty()) timerText->SetText(FormatTime(remaining));
}

void TimerHandler::TickTimeStamp() {
    auto remaining = Tick();
    ShowRemaining(remaining);
    if (remaining.count() > 0 || !repeatAfterEnd) return;
    // Another handler on this key has restarted the period already: show its end, announce nothing.
    if (AdoptRestartElsewhere()) {
        ShowRemaining(Tick());
        return;
    }
    StopTimer();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED, PayloadTable{{"timerTaskType", timerType}});
    SetTimerData();
    WriteTimestamp(timeStampKey, Now() + static_cast<std::int64_t>(std::llround(timeLastInSeconds * 1000)));
    LoadStoredTimeStamp();
    StartTimer();
}

void TimerHandler::WriteTimestamp(const std::string& key, std::int64_t endMilliseconds) {
    timeStampKey = key;
    TimerCountdown::WriteTimestamp(endMilliseconds);
}

std::string TimerHandler::FormatTime(Milliseconds span) {
    return TimerCountdown::FormatTime(span);
}

void TimerHandler::Awake() {
    SetTimerData();
    LoadStoredTimeStamp();
}

void TimerHandler::OnEnable() {
    StartTimer();
}

void TimerHandler::OnDisable() {
    StopTimer();
}

void TimerHandler::OnApplicationPause(bool paused) {
    if (paused) {
        WriteUnlessChanged();
    } else {
        LoadStoredTimeStamp();
    }
}

void TimerHandler::OnApplicationQuit() {
    WriteUnlessChanged();
}

}  // namespace Quillon
