/*
 * Exercises the player's save file from the first start through reloads, damage, failed writes and
 * level unlocks. FakeInventoryOwner stands in for the real item owner: grants and folds change its
 * inventory, and each then asks the PlayerDataFile for a save. Saves pass through DataSerializer's
 * queue, so a test that looks at the file on disk calls Flush first, while Load also sees content
 * that still waits. The owner pointer, the level globals and the AtomicFile step hook are shared
 * by the whole process, so the fixture sets or clears them around each test.
 */
#include "framework/save/PlayerDataFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/NrbfWriter.h"
#include "framework/FrameworkFixture.h"
#include "framework/save/DataSerializer.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {
namespace {

// The resource manager as the save sees it: gives add to the pending balance, folds settle it, and each
// change saves the file, as the real one does.
class FakeInventoryOwner : public InventoryOwner {
public:
    explicit FakeInventoryOwner(PlayerDataFile& file) : file_(file) {}

    Inventory inventory;
    int saves = 0;

    Inventory& StoreInventory() override { return inventory; }
    // Fills in only the ids that are absent, so items already loaded from a save keep their
    // balances when this runs after a load.
    void InitializeStoreItems() override {
        for (auto id : StoreItems::kIds)
            if (!inventory.count(std::string(id))) inventory[std::string(id)] = StoreItems::MakeFresh(id);
    }
    // Quantity lands in the pending balance, which Settled does not show until UpdateToPlayerData
    // folds it. An id that is not in the inventory makes at() throw, so InitializeStoreItems has
    // to run first.
    void Give(std::string_view id, int quantity) override {
        auto& item = *inventory.at(std::string(id));
        if (auto* c = dynamic_cast<Currency*>(&item)) c->collectedBalance += quantity;
        if (auto* p = dynamic_cast<PowerUp*>(&item)) p->collectedBalance += quantity;
        Save();
    }
    void UpdateToPlayerData(std::string_view id) override {
        auto& item = *inventory.at(std::string(id));
        // The exchange empties the pending balance as it is added: 100 pending on a balance of 0
        // becomes 100 settled and 0 pending. Folding the same item twice therefore adds nothing
        // the second time.
        if (auto* c = dynamic_cast<Currency*>(&item)) c->balance += std::exchange(c->collectedBalance, 0);
        if (auto* p = dynamic_cast<PowerUp*>(&item)) p->balance += std::exchange(p->collectedBalance, 0);
        Save();
    }

private:
    void Save() {
        // Counts requests, not writes to disk; the two differ while the file holds its saves or
        // the queue merges them.
        ++saves;
        file_.SaveData();
    }
    PlayerDataFile& file_;
};

// Gives the folded balance alone and leaves out what is still pending. The last cast is to a
// reference, so an item that is neither class throws instead of reading as 0.
int Settled(const Inventory& inventory, std::string_view id) {
    auto& item = *inventory.at(std::string(id));
    if (auto* c = dynamic_cast<const Currency*>(&item)) return c->balance;
    return dynamic_cast<const PowerUp&>(item).balance;
}

class PlayerDataFileTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // These globals outlive a test, so each one starts from level 1 whatever the previous test
        // unlocked.
        GlobalVariables::HighestUnlockedLevel = 1;
        GlobalVariables::HighestUnlockedLevelKey = "1_0";
        PlayerDataFile::inventoryOwner = &owner;
    }
    void TearDown() override {
        PlayerDataFile::inventoryOwner = nullptr;
        // Hooks set by the tests can capture their local variables by reference, so none may
        // remain once the test body has ended.
        engine::AtomicFile::SetStepHook({});
        FrameworkFixture::TearDown();
    }

    // The game starts again: a new manager and resource manager read what the last one left on disk.
    PlayerData Restart(int session) {
        // Load would answer from the queue while a write waits. Flushing first makes the new
        // manager read the file itself.
        DataSerializer::Flush();
        PlayerDataFile next;
        FakeInventoryOwner nextOwner(next);
        PlayerDataFile::inventoryOwner = &nextOwner;
        next.LoadOrCreate(session);
        // nextOwner dies with this function, so the static pointer goes back to the fixture's
        // owner before returning.
        PlayerDataFile::inventoryOwner = &owner;
        // The items live in the owner rather than in data, so they are copied across for the
        // caller to inspect after nextOwner is gone.
        next.data.storeInventory = nextOwner.inventory;
        return next.data;
    }

    std::filesystem::path SavePath() const { return Root() / "playerData.dat"; }
    std::string ReadSave() const {
        std::ifstream in(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Declared before owner, which keeps a reference to it: file is built first and destroyed
    // last.
    PlayerDataFile file;
    FakeInventoryOwner owner{file};
};

TEST_F(PlayerDataFileTest, AFirstSessionStartsWithTheDefaultsSettled) {
    EXPECT_TRUE(file.LoadOrCreate(1));
    // Five items with one Give and one fold each make ten requests.
    EXPECT_EQ(owner.saves, 10);
    EXPECT_EQ(file.data.levelIndex, 0);  // the next save writes the highest level
    file.SaveData();

    auto saved = DataSerializer::Load<PlayerData>("playerData.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelKey, "1_0");
    EXPECT_EQ(saved->levelIndex, 1);
    EXPECT_EQ(Settled(saved->storeInventory, "COIN_CURRENCY"), 100);
    EXPECT_EQ(Settled(saved->storeInventory, "BUILD_CURRENCY"), 1);
    for (auto id : {"UNDO_POWERUP", "RETUR3_POWERUP", "SHUFFLE_POWERUP"})
        EXPECT_EQ(Settled(saved->storeInventory, id), 3) << id;
    auto& undo = dynamic_cast<const PowerUp&>(*saved->storeInventory.at("UNDO_POWERUP"));
    EXPECT_EQ(undo.purchaseCurrency, "COIN_CURRENCY");
    EXPECT_EQ(undo.purchasePrice, 20);
    EXPECT_EQ(dynamic_cast<const Currency&>(*saved->storeInventory.at("COIN_CURRENCY")).maxBalance, 9999999);
}

// The ten grants of a first start each ask for a save; the file is written once, and whole.
TEST_F(PlayerDataFileTest, SavesAskedForUnderAHoldAreWrittenOnceWhenItIsReleased) {
    int renames = 0;
    // A write that fails earlier never reaches the Rename step, so counting renames counts the
    // files that were really put in place.
    engine::AtomicFile::SetStepHook([&](engine::AtomicFile::Step step) {
        if (step == engine::AtomicFile::Step::Rename) ++renames;
    });
    file.HoldSaves();
    EXPECT_TRUE(file.LoadOrCreate(1));
    EXPECT_EQ(owner.saves, 10);
    EXPECT_EQ(renames, 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(file.ReleaseSaves());
    // The write is only queued by the release; Flush waits for it, so the count below is settled.
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_EQ(renames, 1);
    auto saved = DataSerializer::Load<PlayerData>("playerData.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(Settled(saved->storeInventory, "COIN_CURRENCY"), 100);

    // Without a hold every save writes, and a release with nothing asked for writes nothing.
    file.SaveData();
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_EQ(renames, 2);
    file.HoldSaves();
    EXPECT_TRUE(file.ReleaseSaves());
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_EQ(renames, 2);
}

TEST_F(PlayerDataFileTest, TheFileFollowsTheStandardRecordSequence) {
    file.LoadOrCreate(1);
    file.SaveData();
    ASSERT_TRUE(DataSerializer::Flush());
    auto bytes = ReadSave();
    // Stops the test here if the file is too short, since the checks below index into it.
    ASSERT_GE(bytes.size(), 17u);
    // The length is passed explicitly because the expected bytes contain zeros; without it the
    // string would end at the first one.
    EXPECT_EQ(bytes.substr(0, 17), std::string("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0", 17));
    EXPECT_EQ(bytes[17], 12);  // the game's library comes next
    EXPECT_NE(bytes.find("Quillon, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), std::string::npos);
    for (const char* name : {"Quillon.PlayerData", "levelKey", "levelIndex", "storeInventory", "KeyValuePairs",
                             "Quillon.Currency", "Quillon.PowerUp", "value__", "maxBalance", "purchaseCurrency"}) {
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(bytes.back(), 11);
}

TEST_F(PlayerDataFileTest, AReadableSaveIsLoadedWhateverTheSession) {
    file.LoadOrCreate(1);
    // One settled and one pending amount are set directly, without asking for a save. Both must
    // come back as they were: the 2 pending power-ups are not folded by saving or loading.
    dynamic_cast<Currency&>(*owner.inventory.at("COIN_CURRENCY")).balance = 777;
    dynamic_cast<PowerUp&>(*owner.inventory.at("UNDO_POWERUP")).collectedBalance = 2;
    GlobalVariables::HighestUnlockedLevel = 12;
    GlobalVariables::HighestUnlockedLevelKey = "12_0";
    file.SaveData();

    // Lost preferences make the session tracker count 1 again: the save still stands.
    GlobalVariables::HighestUnlockedLevel = 1;
    // Session 1 with a readable file must not grant the first-start items again, so the coins stay
    // 777 and the level goes from 1 back to 12.
    auto loaded = Restart(1);
    EXPECT_EQ(Settled(loaded.storeInventory, "COIN_CURRENCY"), 777);
    EXPECT_EQ(dynamic_cast<const PowerUp&>(*loaded.storeInventory.at("UNDO_POWERUP")).collectedBalance, 2);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 12);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "12_0");
}

TEST_F(PlayerDataFileTest, ALaterSessionWithoutAFileStartsAfresh) {
    ::testing::internal::CaptureStderr();
    // Logging is switched on only around the load, so the captured text holds this call's
    // messages.
    engine::Log::SetEnabled(true);
    // Starting afresh counts as success, although the missing file is logged as an error.
    EXPECT_TRUE(file.LoadOrCreate(4));
    engine::Log::SetEnabled(false);
    auto log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Save file not found"), std::string::npos);
    EXPECT_NE(log.find(" Error with Loading.."), std::string::npos);
    EXPECT_EQ(Settled(owner.inventory, "COIN_CURRENCY"), 100);
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(PlayerDataFileTest, AnUnreadableFileIsKeptAsDamagedBeforeStartingAfresh) {
    {
        // The inner scope closes the stream, so the bytes are in the file before the load opens
        // it.
        std::ofstream out(SavePath(), std::ios::binary);
        out << "this is no save";
    }
    EXPECT_TRUE(file.LoadOrCreate(3));
    EXPECT_TRUE(std::filesystem::exists(Root() / "playerData.dat.damaged"));
    EXPECT_EQ(Settled(owner.inventory, "COIN_CURRENCY"), 100);
    ASSERT_TRUE(DataSerializer::Flush());  // the fresh start's save, out of the way of the files below

    // A file whose root is another class reads as nothing too.
    auto other = std::make_shared<engine::NrbfObject>();
    other->className = "Quillon.RoomFileData";
    other->library = std::string(PlayerData::kLibrary);
    other->Add("RoomId", engine::NrbfType::Int32(), 2);
    // This goes straight to the disk, past the serializer's queue. If a save of the same name
    // still waited, Load would return that content and never look at this file.
    engine::AtomicFile::Write(SavePath(), engine::NrbfWriter::Write(*other));
    EXPECT_FALSE(DataSerializer::Load<PlayerData>("playerData.dat"));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // So does one that fails to read at all (here a folder in its place, which opens but gives no bytes).
    std::filesystem::remove(Root() / "playerData.dat.damaged");
    // The load above moved the file away, which leaves the name free for a folder.
    std::filesystem::create_directory(SavePath());
    EXPECT_TRUE(file.LoadOrCreate(3));
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "playerData.dat.damaged"));
    EXPECT_TRUE(DataSerializer::Load<PlayerData>("playerData.dat"));
}

TEST_F(PlayerDataFileTest, MissingOrMisfitItemsAndBadLevelsAreMended) {
    PlayerData data;
    data.levelKey = "oops";
    data.levelIndex = 0;
    // Only the coins are valid here: one item has the wrong class and three are absent.
    auto coins = std::make_shared<Currency>("COIN_CURRENCY");
    coins->balance = 50;
    data.storeInventory["COIN_CURRENCY"] = coins;
    // The lotus stored as a power-up does not fit its id.
    data.storeInventory["BUILD_CURRENCY"] = std::make_shared<PowerUp>("BUILD_CURRENCY", "COIN_CURRENCY", 1);
    ASSERT_TRUE(DataSerializer::Save("playerData.dat", data));

    auto loaded = Restart(2);
    // The two stored entries grow to the full set of five.
    EXPECT_EQ(loaded.storeInventory.size(), 5u);
    EXPECT_EQ(Settled(loaded.storeInventory, "COIN_CURRENCY"), 50);
    EXPECT_NE(dynamic_cast<const Currency*>(loaded.storeInventory.at("BUILD_CURRENCY").get()), nullptr);
    // The replacement starts at 0, not at the 1 that a first session grants.
    EXPECT_EQ(Settled(loaded.storeInventory, "BUILD_CURRENCY"), 0);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 1);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "1_0");

    struct Case {
        std::optional<std::string> key;
        int index;
        const char* wantKey;
        int wantIndex;
    };
    // The key's number wins when it can be read: "9_0" with index 0 gives 9. Otherwise the index
    // decides: no key and 6 gives "6_0", and 99999999999 does not fit an int, so index 4 is used.
    // With neither usable, as in "_0" and -3, the level becomes 1.
    for (const auto& c : {Case{"9_0", 0, "9_0", 9}, Case{std::nullopt, 6, "6_0", 6}, Case{"_0", -3, "1_0", 1},
                          Case{"99999999999_0", 4, "4_0", 4}, Case{"14_0", 14, "14_0", 14}}) {
        PlayerData d;
        d.levelKey = c.key;
        d.levelIndex = c.index;
        d.Repair();
        EXPECT_EQ(d.levelKey, c.wantKey) << c.key.value_or("null");
        EXPECT_EQ(d.levelIndex, c.wantIndex) << c.key.value_or("null");
    }
}

TEST_F(PlayerDataFileTest, AFailedWriteKeepsTheOldFileAndIsMadeGoodByTheNextSave) {
    file.LoadOrCreate(1);
    GlobalVariables::HighestUnlockedLevel = 5;
    GlobalVariables::HighestUnlockedLevelKey = "5_0";
    ASSERT_TRUE(file.SaveData());
    ASSERT_TRUE(DataSerializer::Flush());
    auto before = ReadSave();

    // Throwing at the Write step stops the save before the Rename step, so the file already on
    // disk is left untouched.
    engine::AtomicFile::SetStepHook([](engine::AtomicFile::Step step) {
        if (step == engine::AtomicFile::Step::Write) throw std::runtime_error("disk full");
    });
    // The selected level equals the highest, so the update moves it from 5 to 6 and asks for a
    // save.
    GlobalVariables::CurrentSelectedLevelIndex = 5;
    ::testing::internal::CaptureStderr();
    // The disk error does not reach the game code that asked for the save; it shows in Flush's
    // result and in the log.
    EXPECT_NO_THROW(file.UpdateHighestUnlockedLevel());
    EXPECT_FALSE(DataSerializer::Flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("playerData.dat"), std::string::npos);
    EXPECT_EQ(ReadSave(), before);
    // The failed content stays queued, which is what lets a later save or flush write it.
    EXPECT_EQ(DataSerializer::PendingWrites(), 1u);
    EXPECT_EQ(DataSerializer::Load<PlayerData>("playerData.dat")->levelIndex, 6) << "the waiting write is newest";

    // Once a write has failed, saves say so until one goes through; any later save retries it.
    engine::AtomicFile::SetStepHook({});
    // The hook is gone and this is a different file, so the false reports the earlier failure of
    // playerData.dat and not a problem with this save. The Flush that follows lands both.
    EXPECT_FALSE(DataSerializer::Save("roomData_1.dat", PlayerData()));
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_EQ(DataSerializer::PendingWrites(), 0u);
    EXPECT_TRUE(DataSerializer::Save("roomData_1.dat", PlayerData()));
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_NE(ReadSave(), before);
    auto loaded = DataSerializer::Load<PlayerData>("playerData.dat");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->levelIndex, 6);
}

TEST_F(PlayerDataFileTest, OnlyALevelBeyondTheHighestUnlocksTheNext) {
    file.LoadOrCreate(1);
    GlobalVariables::HighestUnlockedLevel = 7;
    GlobalVariables::HighestUnlockedLevelKey = "7_0";
    file.SaveData();
    // The file's time is taken only after the queue is empty, or a late write could change it and
    // look like a save made by the update.
    ASSERT_TRUE(DataSerializer::Flush());
    auto before = std::filesystem::last_write_time(SavePath());
    int savesBefore = owner.saves;

    // Level 3 is below the highest, 7, so replaying it changes nothing and queues nothing.
    GlobalVariables::CurrentSelectedLevelIndex = 3;
    file.UpdateHighestUnlockedLevel();
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 7);
    EXPECT_EQ(DataSerializer::PendingWrites(), 0u);
    EXPECT_EQ(std::filesystem::last_write_time(SavePath()), before);
    EXPECT_EQ(owner.saves, savesBefore);

    // Reaching the highest level is enough, it need not be passed: with 7 selected and 7 highest,
    // the next one, 8, is unlocked.
    GlobalVariables::CurrentSelectedLevelIndex = 7;
    file.UpdateHighestUnlockedLevel();
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 8);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "8_0");
    EXPECT_EQ(DataSerializer::Load<PlayerData>("playerData.dat")->levelKey, "8_0");
}

}  // namespace
}  // namespace Quillon
