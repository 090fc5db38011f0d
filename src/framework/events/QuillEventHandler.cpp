/*
 * Maps an event and a priority to a shared handler list and runs those lists when the event is
 * raised. Adding, removing and clearing hold one mutex while they change the map. EventTable hands
 * out the live map, not a copy.
 */
#include "framework/events/QuillEventHandler.h"

#include <mutex>

namespace Quillon::EventSystem {

namespace {

QuillEventHandler::Table& table() {
    static QuillEventHandler::Table eventTable;
    return eventTable;
}

std::mutex& tableLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void QuillEventHandler::AddListener(EventID eventType, const Callback& handler, int priority) {
    std::lock_guard guard(tableLock());
    auto& list = table()[eventType][priority];
    // A new priority gets a null pointer from operator[], so its list is made here; removing and
    // raising dereference the pointer without a test.
    if (!list) list = std::make_shared<HandlerList>();
    list->push_back(handler);
}

void QuillEventHandler::RemoveListener(EventID eventType, const Callback& handler) {
    std::lock_guard guard(tableLock());
    auto event = table().find(eventType);
    if (event == table().end()) return;
    for (auto& [priority, list] : event->second) {
        auto found = std::find(list->begin(), list->end(), handler);
        if (found != list->end()) list->erase(found);
    }
}

void QuillEventHandler::TriggerEvent(EventID eventType, const Payload& arg) {
    auto event = table().find(eventType);
    if (event == table().end()) return;
    std::vector<std::shared_ptr<HandlerList>> lists;
    lists.reserve(event->second.size());
    for (const auto& [priority, list] : event->second)
        lists.push_back(list);
    for (const auto& list : lists) {
        // The copy keeps this loop valid when a handler subscribes or unsubscribes. A handler that
        // priority 9 adds to an existing list 5 still runs in this raise.
        const HandlerList handlers = *list;
        for (const auto& handler : handlers) {
            if (handler.IsAlive()) handler(arg);
        }
    }
}

void QuillEventHandler::CleanUpTable() {
    std::lock_guard guard(tableLock());
    table().clear();
}

const QuillEventHandler::Table& QuillEventHandler::EventTable() {
    return table();
}

}  // namespace Quillon::EventSystem
