#pragma once

// The builders of the rooms feature's two pages of the home window and of one room card, and where a
// room stands on a page: its canvas placed so that the room's middle band is the middle of the screen.

#include <memory>

#include "economy/home/NavigationTab.h"
#include "features/rooms/RoomData.h"

namespace Quillon {

// The room's canvas and its centre from a page's centre. The completion snapshot is the screen's band from
// row 681 (of 2532, from the top) down, 877 high; the room sits so that the band holds its canvas rows 361
// to 1239, where the furniture stands. Pages sit 5 units above the screen's middle.
inline constexpr engine::Vec2 kRoomCanvas{1170, 1560};
inline constexpr engine::Vec2 kRoomOnScreen{0, 166};
inline constexpr engine::Vec2 kRoomOffset{0, 161};

engine::Ref<NavigationTab> BuildDecorPage(engine::Ref<engine::Object> page, std::shared_ptr<const RoomData> rooms);
engine::Ref<NavigationTab> BuildRoomsPage(engine::Ref<engine::Object> page, std::shared_ptr<const RoomData> rooms);
engine::Ref<engine::Object> RoomCardTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
