#pragma once

// A notification of a stand-in service that several parts of the game attach to: every attached handler
// is called, in the order of attachment. Handlers are removed by the number Add gave.

#include <functional>
#include <utility>
#include <vector>

namespace engine::sdk {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // A handler may attach or remove others while the event runs: it walks a copy.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers)
            if (entry.second) entry.second(args...);
    }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace engine::sdk
