#pragma once

// Calls an action in a later frame than the one it is asked in, while its owner lives. Window loads
// promise to end in a later frame than their request; a timed call of no length asked for before the
// frame's timed-call phase would still run in the same frame, so the call checks and waits once more.

#include "engine/scene/Object.h"

#include <functional>

namespace Quillon {

void CallNextFrame(engine::Ref<engine::Trackable> owner, std::function<void()> action);

}  // namespace Quillon
