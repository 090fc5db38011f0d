/*
 * Maps a room id to its own save file and keeps one room's data in memory as the current one.
 * Awake loads the room named by the preferences. LoadData leaves the current data alone, whereas
 * SaveData and LoadCurrentRoomData replace it.
 */
#include "framework/save/RoomDataManager.h"

#include <algorithm>

#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/DataSerializer.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

std::string RoomDataManager::FileName(int roomId) {
    return "roomData_" + std::to_string(roomId) + ".dat";
}

int RoomDataManager::SavedRoomId() {
    return std::max(1, PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::decor_room_id, 1));
}

std::optional<RoomFileData> RoomDataManager::LoadData(int roomId) {
    auto fileName = FileName(roomId);
    QuillonUtils::LogError("Loading data from " + fileName);
    auto data = DataSerializer::Load<RoomFileData>(fileName);
    if (!data) QuillonUtils::Log(" Error with Loading..");
    return data;
}

void RoomDataManager::SaveData(int roomId, const RoomFileData& roomFileData) {
    // The data become current before the write, so the game goes on with them whatever the write
    // gives.
    currentRoomFileData = roomFileData;
    DataSerializer::Save(FileName(roomId), roomFileData);
    QuillonUtils::Log("Done Saving");
}

std::optional<RoomFileData>& RoomDataManager::LoadCurrentRoomData() {
    currentRoomFileData = LoadData(SavedRoomId());
    return currentRoomFileData;
}

RoomFileData& RoomDataManager::CurrentRoomFileData() {
    if (!currentRoomFileData) {
        currentRoomFileData.emplace();
        // The new record carries the saved room's id and no colours, and it is not written until
        // SaveData is called.
        currentRoomFileData->RoomId = SavedRoomId();
    }
    return *currentRoomFileData;
}

void RoomDataManager::Awake() {
    Instance = engine::Ref<RoomDataManager>(this);
    LoadCurrentRoomData();
}

void RoomDataManager::OnDestroy() {
    // If another copy's Awake has since taken over Instance, that reference must stay.
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace Quillon
