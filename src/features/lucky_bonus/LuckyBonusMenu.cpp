/*
 * Sets the saved rung back to 0 by two routes: in Start, when the reset flag was left set, and at
 * once when a timer event names the lucky-bonus timer. The event route works between OnEnable and
 * OnDisable, which must name the same event and method.
 */
#include "features/lucky_bonus/LuckyBonusMenu.h"

#include <any>

#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/timers/TimerData.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

void LuckyBonusMenu::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LuckyBonusMenu::OnTimerRestarted}, 5);
}

void LuckyBonusMenu::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LuckyBonusMenu::OnTimerRestarted});
}

void LuckyBonusMenu::Start() {
    if (!PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false)) return;
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 0);
    // Cleared once applied; left set, the next Start would wipe the player's new progress.
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false);
}

void LuckyBonusMenu::OnTimerRestarted(const EventSystem::Payload& args) {
    const auto* table = std::any_cast<PayloadTable>(&args);
    if (!table) return;
    auto found = table->find("timerTaskType");
    if (found == table->end()) return;
    // The pointer form of any_cast gives null on a wrong type, so a foreign payload is ignored.
    const auto* type = std::any_cast<TimerType>(&found->second);
    if (type && *type == TimerType::LuckyBonus)
        PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 0);
}

}  // namespace Quillon
