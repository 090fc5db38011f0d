#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Quillon {

// The game's encrypted counters in the preferences (trophies, golden tiles, the current decoration room,
// the level of a pending collection chest) and the pictures of the rooms reached so far: a room's snapshot
// "RoomID.png" from the data folder once the room has been completed, else its default picture. Every
// change is written through at once, so there is nothing to flush.
class StorageManager : public engine::Component {
public:
    // A room of the room table, as far as its pictures go.
    struct RoomEntry {
        int RoomId = 0;
        std::string RoomDefaultRender;  // picture address
    };

    static inline engine::Ref<StorageManager> instance;
    static engine::Ref<StorageManager>& Instance() { return instance; }

    // Editor data: the rooms in order with their default pictures.
    std::vector<RoomEntry> roomData;
    std::filesystem::path SavePath;

    std::int32_t CurrentTrophyCount() const { return currentTrophyCount_; }
    std::int32_t CollectedTrophyCount() const { return collectedTrophyCount_; }
    std::int32_t CurrentGoldenTileCount() const { return currentGoldenTileCount_; }
    std::int32_t CollectedGoldenTileCount() const { return collectedGoldenTileCount_; }
    std::int32_t CurrentRoomId() const { return currentRoomId_; }
    std::int32_t CollectionChestRewardedLevel() const { return collectionChestRewardedLevel_; }
    // Room id to picture address.
    const std::map<int, std::string>& RoomDecorSprites() const { return roomDecorSprites; }

    std::int32_t AddCurrentTrophyCount(std::int32_t trophy);
    std::int32_t UpdateCurrentTrophyCount(std::int32_t trophy);
    void AddCollectedTrophy(std::int32_t trophy);
    // Also writes 0 under collected_trophy_count_homemenu.
    void ResetCollectedTrophy();
    std::int32_t AddCurrentGoldenTileCount(std::int32_t goldenTile);
    std::int32_t UpdatedCurrentGoldenTileCount(std::int32_t goldenTile);
    void AddCollectedGoldenTile(std::int32_t goldenTile);
    void ResetCollectedGoldenTile();
    std::int32_t UpdateRoomId(std::int32_t roomId);
    void CollectionChestRewarded(std::int32_t level);
    void ClearCollectionChestReward();
    // A new snapshot of a room: it replaces the room's default picture, but not an earlier snapshot.
    void AddNewScreenShot(int roomId, const std::string& sprite);

    void LoadCurrentTrophyCount();
    void LoadGoldenTileCount();
    void LoadRoomId();
    void LoadChestRewardLevel();

    // The first-frame steps: every counter from the preferences, then the picture of every room whose id
    // is not above the current room.
    void LoadCounters();
    void LoadRoomPictures();

    // The snapshot file of a room.
    std::filesystem::path SnapshotPath(int roomId) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadRoomPicture(const RoomEntry& room);

    std::int32_t currentTrophyCount_ = 0;
    std::int32_t collectedTrophyCount_ = 0;
    std::int32_t currentGoldenTileCount_ = 0;
    std::int32_t collectedGoldenTileCount_ = 0;
    std::int32_t currentRoomId_ = 1;
    std::int32_t collectionChestRewardedLevel_ = 0;
    std::map<int, std::string> roomDecorSprites;
    // Rooms whose entry is still the default picture, which a new snapshot replaces.
    std::map<int, bool> showsDefault_;
};

}  // namespace Quillon
