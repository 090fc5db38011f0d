#pragma once

// Where window templates are registered: each under the content address of its window key, which is
// where the window map looks for it.

#include "engine/scene/Templates.h"
#include "framework/windows/Window.h"

namespace Quillon {

inline void RegisterWindowTemplate(Window window, engine::Templates::Builder build) {
    engine::Templates::Register(WindowAddress(window), std::move(build));
}

}  // namespace Quillon
