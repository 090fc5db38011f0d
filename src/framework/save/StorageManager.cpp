/*
 * Keeps the counters in memory equal to the secure preferences and chooses a picture for each room
 * reached. Awake sets the data folder's path, which Start needs when it looks for snapshots after
 * reading the counters. Each counter change passes through Store, so the preference and the member
 * take the same value. A second map marks the rooms still on their default picture, and that mark
 * decides whether a new snapshot is accepted.
 */
#include "framework/save/StorageManager.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/storage/DataFolder.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// Hands the value back so that a caller can write the preference and set its member in one
// expression.
std::int32_t Store(Keys key, std::int32_t value) {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(key, value);
    return value;
}

// Whether the file starts as a PNG picture does, with its header chunk: a snapshot cut short or
// overwritten by something else is not shown.
bool LooksLikePng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The 24 bytes are the 8 of the signature, the header chunk's 4-byte length and 4-byte type,
    // and the 8 of the picture's width and height.
    char head[24] = {};
    // A file shorter than 24 bytes fails the read and counts as no picture.
    if (!in.read(head, sizeof head)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The chunk type stands at offset 12, after the signature (0 to 7) and the length (8 to 11).
    // Nothing beyond the header is examined.
    return std::equal(std::begin(kSignature), std::end(kSignature), reinterpret_cast<unsigned char*>(head)) &&
           std::string_view(head + 12, 4) == "IHDR";
}

}  // namespace

std::int32_t StorageManager::AddCurrentTrophyCount(std::int32_t trophy) {
    // Adds to the count, so 10 with a trophy argument of 3 stores and returns 13.
    // UpdateCurrentTrophyCount with 3 would make it 3.
    return currentTrophyCount_ = Store(Keys::trophy_count, currentTrophyCount_ + trophy);
}

std::int32_t StorageManager::UpdateCurrentTrophyCount(std::int32_t trophy) {
    return currentTrophyCount_ = Store(Keys::trophy_count, trophy);
}

void StorageManager::AddCollectedTrophy(std::int32_t trophy) {
    collectedTrophyCount_ = Store(Keys::collected_trophy_count_main, collectedTrophyCount_ + trophy);
}

void StorageManager::ResetCollectedTrophy() {
    // The home menu's count exists only as a preference here, so it has no member to reset.
    collectedTrophyCount_ = Store(Keys::collected_trophy_count_main, 0);
    Store(Keys::collected_trophy_count_homemenu, 0);
}

std::int32_t StorageManager::AddCurrentGoldenTileCount(std::int32_t goldenTile) {
    return currentGoldenTileCount_ = Store(Keys::goldentile_count, currentGoldenTileCount_ + goldenTile);
}

std::int32_t StorageManager::UpdatedCurrentGoldenTileCount(std::int32_t goldenTile) {
    return currentGoldenTileCount_ = Store(Keys::goldentile_count, goldenTile);
}

void StorageManager::AddCollectedGoldenTile(std::int32_t goldenTile) {
    collectedGoldenTileCount_ = Store(Keys::collected_goldentile_count, collectedGoldenTileCount_ + goldenTile);
}

void StorageManager::ResetCollectedGoldenTile() {
    collectedGoldenTileCount_ = Store(Keys::collected_goldentile_count, 0);
}

std::int32_t StorageManager::UpdateRoomId(std::int32_t roomId) {
    currentRoomId_ = Store(Keys::decor_room_id, roomId);
    return roomId;
}

void StorageManager::CollectionChestRewarded(std::int32_t level) {
    collectionChestRewardedLevel_ = Store(Keys::chest_reward_level, level);
}

// Level 0 stands for no pending chest, and it is also what LoadChestRewardLevel reads when nothing
// is stored.
void StorageManager::ClearCollectionChestReward() {
    collectionChestRewardedLevel_ = Store(Keys::chest_reward_level, 0);
}

void StorageManager::AddNewScreenShot(int roomId, const std::string& sprite) {
    auto found = roomDecorSprites.find(roomId);
    // A room without an entry takes the picture, and so does one whose entry is the default. An
    // entry that is already a snapshot is kept.
    if (found != roomDecorSprites.end() && !showsDefault_[roomId]) return;
    roomDecorSprites[roomId] = sprite;
    showsDefault_[roomId] = false;
}

void StorageManager::LoadCurrentTrophyCount() {
    currentTrophyCount_ = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::trophy_count, 0);
    collectedTrophyCount_ = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_trophy_count_main, 0);
}

void StorageManager::LoadGoldenTileCount() {
    currentGoldenTileCount_ = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::goldentile_count, 0);
    collectedGoldenTileCount_ = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentile_count, 0);
}

void StorageManager::LoadRoomId() {
    // Goes through RoomDataManager so that both managers apply the same lower limit of 1 to the
    // stored id.
    currentRoomId_ = RoomDataManager::SavedRoomId();
}

void StorageManager::LoadChestRewardLevel() {
    collectionChestRewardedLevel_ = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::chest_reward_level, 0);
}

void StorageManager::LoadCounters() {
    LoadCurrentTrophyCount();
    LoadGoldenTileCount();
    LoadRoomId();
    LoadChestRewardLevel();
}

std::filesystem::path StorageManager::SnapshotPath(int roomId) const {
    return SavePath / ("Room" + std::to_string(roomId) + ".png");
}

void StorageManager::LoadRoomPictures() {
    // Read from the preferences and not from currentRoomId_, so the pictures do not depend on
    // LoadCounters having run. With 3 saved, rooms 1 to 3 get a picture and room 4 gets no entry.
    int reached = RoomDataManager::SavedRoomId();
    for (const auto& room : roomData) {
        if (room.RoomId <= reached) LoadRoomPicture(room);
    }
}

void StorageManager::LoadRoomPicture(const RoomEntry& room) {
    auto path = SnapshotPath(room.RoomId);
    // With an error code given, exists does not throw, and a path that cannot be examined counts
    // as missing.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored) && LooksLikePng(path)) {
        roomDecorSprites[room.RoomId] = path.string();
        showsDefault_[room.RoomId] = false;
        return;
    }
    // Both cases end with the default picture; the second check only chooses which message is
    // logged.
    if (std::filesystem::exists(path, ignored)) {
        QuillonUtils::LogError(
            fmt::format("The snapshot {} is not a picture; the room's default is shown", path.string()));
    } else {
        QuillonUtils::LogError(
            fmt::format("File does not exist in the path : {0}/Room{1}.png", SavePath.string(), room.RoomId));
    }
    roomDecorSprites[room.RoomId] = room.RoomDefaultRender;
    // The mark lets AddNewScreenShot replace this picture later.
    showsDefault_[room.RoomId] = true;
}

void StorageManager::Awake() {
    instance = engine::Ref<StorageManager>(this);
    SavePath = engine::DataFolder::Shared().Path();
}

void StorageManager::Start() {
    LoadCounters();
    LoadRoomPictures();
}

void StorageManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace Quillon
