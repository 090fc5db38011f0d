#include "driver/LevelSeed.h"

#include <stdexcept>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/DataSerializer.h"
#include "framework/save/PlayerDataFile.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon::driver {

void SeedReturningPlayer(const std::filesystem::path& dataDir, int level) {
    std::error_code error;
    if (std::filesystem::exists(dataDir, error) && !std::filesystem::is_empty(dataDir, error)) return;
    // Held only while seeding: the game takes the folder's lock itself when it starts.
    auto folder = engine::DataFolder::Open(dataDir);
    folder.MakeShared();

    // The save: the first-start inventory (the starting balances) at level N.
    auto savedLevel = GlobalVariables::HighestUnlockedLevel;
    auto savedKey = GlobalVariables::HighestUnlockedLevelKey;
    PlayerDataFile file;
    file.LoadOrCreate(1);
    GlobalVariables::HighestUnlockedLevel = level;
    GlobalVariables::HighestUnlockedLevelKey = std::to_string(level) + "_0";
    file.SaveData();
    // On disk before the folder is let go; Flush also says whether the write went through.
    bool saved = DataSerializer::Flush();
    GlobalVariables::HighestUnlockedLevel = savedLevel;
    GlobalVariables::HighestUnlockedLevelKey = savedKey;
    if (!saved) throw std::runtime_error("cannot write the save in " + dataDir.string());

    // The power-up tutorials of the levels below N have been seen.
    using Key = PlayerPrefWrapper::PlayerPrefKeys;
    struct Tutorial {
        Key key;
        int level;
    };
    const Tutorial tutorials[] = {
        {Key::is_undo_powerup_tutorial_shown, QuillonConfig::MINIMUM_LEVEL_UNDO_POWERUP_UNLOCK},
        {Key::is_shuffle_powerup_tutorial_shown, QuillonConfig::MINIMUM_LEVEL_SHUFFLE_POWERUP_UNLOCK},
        {Key::is_return3_powerup_tutorial_shown, QuillonConfig::MINIMUM_LEVEL_RETURN3_POWERUP_UNLOCK},
    };
    engine::PreferenceStore store(dataDir / engine::PreferenceStore::kFileName);
    for (const auto& tutorial : tutorials)
        if (tutorial.level < level) store.SetInt(PlayerPrefWrapper::KeyName(tutorial.key), 1);
    store.Save();
}

}  // namespace Quillon::driver
