#include "devtools/DeveloperConsole.h"

#include <charconv>

#include "devtools/DevTools.h"
#include "economy/home/MainNavigationScreen.h"
#include "framework/save/DataSerializer.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

std::optional<int> console::ReadLevel(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 4) return std::nullopt;
    int level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (level < kFirstLevel || level > kLastLevel) return std::nullopt;
    return level;
}

void console::Start() {
    // The level of the stored key, which is what the field takes back.
    auto manager = PlayerDataManager::instance;
    if (!levelTxt || !manager) return;
    const auto& key = manager->playerData().levelKey;
    levelTxt->SetText(std::to_string(GlobalVariables::GetFirstPartOfTheLevelKey(key.value_or(""))), false);
}

void console::Refuse(const std::string& why) {
    QuillonUtils::LogWarning("console: " + why);
    if (messageTxt) messageTxt->SetText(why);
}

void console::ChangeLevel() {
    const std::string typed = levelTxt ? levelTxt->Text() : std::string();
    auto level = ReadLevel(typed);
    if (!level) {
        Refuse("Type a level from " + std::to_string(kFirstLevel) + " to " + std::to_string(kLastLevel) + ".");
        return;
    }
    auto manager = PlayerDataManager::instance;
    if (!manager || !PlayerDataManager::IsPlayerDataLoaded()) {
        Refuse("The player data is not loaded yet.");
        return;
    }
    const std::string key = std::to_string(*level) + "_0";
    auto& data = manager->playerData();
    data.levelKey = key;
    data.levelIndex = *level;
    // The save writes the game's highest level into the file, so that comes first.
    GlobalVariables::HighestUnlockedLevelKey = key;
    GlobalVariables::HighestUnlockedLevel = *level;
    manager->SaveData();
    // The console waits for the disk, so that it says "saved" only of a file that is.
    const bool saved = DataSerializer::Flush();
    if (saved) QuillonUtils::LogError("Data saved");

    // The home window's play button, when the home window is there to show it.
    if (auto play = DevTools::FindActiveObject("LevelPlayBtn"))
        if (auto label = play->GetInChildren<engine::ui::Label>())
            label->SetText("Level" + std::to_string(GlobalVariables::HighestUnlockedLevel));
    if (auto home = MainNavigationScreen::Instance) home->BankInitCheck();
    // The level is set either way; a failed write stays open to say so rather than pass for a save.
    if (!saved) {
        Refuse("Level " + std::to_string(*level) + " is set but not saved yet; the next save writes it.");
        return;
    }
    Close();
}

void console::Close() {
    if (auto manager = ScreenManager::Instance) manager->CloseLastAdditiveScreen();
}

}  // namespace Quillon
