/*
 * Counts wins in a saved preference and sets the count back to zero on request or when the
 * fortune-path timer restarts. Increment, read and reset all work on the same key, so the static
 * read and the instance read agree at any moment. The restart event is heard only while the
 * component is enabled.
 */
#include "features/fortune_path/FortunePathManager.h"

#include <any>

#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/timers/TimerData.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

int FortunePathManager::SavedStreak() {
    return PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::fortune_path_win_streak, 0);
}

void FortunePathManager::Awake() {
    if (!Instance) Instance = this;
}

void FortunePathManager::OnDestroy() {
    // A later manager that was never the instance must not clear the reference to the first one.
    if (Instance.Get() == this) Instance.Reset();
}

void FortunePathManager::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &FortunePathManager::OnTimerRestarted}, 5);
}

void FortunePathManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &FortunePathManager::OnTimerRestarted});
}

void FortunePathManager::IncrementFortunePath() {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::fortune_path_win_streak, SavedStreak() + 1);
}

int FortunePathManager::GetFortunePathProgress() const {
    return SavedStreak();
}

void FortunePathManager::ResetFortunePath() {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::fortune_path_win_streak, 0);
}

void FortunePathManager::OnTimerRestarted(const EventSystem::Payload& args) {
    const auto* table = std::any_cast<PayloadTable>(&args);
    if (!table) return;
    auto found = table->find("timerTaskType");
    if (found == table->end()) return;
    // The value must be stored as a TimerType; an int with the same number fails this cast and the
    // streak is kept, as it is for other timers.
    const auto* type = std::any_cast<TimerType>(&found->second);
    if (type && *type == TimerType::FortunePath) ResetFortunePath();
}

}  // namespace Quillon
