#pragma once

// A room's template, built from its layout in the room table: the backdrop, every piece of every item
// at its rectangle (an image, a canvas group, a button and DecorObject), the tap markers, and for a
// placement room the clean-up overlay and its button; DecorRoomData and DecorRoom on the root.

#include "engine/scene/Object.h"
#include "features/rooms/RoomTable.h"

namespace Quillon {

engine::Ref<engine::Object> BuildRoomTemplate(engine::Ref<engine::Object> parent, const RoomRecordLayout& record);

}  // namespace Quillon
