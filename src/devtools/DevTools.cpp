#include "devtools/DevTools.h"

#include "board/hud/GamePlayScreen.h"
#include "devtools/DebugOptions.h"
#include "devtools/DebugPanelHandler.h"
#include "devtools/DebugScreen.h"
#include "devtools/DeveloperConsole.h"
#include "devtools/LevelMaker.h"
#include "engine/scene/Scene.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon::DevTools {

void RegisterDevTools(bool dev) {
    GlobalVariables::isDevelopmentBuild = dev;
    GamePlayScreen::buildDebugOptions = {};
    // A player's run has no template to open, so even a stray request for a tool's window is refused.
    if (!dev) return;
    RegisterWindowTemplate(Window::DebugPanel, DebugScreenTemplate);
    RegisterWindowTemplate(Window::Console, ConsoleTemplate);
    DebugPanelHandler::RegisterButtons();
    GamePlayScreen::buildDebugOptions = DebugOptionsTemplate;
}

engine::Ref<engine::Object> CreateDebugPanelHandler() {
    auto object = engine::Object::Create("DebugPanelHandler");
    object->Rect().Stretch();
    object->Add<DebugPanelHandler>();
    return object;
}

engine::Ref<engine::Object> CreateLevelMaker(engine::Ref<engine::Object> parent) {
    // Its close button goes the way of the shortcut, so the handler forgets the grid.
    return LevelMakerTemplate(parent, [parent] {
        if (!parent) return;
        if (auto handler = parent->Get<DebugPanelHandler>()) handler->ToggleLevelMaker();
    });
}

engine::Ref<engine::Object> FindActiveObject(std::string_view name) {
    for (auto* scene : engine::SceneManager::Loaded())
        for (auto& root : scene->RootObjects()) {
            engine::Ref<engine::Object> found;
            root->Walk(false, [&](const engine::Object& node) {
                if (!found && node.Name() == name)
                    found = engine::Ref<engine::Object>(const_cast<engine::Object*>(&node));
                return !found;
            });
            if (found) return found;
        }
    return {};
}

}  // namespace Quillon::DevTools
