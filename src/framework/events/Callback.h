#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/scene/Object.h"

namespace Quillon::EventSystem {

// A bus payload: nothing, a boxed value, a text, the raising component, or a PayloadTable.
using Payload = std::any;
using PayloadTable = std::map<std::string, std::any>;

// A bus handler: one method of one target object, called with the raise's payload. Two handlers are equal
// when they name the same target and the same method, so a component that builds its handler anew when it
// goes inactive removes the one it subscribed when it became active.
//
// The target is also the handler's owner: a handler whose owner has been destroyed is skipped.
class Callback {
public:
    // `method` may be declared in a base of the target's class.
    template <class T, class C>
    requires std::is_base_of_v<C, T> Callback(T* target, void (C::*method)(const Payload& arg))
        : target_(static_cast<C*>(target)),
          type_(typeid(C)),
          call_([target, method](const Payload& arg) { (target->*method)(arg); }) {
        static_assert(sizeof(method) <= sizeof(method_), "method pointer larger than expected");
        std::memcpy(method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Trackable, T>) owner_ = target->GetLifetime();
    }

    void operator()(const Payload& arg) const { call_(arg); }

    // False once the owner is known to have been destroyed.
    bool IsAlive() const { return !owner_ || owner_->alive; }

    const void* Target() const { return target_; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.target_ == b.target_ && a.type_ == b.type_ && a.method_ == b.method_;
    }

private:
    const void* target_;
    std::type_index type_;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::function<void(const Payload&)> call_;
    // Set when the target is a scene object or component; plain targets unsubscribe before they go.
    std::shared_ptr<const engine::Lifetime> owner_;
};

}  // namespace Quillon::EventSystem
