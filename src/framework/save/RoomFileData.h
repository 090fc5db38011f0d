#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/NrbfObject.h"
#include "engine/storage/NrbfReader.h"

namespace Quillon {

// The root of a room's save file "roomData_ID.dat": the colour chosen for each decor object of the room.
struct RoomFileData {
    static constexpr std::string_view kClassName = "Quillon.RoomFileData";

    std::map<std::string, std::int32_t> decorObject;  // decor object id to its colour index
    std::int32_t RoomId = 0;

    std::shared_ptr<engine::NrbfObject> ToNrbf() const;
    // Throws engine::NrbfError for a graph that is not a room's data.
    static RoomFileData FromNrbf(const engine::NrbfObject& root);
    static void RegisterClasses(engine::NrbfRegistry& registry);
};

}  // namespace Quillon
