#pragma once

// The season pass's windows, its home widget and its member of the home popup sequence.

#include "engine/scene/Object.h"

namespace Quillon {

class LumoPassScreen;
class LumoPassInfoScreen;
class LumoPassNewSeasonPopup;

void RegisterLumoPassWindows();

engine::Ref<engine::Object> LumoPassScreenTemplate(engine::Ref<engine::Object> parent);
engine::Ref<engine::Object> LumoPassInfoScreenTemplate(engine::Ref<engine::Object> parent);
engine::Ref<engine::Object> LumoPassNewSeasonPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
