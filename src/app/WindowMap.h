#pragma once

// The window map: which template each window key opens. The window manager of the home scene is
// filled from it.

#include "framework/windows/Window.h"

#include <map>
#include <string>

namespace Quillon {
class ScreenManager;
}

namespace Quillon::app {

// Window key -> template address, for every window that has a template today.
const std::map<Window, std::string>& WindowMap();

void FillWindowMap(ScreenManager& manager);

}  // namespace Quillon::app
