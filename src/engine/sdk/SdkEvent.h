#pragma once

// A notification of a stand-in service that several parts of the game attach to: every attached handler
// is called, in the order of attachment. Handlers are removed by the number Add gave. A handler may name
// an owner: once the owner is freed, however that came about, the handler is never called again. The
// services outlive the game's objects, which a world torn down at once frees without disabling them.

#include "engine/scene/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::sdk {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler, const Trackable* owner = nullptr) {
        std::erase_if(handlers_, [](const Entry& entry) { return entry.Gone(); });
        handlers_.push_back({++lastId_, std::move(handler), owner ? owner->GetLifetime() : nullptr});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id || entry.Gone(); });
    }
    // A handler may attach or remove others while the event runs: it walks a copy, and asks each owner
    // again just before its handler runs.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers)
            if (entry.handler && !entry.Gone()) entry.handler(args...);
    }
    // The handlers that can still be called.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& entry) { return !entry.Gone(); }));
    }

private:
    struct Entry {
        int id;
        Handler handler;
        std::shared_ptr<Lifetime> owner;  // null for a handler without an owner
        bool Gone() const { return owner && !owner->alive; }
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine::sdk
