#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/events/Callback.h"
#include "framework/events/EventID.h"

namespace Quillon::EventSystem {

// The process-wide publish and subscribe bus through which components talk without holding each other.
// A raise hands one payload to every handler of the event, higher priorities first and, within a
// priority, in the order of subscription. Components subscribe when they become active and unsubscribe
// with an equal handler when they become inactive.
class QuillEventHandler {
public:
    using HandlerList = std::vector<Callback>;
    // Priority lists, highest priority first. A list is shared so that a raise can walk a list that a
    // handler clears from under it.
    using PriorityMap = std::map<int, std::shared_ptr<HandlerList>, std::greater<int>>;
    using Table = std::map<EventID, PriorityMap>;

    QuillEventHandler() = delete;

    // Appends the handler at that priority. No test for duplicates: a handler added twice runs twice.
    static void AddListener(EventID eventType, const Callback& handler, int priority = 5);
    // Removes the first equal handler from each priority list of the event. Lists that empty stay.
    static void RemoveListener(EventID eventType, const Callback& handler);
    // Calls the event's handlers. The priorities are those the event has when the raise begins; each
    // list is copied when its turn comes. A handler that throws ends the raise and the exception
    // reaches the raiser.
    static void TriggerEvent(EventID eventType, const Payload& arg = {});
    // Empties the whole table.
    static void CleanUpTable();
    static const Table& EventTable();
};

}  // namespace Quillon::EventSystem
