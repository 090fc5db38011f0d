#pragma once

// How the rooms join the game: the room table is read, every room's template is registered under its
// address, the rooms and decor pages of the home window and the room view window are registered, and
// the storage manager learns the rooms' default pictures.

#include <filesystem>

#include "engine/scene/Object.h"

namespace Quillon {

// Loads content/tables/rooms.json from `contentDir` and registers the templates and pages.
void RegisterRoomWindows(const std::filesystem::path& contentDir);
// A start-order step: hands the storage manager the rooms it loads pictures for.
void MakeRoomPictures(engine::Ref<engine::Object> object);

}  // namespace Quillon
