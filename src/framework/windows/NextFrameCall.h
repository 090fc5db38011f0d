#pragma once

// Calls an action in a later frame than the one it is asked in, while its owner lives: how window
// loads keep their promise to end in a later frame than their request.

#include "engine/scene/Object.h"

#include <functional>

namespace Quillon {

void CallNextFrame(engine::Ref<engine::Trackable> owner, std::function<void()> action);

}  // namespace Quillon
