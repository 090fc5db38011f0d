/*
 * Builds the whole GameTables value by opening the JSON files one after another, letting each
 * table's reader check its rules, and then testing the pictures named by the tables that have a
 * picture check. Shared puts a cache of the last loaded folder in front of Load. Within one file
 * the reader runs before the picture check, so a broken rule is reported ahead of a missing
 * picture. An exception from either leaves Load at once, and no partly filled value gets out.
 */
#include "economy/tables/GameTables.h"

#include <functional>

namespace Quillon {

namespace {

// Stops when a named picture is not in the art folder (nor among the built pictures, when there are
// some). An empty name is a picture left out on purpose.
class PictureCheck {
public:
    // Stores references and no copies, so the path, the callback and the table file must outlive
    // the checker. In Load they do, since each checker is declared after its file in the same
    // block.
    PictureCheck(const std::filesystem::path& artDir, const std::function<bool(const std::string&)>& isBuilt,
                 const TableFile& file)
        : artDir_(artDir), isBuilt_(isBuilt), file_(file) {}

    void operator()(const std::string& key, const std::string& picture) const {
        if (picture.empty()) return;
        // Joining a folder with an absolute path drops the folder, so a leading slash would look
        // outside artDir, and ".." could climb out of it. The test is on the text, so a name like
        // "a..b" is refused too.
        bool inside = picture.find("..") == std::string::npos && !picture.starts_with('/');
        // isBuilt_ is tested before the call because calling an empty std::function throws. When
        // inside is false, neither the disk nor the callback is asked.
        bool found = inside && (std::filesystem::is_regular_file(artDir_ / picture) || (isBuilt_ && isBuilt_(picture)));
        file_.Require(found, key, "picture \"" + picture + "\" is not in the art folder");
    }

private:
    const std::filesystem::path& artDir_;
    const std::function<bool(const std::string&)>& isBuilt_;
    const TableFile& file_;
};

std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

// Paths are compared by their text, so "content" and "./content" count as different folders and
// cause a new load. One folder is cached at a time; holders of earlier tables keep them alive
// through their own pointer. No isBuilt is passed, so a picture that gets checked has to be a file
// in art/.
std::shared_ptr<const GameTables> GameTables::Shared(const std::filesystem::path& contentDir) {
    static std::filesystem::path loadedFrom;
    static std::shared_ptr<const GameTables> shared;
    if (!shared || loadedFrom != contentDir) {
        // Load runs before either static changes, so if it throws, the cached tables and the
        // folder recorded for them still belong together.
        shared = std::make_shared<const GameTables>(Load(contentDir));
        loadedFrom = contentDir;
    }
    return shared;
}

GameTables GameTables::Load(const std::filesystem::path& contentDir,
                            const std::function<bool(const std::string&)>& isBuilt) {
    auto tablesDir = contentDir / "tables";
    auto artDir = contentDir / "art";
    GameTables tables;

    {
        auto file = TableFile::Open(tablesDir, "journey.json");
        tables.journey = ChestTables::ReadJourney(file);
        PictureCheck picture(artDir, isBuilt, file);
        for (const auto& [level, entry] : tables.journey.journeyRewardHolder) {
            std::string key = "\"" + level + "\"";
            picture(key, entry.themeReward.rewardSprite);
            picture(key, entry.themeReward.foregroundSprite);
            picture(key, entry.themeReward.themePrefab);
            for (const auto& tile : entry.tileRewards)
                picture(key, tile.rewardSprite);
        }
    }
    // This table and the three after it get no picture check, so each file can be a temporary that
    // lasts until the end of its statement.
    tables.levelChests = ChestTables::ReadLevelChests(TableFile::Open(tablesDir, "level_chests.json"));
    tables.fortuneChests = ChestTables::ReadFortuneChests(TableFile::Open(tablesDir, "fortune_chests.json"));
    tables.recurring = ChestTables::ReadRecurring(TableFile::Open(tablesDir, "recurring_chests.json"));
    tables.goldenTiles = FeatureTables::ReadGoldenTiles(TableFile::Open(tablesDir, "golden_tiles.json"));
    {
        auto file = TableFile::Open(tablesDir, "daily_rewards.json");
        tables.dailyRewards = FeatureTables::ReadDailyRewards(file);
        PictureCheck picture(artDir, isBuilt, file);
        const auto& sets = tables.dailyRewards.rewards.rewardsContainer;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            picture(At("dailyPuzzleNewRewards.rewardsContainer", i), sets[i].disabledReward);
            picture(At("dailyPuzzleNewRewards.rewardsContainer", i), sets[i].enabledReward);
        }
        for (const auto& [month, plants] : tables.dailyRewards.plants.monthlyPlants) {
            // The month is an int by now and is turned back into text, so that the key reads the
            // same as in the errors of ReadDailyRewards.
            std::string key = "plantRewards.monthlyPlants[\"" + std::to_string(month) + "\"]";
            for (const auto& sprite : plants.lockedPlants)
                picture(key, sprite);
            for (const auto& sprite : plants.unlockedplants)
                picture(key, sprite);
        }
    }
    tables.shop = ShopTables::ReadShop(TableFile::Open(tablesDir, "shop.json"));
    tables.miniStore = ShopTables::ReadMiniStore(TableFile::Open(tablesDir, "mini_store.json"));
    {
        auto file = TableFile::Open(tablesDir, "timed_event.json");
        tables.timedEvent = FeatureTables::ReadTimedEvent(file);
        PictureCheck picture(artDir, isBuilt, file);
        const auto& sets = tables.timedEvent.timedEventData.eventPopUpData;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            auto key = At("timedEventData.eventPopUpData", i);
            for (const auto* sprite :
                 {&sets[i].timedEventBg, &sets[i].timedEventButton, &sets[i].timedEventButtonCap, &sets[i].giftboxImage,
                  &sets[i].giftboxOpenedImage, &sets[i].popUpHeader, &sets[i].popUpFooter})
                picture(key, *sprite);
        }
    }
    {
        auto file = TableFile::Open(tablesDir, "lucky_board.json");
        tables.luckyBoard = FeatureTables::ReadLuckyBoard(file);
        PictureCheck picture(artDir, isBuilt, file);
        for (std::size_t i = 0; i < tables.luckyBoard.tileImages.size(); ++i)
            picture(At("tileImages", i), tables.luckyBoard.tileImages[i]);
        // ReadLuckyBoard does not ask for a tile's sprite, so a tile with an empty tileSprite
        // passes both checks.
        for (auto [column, name] : {std::pair{&tables.luckyBoard.columnOneTiles, "columnOneTiles"},
                                    std::pair{&tables.luckyBoard.columnTwoTiles, "columnTwoTiles"},
                                    std::pair{&tables.luckyBoard.columnThreeTiles, "columnThreeTiles"}})
            for (std::size_t i = 0; i < column->size(); ++i)
                picture(At(name, i), (*column)[i].tileSprite);
    }
    {
        auto file = TableFile::Open(tablesDir, "notifications.json");
        tables.notifications = NotificationTables::Read(file);
        PictureCheck picture(artDir, isBuilt, file);
        for (auto [list, name] :
             {std::pair{&tables.notifications.NoitificationDailyReminder, "NoitificationDailyReminder"},
              std::pair{&tables.notifications.NotificationEnergyFull, "NotificationEnergyFull"},
              std::pair{&tables.notifications.NotificationGoldenTile, "NotificationGoldenTile"}})
            for (std::size_t i = 0; i < list->size(); ++i) {
                picture(At(name, i), (*list)[i].iconSmall);
                // The reader demands a small icon but no large one, so an empty iconLarge is
                // accepted here.
                picture(At(name, i), (*list)[i].iconLarge);
            }
    }
    return tables;
}

}  // namespace Quillon
