/*
 * Turns two separate continue counters into prices through the shared price schedule. Asking for a
 * price does not advance a counter; that is a separate call, so a price can be shown repeatedly
 * before it is paid.
 */
#include "board/level/PlayOnCoins.h"

#include "board/level/LevelFlowRules.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

void PlayOnCoins::Awake() {
    // Published at once, so the level flow can price a continue before the first frame.
    instance = this;
}

void PlayOnCoins::Start() {
    instance = this;
}

void PlayOnCoins::OnEnable() {
    // Despite the handler's name, it runs on the level-completed event.
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                   {this, &PlayOnCoins::Callback_Event_On_Level_Started});
}

void PlayOnCoins::OnDisable() {
    // Must name the same event, object and method as OnEnable.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                      {this, &PlayOnCoins::Callback_Event_On_Level_Started});
}

int PlayOnCoins::GetCoinCountToContinuePlaying() const {
    return LevelFlowRules::PlayOnPrice(outOfSpaceCounter);
}

int PlayOnCoins::GetCoinCountToContinuePlayingOnOutOfTime() const {
    return LevelFlowRules::PlayOnPrice(outOfTimeCounter);
}

void PlayOnCoins::ResetCounter() {
    // Both schedules return to the first price together.
    outOfSpaceCounter = 0;
    outOfTimeCounter = 0;
}

void PlayOnCoins::Callback_Event_On_Level_Started(const EventSystem::Payload&) {
    ResetCounter();
}

}  // namespace Quillon
