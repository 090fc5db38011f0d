#pragma once

// A list of no-result handlers that can be added to and removed from while a raise walks it: every change
// replaces the whole list, so a raise under way calls the handlers as they were when it began.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quillon {

template <class... Args>
class ListenerList {
public:
    using Handler = std::function<void(Args...)>;
    // Names one added handler, for Remove.
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        auto next = std::make_shared<Entries>(*entries_);
        Token token = ++lastToken_;
        next->emplace_back(token, std::move(handler));
        entries_ = std::move(next);
        return token;
    }
    void Remove(Token token) {
        auto next = std::make_shared<Entries>(*entries_);
        std::erase_if(*next, [token](const auto& entry) { return entry.first == token; });
        entries_ = std::move(next);
    }
    void Clear() { entries_ = std::make_shared<Entries>(); }
    bool Empty() const { return entries_->empty(); }
    std::size_t Size() const { return entries_->size(); }

    void Invoke(Args... args) const {
        auto walked = entries_;
        for (const auto& [token, handler] : *walked)
            if (handler) handler(args...);
    }

private:
    using Entries = std::vector<std::pair<Token, Handler>>;
    std::shared_ptr<const Entries> entries_ = std::make_shared<Entries>();
    Token lastToken_ = 0;
};

}  // namespace Quillon
