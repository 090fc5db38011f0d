#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "framework/save/RoomFileData.h"

namespace Quillon {

// Keeps the decoration choices of each room in a save file of its own, "roomData_ID.dat", and holds the
// current room's data. The current room is the saved decor_room_id, where an id below 1 reads as 1.
class RoomDataManager : public engine::Component {
public:
    static inline engine::Ref<RoomDataManager> Instance;

    // The room's data, or nothing when its file is missing or unreadable.
    std::optional<RoomFileData> LoadData(int roomId);
    // Makes the data current and writes the room's file.
    void SaveData(int roomId, const RoomFileData& roomFileData);
    // Loads the current room's data and makes it current, even when that is nothing.
    std::optional<RoomFileData>& LoadCurrentRoomData();
    // The current data; when there is none, a new empty one for the current room becomes current.
    RoomFileData& CurrentRoomFileData();

    // The saved current room, at least 1.
    static int SavedRoomId();
    static std::string FileName(int roomId);

    std::optional<RoomFileData> currentRoomFileData;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillon
