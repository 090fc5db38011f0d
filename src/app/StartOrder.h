#pragma once

// The managers of the whole run, in the order they start in the persistent scene: encryption, timer
// definitions, analytics, session tracker, resources, player data, lives, room data and storage, pool,
// audio, overlay. Each step makes its manager's object; adding a manager is one line in StartOrder.cpp.

#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon::app {

struct StartStep {
    std::string name;                                       // the manager's object, named after it
    std::function<void(engine::Ref<engine::Object>)> make;  // adds the manager to that object
};

// The steps in start order.
const std::vector<StartStep>& StartOrder();

// Makes each step's object under `parent`, in order.
void StartManagers(engine::Ref<engine::Object> parent);

}  // namespace Quillon::app
