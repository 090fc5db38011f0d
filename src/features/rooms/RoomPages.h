#pragma once

// The builders of the rooms feature's two pages of the home window and of one room card, and where a
// room stands on a page: its canvas placed so that the room's middle band is the middle of the screen.

#include <memory>

#include "economy/home/NavigationTab.h"
#include "features/rooms/RoomData.h"

namespace Quillon {

// The room's canvas and its centre from a page's centre (pages sit 5 units above the screen's middle;
// the room's point 800 from its top lands on the screen's middle).
inline constexpr engine::Vec2 kRoomCanvas{1170, 1560};
inline constexpr engine::Vec2 kRoomOffset{0, 15};

engine::Ref<NavigationTab> BuildDecorPage(engine::Ref<engine::Object> page, std::shared_ptr<const RoomData> rooms);
engine::Ref<NavigationTab> BuildRoomsPage(engine::Ref<engine::Object> page, std::shared_ptr<const RoomData> rooms);
engine::Ref<engine::Object> RoomCardTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
