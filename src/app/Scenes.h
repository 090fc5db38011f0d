#pragma once

// The game's three scenes as builders: "0_InitScene" (project settings and the persistent scene's
// loader), "1_PersistentManagers" (the managers of the whole run and the loading overlay) and
// "HomeScene" (the canvas, the window manager and the entry flow).

#include <memory>

namespace Quillon {
struct ProjectAssetManager;
}

namespace Quillon::app {

// Registers the three scenes and the templates they use.
void RegisterScenes(std::shared_ptr<const ProjectAssetManager> projectAssetManager);

}  // namespace Quillon::app
