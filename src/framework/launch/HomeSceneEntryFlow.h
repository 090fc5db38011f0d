#pragma once

// In the home scene: on its first frame opens the first window: the gameplay window straight into
// level 1 for a brand-new player, else the startup screen (the home window).

#include "engine/scene/Object.h"
#include "framework/windows/Window.h"

namespace Quillon {

class HomeSceneEntryFlow : public engine::Component {
public:
    Window m_StartupScreen = Window::MainNavigation;

protected:
    void Start() override;
};

}  // namespace Quillon
