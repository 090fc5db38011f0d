/*
 * Brings the game up in a fixed order and takes it down again. Launch opens the data folder, loads
 * the settings, opens the preferences and the clock, registers templates and scenes, starts the
 * content system and then loads the first scene; the failures it expects on the way are rethrown
 * as LaunchError. What must outlive Launch sits in one Run object, which is handed to a static
 * slot just before the first scene loads. Shutdown empties that slot after the scenes are gone.
 */
#include "app/Launch.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "app/Scenes.h"
#include "board/hud/LevelWindows.h"
#include "board/screens/LevelEndWindows.h"
#include "board/tiles/BoardTemplates.h"
#include "devtools/DevTools.h"
#include "economy/chests/ChestWindows.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/settings/SettingPopup.h"
#include "economy/shop/ShopWindows.h"
#include "economy/tables/TableFile.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TamperResistantClock.h"
#include "features/daily_puzzle/DailyPuzzleWindows.h"
#include "features/fortune_path/FortunePathWindows.h"
#include "features/lucky_bonus/LuckyBonusWindows.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "features/rooms/RoomWindows.h"
#include "features/timed_event/TimedEventWindows.h"
#include "framework/launch/PersistentSceneManager.h"
#include "framework/launch/PreloadAddresableAssetInit.h"
#include "framework/loading/UiLoadingScreenTemplate.h"
#include "framework/project/ProjectAssetManager.h"
#include "framework/project/ProjectSetting.h"
#include "framework/save/DataSerializer.h"
#include "framework/security/QuillEncryptionManager.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerData.h"

namespace Quillon::app {

namespace {

// Member order matters: the clock is built on the preferences, and the preferences on a file in
// the folder. Members are destroyed in reverse, so a Launch that throws midway also lets go of
// them in the right order.
struct Run {
    std::optional<engine::DataFolder> folder;
    std::unique_ptr<engine::PreferenceStore> preferences;
    // The countdowns' clock, which keeps its offset in the preferences.
    std::unique_ptr<engine::TamperResistantClock> clock;
};

// Empty until Launch has got past its last check, and emptied again by Shutdown.
std::unique_ptr<Run>& Current() {
    static std::unique_ptr<Run> run;
    return run;
}

engine::DataFolder OpenDataFolder(const LaunchOptions& options) {
    try {
        // An empty dataDir becomes nullopt, which leaves the choice of folder to DataFolder::Open.
        auto folder = engine::DataFolder::Open(
            options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
        return folder;
    } catch (const engine::DataFolderError& error) {
        throw LaunchError(error.what());
    }
}

ProjectAssetManager ReadProject(const engine::Settings& settings) {
    try {
        auto project = ProjectAssetManager::FromSettings(settings);
        // Settings that AES cannot use would otherwise surface only at the first secure read.
        AesEncryptor::QuillEncryptionManager check;
        // The manager is thrown away afterwards; all that counts here is whether it accepts the
        // IV, the key and their sizes or throws CryptoError.
        check.SetSecurityForEncription(project.assetSecurity.IV, project.assetSecurity.KEY,
                                       project.assetSecurity.IV_SIZE, project.assetSecurity.KEY_SIZE);
        return project;
    } catch (const engine::SettingsError& error) {
        throw LaunchError(error.what());
    } catch (const engine::CryptoError& error) {
        throw LaunchError(fmt::format("settings: field security: {}", error.what()));
    }
}

}  // namespace

void Launch(const LaunchOptions& options) {
    auto run = std::make_unique<Run>();
    run->folder.emplace(OpenDataFolder(options));
    run->folder->MakeShared();

    engine::Settings settings;
    try {
        settings = engine::Settings::Load(options.contentDir / "settings.json", options.settingsFiles);
    } catch (const engine::SettingsError& error) {
        throw LaunchError(error.what());
    }
    auto project = std::make_shared<const ProjectAssetManager>(ReadProject(settings));
    // This value and the contact address are read now because settings is moved from just below
    // and must not be read after that. Either one falls back to an empty string when it is not
    // set.
    const std::string contentUrl = settings.String("contentUrl", "");
    QuillonConfig::SUPPOURT_EMAIL = settings.String(SettingPopup::kContactSetting, "");
    engine::Settings::Share(std::move(settings));

    try {
        run->preferences = std::make_unique<engine::PreferenceStore>(
            run->folder->File(std::string(engine::PreferenceStore::kFileName)));
        run->preferences->MakeShared();
        run->clock = std::make_unique<engine::TamperResistantClock>(*run->preferences);
        run->clock->MakeShared();
    } catch (const std::exception& error) {
        throw LaunchError(fmt::format("data folder {}: the preferences cannot be opened: {}",
                                      run->folder->Path().string(), error.what()));
    }

    // Templates first, so the content catalogue lists them.
    try {
        RegisterLoadingScreenTemplate(ReadLoadingQuotes(options.contentDir / "tables/quotes.json"));
        RegisterBoardTemplates();
        RegisterLevelWindowTemplates();
        RegisterHomeTemplates();
        // Read and checked once; every window that shows a table shares this copy.
        auto tables = GameTables::Shared(options.contentDir);
        RegisterShopAndCollections(*tables);
        RegisterLevelEndWindows(tables);
        RegisterChestWindows(tables);
        RegisterFortunePathWindows();
        RegisterLuckyBonusWindows(options.contentDir);
        RegisterLumoPassWindows();
        RegisterTimedEventWindows(options.contentDir);
        RegisterDailyPuzzleWindows(options.contentDir);
        RegisterRoomWindows(options.contentDir);
    } catch (const engine::content::ContentError& error) {
        throw LaunchError(error.what());
    } catch (const TableError& error) {
        throw LaunchError(fmt::format("content {}", error.what()));
    }
    RegisterSettingPopupTemplate();
    DevTools::RegisterDevTools(options.dev);
    RegisterScenes(project);
    try {
        // Read again by the timer manager; checked here so a broken table stops the launch with its name.
        TimerListData::Load(options.contentDir / "timers.json");
    } catch (const engine::JsonError& error) {
        throw LaunchError(fmt::format("content {}", error.what()));
    }

    // The cache folder's path comes from run, so this has to happen before run is moved away
    // below. It also follows the template registrations above, which the catalogue depends on.
    engine::content::ContentSystem::Configure(
        {.contentDir = options.contentDir,
         .cacheDir = run->folder->Path() / std::string(engine::content::ContentSystem::kCacheFolderName),
         .contentUrl = contentUrl});
    auto content = engine::content::ContentSystem::Initialize();
    // Initialize reports failure through its result, so it is turned into a LaunchError here.
    // Current() is still empty at this point, and the local run cleans up after itself.
    if (!content.Succeeded()) throw LaunchError(content.Error());

    ProjectSetting::keepLogOn = options.dev;
    // From here on the static slot owns the run and the local pointer is null. The handover comes
    // before the scene load, so the folder, preferences and clock stay alive after Launch returns.
    Current() = std::move(run);
    PreloadAddresableAssetInit::OnBeforeSplashScreenLoadRuntimeMethod();
    engine::SceneManager::LoadSingle(PersistentSceneManager::kInitSceneName);
}

void Shutdown() {
    // The managers' destroy hooks still write preferences and saves, so the scenes go first.
    engine::World::Reset();
    // Every save reaches the disk while the data folder is still held.
    DataSerializer::Flush();
    engine::content::ContentSystem::Reset();
    auto& run = Current();
    // The slot is empty when Launch threw or Shutdown has already run; the calls above are made in
    // either case.
    if (!run) return;
    // The clock was built on the preferences, so it goes first. The folder goes last, with
    // run.reset(), after the things that write into it.
    run->clock.reset();
    run->preferences.reset();
    engine::Settings::ClearShared();
    run.reset();
}

}  // namespace Quillon::app
