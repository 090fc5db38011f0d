/*
 * Turns the room table into the list the game runs with and answers lookups and progress from it.
 * FromTable copies what is needed of each record, item shapes included, so Progress can count
 * without instantiating a template.
 */
#include "features/rooms/RoomData.h"

#include <algorithm>

namespace Quillon {

const RoomData::Room* RoomData::GetRoomData(int id) const {
    for (const auto& room : roomList)
        if (room.RoomId == id) return &room;
    return nullptr;
}

std::pair<int, int> RoomData::Progress(const RoomFileData& record) const {
    const auto* room = GetRoomData(record.RoomId);
    if (!room) return {0, 0};
    return {RoomRules::CountDone(record, room->items), static_cast<int>(room->items.size())};
}

std::string RoomData::TemplateAddress(int roomId) {
    return "rooms/Room" + std::to_string(roomId);
}

namespace {
// Table pictures are paths below the art folder.
std::string Art(const std::string& path) {
    // An absent picture stays absent; with the prefix it would turn into a path that names no
    // picture.
    return path.empty() ? path : "art/" + path;
}
}  // namespace

RoomData RoomData::FromTable(const RoomTable& table) {
    RoomData data;
    for (const auto& record : table.roomList) {
        std::vector<RoomRules::ItemShape> items;
        for (const auto& item : record.DecorRoomPrefab.decorRoomData.decorObjectList) {
            // An option counts only if each piece has a colour for it: with three main colours and
            // pieces of three and two colours, options becomes 2.
            int options = static_cast<int>(item.mainColors.size());
            for (const auto& colours : item.decorObjectColorDictionary.values)
                options = std::min(options, static_cast<int>(colours.size()));
            items.push_back({item.id, options});
        }
        data.roomList.push_back({.RoomId = record.RoomId,
                                 .RoomName = record.RoomName,
                                 .DecorRoomPrefab = TemplateAddress(record.RoomId),
                                 .RoomHeader = Art(record.RoomHeader),
                                 .RoomDefaultRender = Art(record.RoomDefaultRender),
                                 .isNewRoom = record.isNewRoom,
                                 .messyRoomSprite = Art(record.messyRoomSprite.value_or("")),
                                 .items = std::move(items)});
    }
    return data;
}

// Hands out the pointer itself by reference, so the list is set by assigning to the result; it is
// created on the first call.
std::shared_ptr<const RoomData>& RoomData::Shared() {
    static std::shared_ptr<const RoomData> shared;
    return shared;
}

}  // namespace Quillon
