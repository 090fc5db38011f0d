#include "features/rooms/RoomData.h"

namespace Quillon {

const RoomData::Room* RoomData::GetRoomData(int id) const {
    for (const auto& room : roomList)
        if (room.RoomId == id) return &room;
    return nullptr;
}

std::string RoomData::TemplateAddress(int roomId) {
    return "rooms/Room" + std::to_string(roomId);
}

namespace {
// Table pictures are paths below the art folder.
std::string Art(const std::string& path) {
    return path.empty() ? path : "art/" + path;
}
}  // namespace

RoomData RoomData::FromTable(const RoomTable& table) {
    RoomData data;
    for (const auto& record : table.roomList) {
        data.roomList.push_back({.RoomId = record.RoomId,
                                 .RoomName = record.RoomName,
                                 .DecorRoomPrefab = TemplateAddress(record.RoomId),
                                 .RoomHeader = Art(record.RoomHeader),
                                 .RoomDefaultRender = Art(record.RoomDefaultRender),
                                 .isNewRoom = record.isNewRoom,
                                 .messyRoomSprite = Art(record.messyRoomSprite.value_or(""))});
    }
    return data;
}

std::shared_ptr<const RoomData>& RoomData::Shared() {
    static std::shared_ptr<const RoomData> shared;
    return shared;
}

}  // namespace Quillon
