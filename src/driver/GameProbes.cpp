#include "driver/GameProbes.h"

#include "driver/Driver.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/home/NavigationTab.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/ui/EventSystem.h"
#include "features/timed_event/TimedEventManager.h"
#include "framework/audio/AudioItem.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/haptics/QuillonHapticsController.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"
#include "framework/windows/Window.h"

namespace Quillon::driver {

namespace {

// Window keys run well below this; names are looked up rather than parsed, so every row is found.
constexpr int LastWindowKey = 64;

std::optional<Window> WindowNamed(std::string_view name) {
    for (int key = 0; key <= LastWindowKey; ++key)
        if (WindowName(static_cast<Window>(key)) == name) return static_cast<Window>(key);
    return std::nullopt;
}

// Current, loaded, and what a tap at its middle reaches lies inside it: no overlay, doors or input
// blocker above it.
bool WindowReady(std::string_view name, std::string& error) {
    auto window = WindowNamed(name);
    if (!window) {
        error = "no window is called so";
        return true;  // nothing to wait for
    }
    auto manager = ScreenManager::Instance;
    if (!manager || manager->GetCurrentScreen() != *window || !manager->isReadyForNewScreen) return false;
    auto object = manager->GetScreenObject(*window);
    if (!object || !object->ActiveInHierarchy()) return false;
    auto hit = engine::ui::EventSystem::Raycast(object->Rect().WorldRect().Center());
    return !hit || object->IsAncestorOf(*hit);
}

engine::JsonValue Balance(std::string_view item) {
    if (!PlayerResourceManager::Instance) return {};
    return engine::JsonValue(PlayerResourceManager::GetBalance(item));
}

// The music a player would hear now: the clip names of the music voices that are neither muted nor silent.
engine::JsonValue AudibleMusic() {
    auto list = engine::JsonValue::Array();
    auto controller = QuillAudioController::pInstance;
    if (!controller) return list;
    for (const auto& item : controller->musicItems) {
        if (!item || !item->GetObject().ActiveInHierarchy() || !item->pAudioSource) continue;
        const auto& source = *item->pAudioSource;
        if (source.mute || source.volume <= 0 || !source.clip) continue;
        const auto& name = source.clip->name;
        list.Push(engine::JsonValue(name.substr(name.rfind('/') + 1)));
    }
    return list;
}

// The home reward chain's step that runs now, by what it brings; null while no chain runs.
engine::JsonValue ChainStep() {
    static constexpr const char* Steps[] = {"golden tiles", "coins", "lives",  "lotus",
                                            "power-ups",    "chest", "season", "popups"};
    auto screen = MainNavigationScreen::Instance;
    if (!screen) return {};
    for (auto& tab : screen->GetObject().GetAllInChildren<HomeSreenTab>()) {
        int step = tab->ChainStep();
        if (step < 0) return tab->IsChainRunning() ? engine::JsonValue("pause") : engine::JsonValue();
        return engine::JsonValue(Steps[std::min<int>(step, std::size(Steps) - 1)]);
    }
    return {};
}

}  // namespace

void AddGameProbes(Driver& driver) {
    driver.AddStateField("window", [] {
        auto manager = ScreenManager::Instance;
        return manager ? engine::JsonValue(WindowName(manager->GetCurrentScreen())) : engine::JsonValue();
    });
    driver.AddStateField("level", [] { return engine::JsonValue(GlobalVariables::HighestUnlockedLevel); });
    driver.AddStateField("coins", [] { return Balance(StoreItems::COINS_ITEM_ID); });
    driver.AddStateField("lotus", [] { return Balance(StoreItems::BUILD_CURRENCY_ITEM_ID); });
    driver.AddStateField("undo", [] { return Balance(StoreItems::UNDO_POWERUP_ITEM_ID); });
    driver.AddStateField("mixer", [] { return Balance(StoreItems::SHUFFLE_POWERUP_ITEM_ID); });
    driver.AddStateField("superUndo", [] { return Balance(StoreItems::RETUR3_POWERUP_ITEM_ID); });
    driver.AddStateField("lives", [] {
        auto lives = LivesManager::Instance();
        return lives ? engine::JsonValue(lives->currentLives) : engine::JsonValue();
    });
    driver.AddStateField("music", AudibleMusic);
    // The three switches as the settings window shows them: what is stored, on until the player turns it off.
    driver.AddStateField("settings", [] {
        auto switches = engine::JsonValue::Object();
        for (auto [name, key] :
             {std::pair{"music", QuillAudioController::kMusicKey}, std::pair{"sound", QuillAudioController::kSoundKey},
              std::pair{"vibration", QuillonHapticsController::kVibrationKey}})
            switches.Set(name, engine::JsonValue(PlayerPrefWrapper::GetPlayerPrefsInt(key, 1) == 1));
        return switches;
    });
    driver.AddStateField("chain", ChainStep);
    driver.AddStateField("tab", []() -> engine::JsonValue {
        auto manager = ScreenManager::Instance;
        if (!manager || manager->GetCurrentScreen() != Window::MainNavigation) return {};
        return engine::JsonValue(std::string(TabName(GlobalVariables::currentTab)));
    });
    driver.AddStateField("theme", [] {
        return engine::JsonValue(GlobalVariables::selectedThemeId.empty() ? GlobalVariables::defaultThemeId
                                                                          : GlobalVariables::selectedThemeId);
    });
    // Season-pass cups: credited on the pass, and won in levels but not credited yet.
    driver.AddStateField("cups", []() -> engine::JsonValue {
        auto storage = StorageManager::Instance();
        return storage ? engine::JsonValue(storage->CurrentTrophyCount()) : engine::JsonValue();
    });
    driver.AddStateField("pendingCups", []() -> engine::JsonValue {
        auto storage = StorageManager::Instance();
        return storage ? engine::JsonValue(storage->CollectedTrophyCount()) : engine::JsonValue();
    });
    // The timed event: its state row, the wins counted and whether its chest was paid.
    driver.AddStateField("timedEvent", []() -> engine::JsonValue {
        auto event = TimedEventManager::instance;
        if (!event) return {};
        auto value = engine::JsonValue::Object();
        value.Set("state", static_cast<int>(event->State()));
        value.Set("wins", TimedEventManager::LevelsCompleted());
        value.Set("claimed", TimedEventManager::IsClaimed());
        value.Set("art", event->artAssetsIndex);
        return value;
    });
    driver.SetWindowProbe([](std::string_view name, std::string& error) {
        error.clear();
        bool ready = WindowReady(name, error);
        return ready;
    });
}

}  // namespace Quillon::driver
