/*
 * Ties the key Window::Gameplay to GamePlayScreenTemplate, so that the key leads to that template.
 */
#include "board/hud/LevelWindows.h"

#include "board/hud/GamePlayScreen.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

void RegisterLevelWindowTemplates() {
    RegisterWindowTemplate(Window::Gameplay, GamePlayScreenTemplate);
}

}  // namespace Quillon
