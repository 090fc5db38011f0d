#pragma once

// Connects the developer tools to the game. Only the development build (--dev) reaches them: its
// debug panel handler stays alive and answers the shortcuts, and the gameplay window gets its in-level
// debug options. In any other run the handler destroys itself as it is made and nothing else is built.

#include "engine/scene/Object.h"

#include <string_view>

namespace Quillon::DevTools {

// Marks the run as the development build or not. Only with `dev` does it register the debug panel's
// and the console's windows, the panel's buttons and the gameplay window's in-level debug options.
void RegisterDevTools(bool dev);

// The debug panel handler's object, a root of the scene being built.
engine::Ref<engine::Object> CreateDebugPanelHandler();

// The stopwatch and the level maker's grid, each on a layer of its own over every window.
engine::Ref<engine::Object> CreateStopwatch(engine::Ref<engine::Object> parent);
engine::Ref<engine::Object> CreateLevelMaker(engine::Ref<engine::Object> parent);

// The first active object of that name in any loaded scene, or none.
engine::Ref<engine::Object> FindActiveObject(std::string_view name);

}  // namespace Quillon::DevTools
