/*
 * Holds the level flow in one slot beside its owner's lifetime, so Get can drop the pointer once
 * the owner is dead.
 */
#include "board/bridge/BoardLevelFlow.h"

#include <memory>

namespace Quillon {

namespace {
struct Registered {
    BoardLevelFlow* flow = nullptr;
    std::shared_ptr<engine::Lifetime> owner;
};
Registered& Current() {
    static Registered registered;
    return registered;
}
}  // namespace

BoardLevelFlow* BoardLevelFlow::Get() {
    auto& current = Current();
    if (current.owner && !current.owner->alive) current = {};
    return current.flow;
}

void BoardLevelFlow::Register(BoardLevelFlow* flow, engine::Ref<engine::Trackable> owner) {
    Current() = {flow, owner.RawLifetime()};
}

void BoardLevelFlow::Unregister(const BoardLevelFlow* flow) {
    // A flow that has already been replaced must not clear its successor's registration.
    if (Current().flow == flow) Current() = {};
}

}  // namespace Quillon
