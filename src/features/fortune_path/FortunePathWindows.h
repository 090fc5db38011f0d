#pragma once

// How the fortune path joins the game: its window, its home widget (the streak number and the
// fortune-path timer) and the win-streak panel of the give-up confirmation.

#include "engine/scene/Object.h"

namespace Quillon {

class ExitConfirmationPopup;

void RegisterFortunePathWindows();
// Adds the win-streak panel's behaviour to the give-up confirmation's panel `streak`.
void BuildFortunePathExitPanel(engine::Ref<engine::Object> streak, engine::Ref<ExitConfirmationPopup> confirmation);

}  // namespace Quillon
