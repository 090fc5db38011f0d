/*
 * Plain linear scans over a room's items; the pointer they return aims into decorObjectList, so it
 * lasts only until that vector is changed.
 */
#include "features/rooms/DecorRoomData.h"

namespace Quillon {

DecorRoomData::DecorObjectData* DecorRoomData::GetDecorObjectData(const std::string& id) {
    for (auto& item : decorObjectList)
        if (item.id == id) return &item;
    return nullptr;
}

const DecorRoomData::DecorObjectData* DecorRoomData::GetDecorObjectData(const std::string& id) const {
    for (const auto& item : decorObjectList)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace Quillon
