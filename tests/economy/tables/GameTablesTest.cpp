/*
 * Checks that the shipped tables load and keep their rules, and that a broken table stops the load
 * with a TableError naming the file, the key and the rule. The first test reads the source tables
 * directly and uses IsBuilt for pictures made during the build. The others work in a temporary
 * folder that holds a copy of the tables and a link to the built art. Fresh restores the good
 * tables and Spoil makes one edit, so an error can be traced to that edit.
 */
#include "economy/tables/GameTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace Quillon {
namespace {

const std::filesystem::path kContent = LUMO_SOURCE_CONTENT_DIR;
// The pictures made from others are built into the content folder the game loads, not kept in the sources.
const std::filesystem::path kBuiltArt = std::filesystem::path(LUMO_CONTENT_DIR) / "art";
// Handed to GameTables::Load so that pictures present only in the built folder are accepted. The
// name is relative to the art folder. The second load below leaves this out and has to fail.
bool IsBuilt(const std::string& picture) {
    return std::filesystem::is_regular_file(kBuiltArt / picture);
}

TEST(GameTablesTest, TheShippedTablesResolveAndKeepTheirRules) {
    GameTables tables;
    // Caught here so that the report shows the error's own text. FAIL also ends the test, as the
    // checks further down need loaded tables.
    try {
        tables = GameTables::Load(kContent, IsBuilt);
    } catch (const TableError& error) {
        FAIL() << error.what();
    }
    // The sources alone lack the built pictures, and the check says which.
    try {
        GameTables::Load(kContent);
        ADD_FAILURE() << "loaded without the built pictures";
    } catch (const TableError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("picture \"themes/thumbs/"));
    }

    // The journey hands out every theme and every tile exactly once.
    std::set<std::string> themes, tiles;
    // A set keeps one copy of an id, so the sizes below count distinct themes and tiles, whatever
    // the number of entries.
    for (const auto& [level, entry] : tables.journey.journeyRewardHolder) {
        themes.insert(entry.themeReward.rewardId);
        for (const auto& tile : entry.tileRewards)
            tiles.insert(tile.rewardId);
    }
    EXPECT_EQ(themes.size(), 24u);
    EXPECT_EQ(tiles.size(), ChestTables::TileTypeOrder().size());
    EXPECT_TRUE(tables.journey.Contains("911"));
    EXPECT_EQ(tables.journey.At("0").themeReward.rewardId, "bg_1");

    // The level-complete screen's track: a table chest at 905, none past it, streaks above 30 read key 0.
    EXPECT_GT(tables.levelChests.GetGenericChestRewards(905).RewardCount(), 0);
    EXPECT_EQ(tables.levelChests.GetGenericChestRewards(906).RewardCount(), 0);
    EXPECT_GT(tables.fortuneChests.GetGenericChestRewards(0).RewardCount(), 0);

    EXPECT_EQ(tables.shop.bundlesList.size(), 6u);
    EXPECT_EQ(tables.timedEvent.timedEventData.eventPopUpData.size(), 2u);
    EXPECT_EQ(tables.dailyRewards.plants.monthlyPlants.size(), 12u);
    for (const auto& list : {tables.miniStore.miniShopDataHolder_Android.packForUS,
                             tables.miniStore.miniShopDataHolder_IOS.nonUS_Packs_ForPayer})
        for (const auto& pack : list)
            EXPECT_FALSE(ShopTables::MiniStoreBundleId(pack.bundleType).empty()) << pack.displayName;
}

// A copy of the shipped content whose tables can be spoilt one at a time.
class BadTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs in parallel out of each other's folders. A
        // leftover folder of the same name is removed before use.
        root_ =
            std::filesystem::temp_directory_path() / ("lumo-tables-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // A link saves copying the pictures, and it lets Load find the built ones without the
        // extra check. Cleaning up removes the link itself and does not follow it into the built
        // art.
        std::filesystem::create_directory_symlink(kBuiltArt, root_ / "art");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Fresh() {
        // The old folder has to go first: copy without options reports an error when a target file
        // exists. It also takes only the files directly in the folder, so the tables must lie
        // there without subfolders.
        std::filesystem::remove_all(root_ / "tables");
        std::filesystem::copy(kContent / "tables", root_ / "tables");
    }
    // The table in compact form, with the first `from` replaced by `to`.
    void Spoil(const std::string& name, const std::string& from, const std::string& to) {
        std::ifstream in(root_ / "tables" / name);
        std::stringstream text;
        text << in.rdbuf();
        // Parsing and dumping removes the layout, so `from` can be written without knowing the
        // file's spaces and line breaks.
        std::string compact = engine::JsonValue::Parse(text.str()).Dump();
        auto at = compact.find(from);
        // Without this check a case whose text no longer occurs in the shipped table would run on
        // unspoilt content. The search stops at the first match, so `from` must be long enough to
        // hit the intended entry.
        ASSERT_NE(at, std::string::npos) << name << " has no " << from;
        compact.replace(at, from.size(), to);
        std::ofstream(root_ / "tables" / name, std::ios::trunc) << compact;
    }

    std::filesystem::path root_;
};

TEST_F(BadTableTest, ABadTableStopsTheLoadWithItsFileKeyAndRule) {
    struct Case {
        const char* file;
        std::string from, to;
        std::string key, rule;
    };
    // The chest of level 5 holds one reward, 30 coins. The case using it sets three power-ups to 1
    // as well, which makes four rewards, a number the rule does not allow.
    const std::string level5 =
        R"("5":{"levelCount":"5","coins":30,"returnPowerups":0,"undoPowerups":0,"shuflePowerups":0,"unlimtedLife":0})";
    // The key is where the rule breaks, not always where the edit was made. Moving level 110 to 99
    // is reported at "120", which then follows its predecessor by more than 10 levels; a second
    // stage 7 is reported at rewardData[7], the entry that repeats it.
    const Case cases[] = {
        {"level_chests.json", R"("905":{"levelCount":"905")", R"("917":{"levelCount":"917")", R"("917")",
         "level chests must end at level 905"},
        {"level_chests.json", level5,
         R"("5":{"levelCount":"5","coins":30,"returnPowerups":1,"undoPowerups":1,"shuflePowerups":1,"unlimtedLife":0})",
         R"("5")", "a chest must hold 1, 2, 3 or 5 rewards"},
        {"level_chests.json", R"("110":{"levelCount":"110")", R"("99":{"levelCount":"99")", R"("120")",
         "at most 10 levels apart"},
        {"level_chests.json", R"("chestType":0)", R"("chestType":1)", "chestType", "must be 0"},
        {"fortune_chests.json",
         R"("9":{"levelCount":"9","coins":65,"returnPowerups":0,"undoPowerups":0,"shuflePowerups":1,"unlimtedLife":0},)",
         "", R"("9")", "fortune chest missing for this streak"},
        {"journey.json",
         R"({"rewardId":"Peach","rewardSprite":"tiles/Peach.svg"},{"rewardId":"Pumpkin","rewardSprite":"tiles/Pumpkin.svg"})",
         R"({"rewardId":"Pumpkin","rewardSprite":"tiles/Pumpkin.svg"},{"rewardId":"Peach","rewardSprite":"tiles/Peach.svg"})",
         R"("8")", R"(tile "Pumpkin" is out of the tile order)"},
        {"journey.json", R"("rewardId":"bg_24")", R"("rewardId":"bg_25")", R"("911")", "not one of bg_1 to bg_24"},
        {"journey.json", "tiles/Pearl.svg", "tiles/Pearls.svg", R"("911")", "is not in the art folder"},
        {"journey.json", R"("911":)", R"("910":)", R"("910")", R"(the last key must be "911")"},
        {"recurring_chests.json", R"({"chestRewards":[{"rewardType":1,"rewardValue":60}]})",
         R"({"chestRewards":[{"rewardType":9,"rewardValue":1}]})", "levelRewards[0]", "cannot hold a theme"},
        {"recurring_chests.json", R"("journeyRewards":[)", R"("journeyRewards":[],"unused":[)", "journeyRewards",
         "must not be empty"},
        {"mini_store.json", R"("coins":120)", R"("coins":100)", "miniShopDataHolder_Android.nonUS_Packs_ForNonPayer[0]",
         "at least 120 coins"},
        {"shop.json", R"("coins":500)", R"("coins":"lots")", "bundlesList[0].coins", "expected a whole number"},
        {"golden_tiles.json", R"("stageIndex":8)", R"("stageIndex":7)", "rewardData[7]", "stage number given twice"},
        {"daily_rewards.json", R"("10":18)", R"("10":40)", R"(DynamicProgressBar["10"])", "from 0 to 31"},
        {"timed_event.json", R"("chestType":5)", R"("chestType":2)", "timedEventChestRewardsData.chestType",
         "must be 5"},
        {"lucky_board.json", "tiles/Diamond.svg", "tiles/Apple.svg", "tileImages", "a picture is listed twice"},
        {"notifications.json", R"("id":4)", R"("id":5)", "NoitificationDailyReminder[1]", "must have the id 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.rule);
        // Starts from good tables again, so that the edits of earlier cases do not pile up and
        // hide this one's error.
        Fresh();
        Spoil(c.file, c.from, c.to);
        try {
            GameTables::Load(root_);
            ADD_FAILURE() << "loaded";
        } catch (const TableError& error) {
            std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the message begins with the file.
            EXPECT_EQ(message.rfind("tables/" + std::string(c.file) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
            EXPECT_NE(message.find(c.rule), std::string::npos) << message;
        }
    }
}

TEST_F(BadTableTest, AMissingOrUnreadableFileIsNamed) {
    Fresh();
    std::filesystem::remove(root_ / "tables" / "fortune_chests.json");
    EXPECT_THROW(
        {
            try {
                GameTables::Load(root_);
            } catch (const TableError& error) {
                EXPECT_STREQ(error.what(), "tables/fortune_chests.json: cannot be read");
                // Passed on so that EXPECT_THROW sees the exception too; the inner catch is there
                // just to compare the text.
                throw;
            }
        },
        TableError);

    // Brings back the removed file, which would otherwise still be an error of its own in the
    // second half.
    Fresh();
    // The JSON breaks off inside an object. Just the file name is compared, not the wording that
    // follows it.
    std::ofstream(root_ / "tables" / "journey.json", std::ios::trunc) << "{\"journeyRewardHolder\": {";
    try {
        GameTables::Load(root_);
        ADD_FAILURE() << "loaded";
    } catch (const TableError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("tables/journey.json: ", 0), 0u) << error.what();
    }
}

}  // namespace
}  // namespace Quillon
