#pragma once

// The room list of the game, in display order: what the decoration flow, the progress widget, the rooms
// tab, the room view window and the storage manager know of each room. Each record names the template
// of its room, which carries DecorRoomData and DecorRoom at its root. Room ids run 1, 2, 3 ... and the
// last id is the number of rooms.

#include <memory>
#include <string>
#include <vector>

#include "features/rooms/RoomRules.h"
#include "features/rooms/RoomTable.h"

namespace Quillon {

class RoomData {
public:
    struct Room {
        std::int32_t RoomId = 0;
        std::string RoomName;
        std::string DecorRoomPrefab;  // the template's address
        std::string RoomHeader;
        std::string RoomDefaultRender;
        bool isNewRoom = false;
        std::string messyRoomSprite;
        // The items of the room's template, for progress read without building the room.
        std::vector<RoomRules::ItemShape> items;
    };

    std::vector<Room> roomList;

    // The first record with the id, or null.
    const Room* GetRoomData(int id) const;
    const std::vector<Room>& GetRoomList() const { return roomList; }
    // The number of rooms, which is also the last room's id.
    int RoomCount() const { return static_cast<int>(roomList.size()); }

    // (saved entries that count, items) of the record's room; (0, 0) for a room not in the list.
    std::pair<int, int> Progress(const RoomFileData& record) const;

    // The records of the table, each naming the template address "rooms/RoomN".
    static RoomData FromTable(const RoomTable& table);
    static std::string TemplateAddress(int roomId);

    // The list the game runs with, set when the room templates are registered; empty until then.
    static std::shared_ptr<const RoomData>& Shared();
};

}  // namespace Quillon
