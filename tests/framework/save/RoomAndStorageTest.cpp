/*
 * Covers the stored counters, the room pictures and the per-room decor files. The small integers
 * go through encrypted preferences, decor goes through DataSerializer, and pictures are files in
 * the save folder with a default for each room. The current room id in the preferences ties them
 * together: it limits which pictures load and picks the room file. Most tests call the load
 * methods on plain members; the last one lets the scene start the managers.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/DataSerializer.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"

namespace Quillon {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

class RoomAndStorageTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // No scene starts this member, so the folder is set by hand; the last test checks that a
        // started manager finds it by itself.
        storage.SavePath = Root();
        for (int id = 1; id <= 5; ++id)
            storage.roomData.push_back({id, "rooms/default_" + std::to_string(id)});
    }

    void WriteFile(const std::string& name, std::string_view bytes) {
        std::ofstream out(Root() / name, std::ios::binary);
        out << bytes;
    }
    // Length 24 is given because the header contains zero bytes. What follows it is plain text, so
    // a file made from this is accepted for its opening bytes alone.
    static std::string Png() {
        return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10\0\0\0\x10", 24) + "rest of the picture";
    }

    StorageManager storage;
    RoomDataManager rooms;
};

TEST_F(RoomAndStorageTest, AFreshInstall) {
    storage.LoadCounters();
    storage.LoadRoomPictures();
    EXPECT_EQ(storage.CurrentTrophyCount() + storage.CollectedTrophyCount() + storage.CurrentGoldenTileCount() +
                  storage.CollectedGoldenTileCount() + storage.CollectionChestRewardedLevel(),
              0);
    EXPECT_EQ(storage.CurrentRoomId(), 1);
    // With no room file the load gives nothing, yet the current data is still usable: room 1 with
    // no decor.
    EXPECT_FALSE(rooms.LoadCurrentRoomData());
    EXPECT_EQ(rooms.CurrentRoomFileData().RoomId, 1);
    EXPECT_TRUE(rooms.CurrentRoomFileData().decorObject.empty());
    // Five defaults are registered, but loading stops at the current room, so only the first
    // appears.
    EXPECT_EQ(storage.RoomDecorSprites(), (std::map<int, std::string>{{1, "rooms/default_1"}}));
}

TEST_F(RoomAndStorageTest, PicturesAreLoadedUpToTheCurrentRoom) {
    storage.UpdateRoomId(3);
    WriteFile("Room2.png", Png());
    // The file exists but does not begin like a picture, so room 3 falls back to its default.
    WriteFile("Room3.png", "not a picture at all");
    storage.LoadRoomPictures();
    EXPECT_EQ(storage.RoomDecorSprites(),
              (std::map<int, std::string>{
                  {1, "rooms/default_1"}, {2, (Root() / "Room2.png").string()}, {3, "rooms/default_3"}}));
    // A new snapshot replaces a default picture at once, but never an earlier snapshot.
    storage.AddNewScreenShot(3, "snapshot_3");
    storage.AddNewScreenShot(2, "another_2");
    // Room 4 lies beyond the current room and has no entry yet; its snapshot is taken all the
    // same. The later one for room 4 then finds a snapshot in place and is ignored.
    storage.AddNewScreenShot(4, "snapshot_4");
    EXPECT_EQ(storage.RoomDecorSprites().at(3), "snapshot_3");
    EXPECT_EQ(storage.RoomDecorSprites().at(2), (Root() / "Room2.png").string());
    EXPECT_EQ(storage.RoomDecorSprites().at(4), "snapshot_4");
    storage.AddNewScreenShot(4, "later_4");
    EXPECT_EQ(storage.RoomDecorSprites().at(4), "snapshot_4");
}

TEST_F(RoomAndStorageTest, CountersAreWrittenThroughEncrypted) {
    EXPECT_EQ(storage.AddCurrentTrophyCount(5), 5);
    // Counts are not held at zero: 5 less 7 is stored as -2.
    EXPECT_EQ(storage.AddCurrentTrophyCount(-7), -2);
    EXPECT_EQ(storage.UpdateCurrentTrophyCount(9), 9);
    storage.AddCollectedTrophy(4);
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_trophy_count_homemenu, 4);
    EXPECT_EQ(storage.AddCurrentGoldenTileCount(2), 2);
    storage.AddCollectedGoldenTile(3);
    storage.CollectionChestRewarded(40);
    // The raw preference is encrypted text, so the plain digit must not appear in the store.
    EXPECT_NE(Store().GetString("trophy_count"), "9");

    // Reopening the store and using a new manager means the values can only come from what was
    // written, not from memory.
    Reopen();
    StorageManager later;
    later.LoadCounters();
    EXPECT_EQ(later.CurrentTrophyCount(), 9);
    EXPECT_EQ(later.CollectedTrophyCount(), 4);
    EXPECT_EQ(later.CurrentGoldenTileCount(), 2);
    EXPECT_EQ(later.CollectedGoldenTileCount(), 3);
    EXPECT_EQ(later.CollectionChestRewardedLevel(), 40);

    later.ResetCollectedTrophy();
    later.ResetCollectedGoldenTile();
    later.ClearCollectionChestReward();
    // The fallback of 7 tells a stored 0 from an absent key: a reset that only deleted the key
    // would read as 7 here.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_trophy_count_homemenu, 7), 0);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_trophy_count_main, 7), 0);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentile_count, 7), 0);
    EXPECT_EQ(later.CollectionChestRewardedLevel(), 0);
}

TEST_F(RoomAndStorageTest, ARoomIdBelowOneReadsAsOne) {
    for (int stored : {0, -4}) {
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::decor_room_id, stored);
        storage.LoadRoomId();
        EXPECT_EQ(storage.CurrentRoomId(), 1);
        EXPECT_EQ(RoomDataManager::SavedRoomId(), 1);
    }
    // A damaged id decrypts to nothing, which reads as 0 and so as room 1.
    Store().SetString("decor_room_id", "garbage");
    storage.LoadRoomPictures();
    EXPECT_EQ(storage.RoomDecorSprites().size(), 1u);
}

TEST_F(RoomAndStorageTest, RoomFilesKeepTheirColours) {
    RoomFileData data;
    data.RoomId = 2;
    // Colour 0 is a real choice, so the lamp's pair must survive the round trip and not be dropped
    // as a default.
    data.decorObject = {{"sofa", 3}, {"lamp", 0}};
    rooms.SaveData(2, data);
    // Saving a room also makes its data the current data, without a load.
    EXPECT_EQ(rooms.CurrentRoomFileData().decorObject.at("sofa"), 3);
    // The save is only queued until now; the file check needs it on disk.
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_TRUE(std::filesystem::exists(Root() / "roomData_2.dat"));

    auto loaded = rooms.LoadData(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->RoomId, 2);
    EXPECT_EQ(loaded->decorObject, data.decorObject);

    // A room file that is not one reads as nothing and is kept aside; an empty room has no pairs.
    WriteFile("roomData_3.dat", "garbage");
    EXPECT_FALSE(rooms.LoadData(3));
    EXPECT_TRUE(std::filesystem::exists(Root() / "roomData_3.dat.damaged"));
    RoomFileData empty;
    empty.RoomId = 4;
    rooms.SaveData(4, empty);
    // No flush is needed before loading, since content still waiting to be written is returned as
    // the newest.
    EXPECT_EQ(rooms.LoadData(4)->decorObject.size(), 0u);

    // LoadCurrentRoomData takes its room from this stored id, so room 2 is read although room 4
    // was saved last.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::decor_room_id, 2);
    EXPECT_EQ(rooms.LoadCurrentRoomData()->decorObject.at("lamp"), 0);
}

TEST_F(RoomAndStorageTest, TheManagersLoadWhenTheyStart) {
    engine::World::Reset();
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::trophy_count, 6);
    RoomFileData saved;
    saved.RoomId = 1;
    saved.decorObject["rug"] = 2;
    // Saved before the components are added, because the room manager loads as soon as it is
    // added: the rug is checked before a frame has run.
    rooms.SaveData(1, saved);

    auto object = engine::Object::Create("Persistent");
    auto roomManager = object->Add<RoomDataManager>();
    auto storageManager = object->Add<StorageManager>();
    EXPECT_EQ(RoomDataManager::Instance.Get(), roomManager.Get());
    EXPECT_EQ(roomManager->CurrentRoomFileData().decorObject.at("rug"), 2);
    EXPECT_EQ(storageManager->SavePath, Root());
    engine::World::RunFrame(0.1);
    EXPECT_EQ(StorageManager::Instance().Get(), storageManager.Get());
    EXPECT_EQ(storageManager->CurrentTrophyCount(), 6);
    engine::World::Reset();
    // Resetting the world destroys the manager, and the static handle must turn empty with it.
    EXPECT_FALSE(StorageManager::instance);
}

}  // namespace
}  // namespace Quillon
