#pragma once

// How the rooms join the game: the room table is read, every room's template is registered under its
// address, the rooms and decor pages of the home window and the room view window are registered, and
// the storage manager learns the rooms' default pictures.

#include <filesystem>

#include "engine/scene/Object.h"

namespace Quillon {

// Loads content/tables/rooms.json from `contentDir` and registers the templates and pages.
void RegisterRoomWindows(const std::filesystem::path& contentDir);
// A start-order step after the storage manager's: hands it the rooms it loads pictures for.
void MakeRoomPictures(engine::Ref<engine::Object> object);

// The start list wakes its managers together once it is built; this one wakes after the storage
// manager and before its first frame, which loads the pictures.
class RoomPictureList : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Quillon
