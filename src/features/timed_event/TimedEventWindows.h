#pragma once

// How the timed event joins the game: its tables, the popup's template (also a member of the home
// popup sequence), the button on the home page, and the manager of the persistent scene.

#include <filesystem>

#include "engine/scene/Object.h"

namespace Quillon {

// Loads the timed event's tables from `contentDir` and registers the popup and the home button.
void RegisterTimedEventWindows(const std::filesystem::path& contentDir);
// The home page's event button, built in `slot`.
engine::Ref<engine::Object> TimedEventButtonTemplate(engine::Ref<engine::Object> slot);
// Adds the manager, with its countdown and the loaded tables, to `object`.
void MakeTimedEventManager(engine::Ref<engine::Object> object);

}  // namespace Quillon
