/*
 * Runs SeedReturningPlayer against temporary folders and reads the outcome back from disk. An
 * empty folder must come out as the save of a player at the given level, checked through
 * PreferenceStore and DataSerializer rather than raw bytes. A folder that already holds a file
 * must gain neither a save nor a preference database.
 */
#include "driver/LevelSeed.h"

#include <gtest/gtest.h>

#include <fstream>

#include "economy/VirtualItem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/DataSerializer.h"
#include "framework/save/PlayerData.h"

namespace Quillon::driver {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

TEST(LevelSeedTest, GivesAnEmptyFolderAReturningPlayerAtTheLevel) {
    struct Case {
        int level;
        bool undo, mixer, superUndo;  // tutorials done
    };
    for (auto [level, undo, mixer, superUndo] :
         {Case{2, false, false, false}, Case{5, true, true, false}, Case{12, true, true, true}}) {
        engine::test::TempFolder temp;
        auto dir = temp / "data";
        SeedReturningPlayer(dir, level);

        {
            // The inner block ends the store before DataFolder::Open takes the same folder below.
            engine::PreferenceStore store(dir / engine::PreferenceStore::kFileName);
            // The bools compare as ints, so a tutorial already done must read 1 and one still to
            // come 0: at level 5 undo and mixer read 1, superUndo 0.
            EXPECT_EQ(store.GetInt(PlayerPrefWrapper::KeyName(Key::is_undo_powerup_tutorial_shown)), undo) << level;
            EXPECT_EQ(store.GetInt(PlayerPrefWrapper::KeyName(Key::is_shuffle_powerup_tutorial_shown)), mixer) << level;
            EXPECT_EQ(store.GetInt(PlayerPrefWrapper::KeyName(Key::is_return3_powerup_tutorial_shown)), superUndo)
                << level;
        }
        EXPECT_TRUE(std::filesystem::exists(dir / "playerData.dat")) << "the seed leaves its save on disk";
        auto folder = engine::DataFolder::Open(dir);  // the seed let go of the folder
        folder.MakeShared();
        auto data = DataSerializer::Load<PlayerData>("playerData.dat");
        ASSERT_TRUE(data);
        EXPECT_EQ(data->levelIndex, level);
        // The key is the level with a fixed suffix, so level 12 must give "12_0".
        EXPECT_EQ(data->levelKey, std::to_string(level) + "_0");
        auto coins = data->storeInventory.find(std::string(StoreItems::COINS_ITEM_ID));
        // An assert, because the next line follows the iterator.
        ASSERT_NE(coins, data->storeInventory.end());
        EXPECT_EQ(coins->second->GetBalance(), 100);
    }
}

TEST(LevelSeedTest, LeavesAFolderThatHoldsAnythingAlone) {
    engine::test::TempFolder temp;
    std::ofstream(temp / "notes.txt") << "mine";
    SeedReturningPlayer(temp.Path(), 20);
    EXPECT_FALSE(std::filesystem::exists(temp / "playerData.dat"));
    EXPECT_FALSE(std::filesystem::exists(temp / "preferences.db"));
}

}  // namespace
}  // namespace Quillon::driver
