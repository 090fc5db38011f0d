#pragma once

// A list of handlers that a widget calls when something happens to it (a click, a new value). A
// handler may name an owner; it is skipped once that owner is destroyed. Handlers added while the
// signal runs wait for its next run; handlers removed meanwhile do not run.

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace engine::ui {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler, Ref<Trackable> owner = {}) {
        int id = ++lastId_;
        entries_.push_back({id, std::move(handler), owner, static_cast<bool>(owner)});
        return id;
    }
    void Remove(int id) {
        for (auto& entry : entries_)
            if (entry.id == id) entry.removed = true;
        if (depth_ == 0) Compact();
    }
    void RemoveAll() {
        for (auto& entry : entries_)
            entry.removed = true;
        if (depth_ == 0) Compact();
    }
    int Count() const {
        int count = 0;
        for (const auto& entry : entries_)
            count += entry.removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args) {
        ++depth_;
        struct Leave {
            Signal* signal;
            ~Leave() {
                if (--signal->depth_ == 0) signal->Compact();
            }
        } leave{this};
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owned && !entries_[i].owner) continue;
            Handler handler = entries_[i].handler;  // a copy: the handler may add to this signal
            handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
        Ref<Trackable> owner;
        bool owned;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.owned && !e.owner); });
    }

    std::vector<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine::ui
