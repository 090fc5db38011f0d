/*
 * Runs the launch frame by frame without a display and checks the order of the scenes, the first
 * window, the errors that stop a start and the home music. The fixture gives each test a clean
 * world and a temporary data folder, and notes the scenes as they load. A test then calls Launch
 * and steps the world until a condition holds. Teardown shuts the launch down and puts back the
 * static values that outlive a world, so the tests do not depend on their order.
 */
#include "app/Launch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/StartOrder.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioItem.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/content/AdressableAssetLoader.h"
#include "framework/launch/PersistentSceneManager.h"
#include "framework/launch/PreloadAddresableAssetInit.h"
#include "framework/loading/UiLoadingScreen.h"
#include "framework/project/ProjectSetting.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenBase.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::Clear();
        // The process id and the test's name keep the folders of tests running side by side apart.
        root_ =
            std::filesystem::temp_directory_path() / ("lumo-launch-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        options_.contentDir = LUMO_CONTENT_DIR;
        options_.dataDir = root_ / "data";
        // Stand-ins for the two first windows, which their own teams build.
        for (const char* address : {"windows/Gameplay", "windows/MainNavigation"})
            engine::Templates::Register(address, [address](engine::Ref<engine::Object> parent) {
                auto window = engine::Object::Create(address, parent);
                window->Add<ScreenBase>();
                return window;
            });
        // Listens before any test calls Launch, so that the very first scene is recorded too.
        engine::SceneManager::OnLoaded({}, [this](engine::Scene& scene) {
            loaded_.push_back(scene.Name());
            if (scene.Name() == "HomeScene") homeLoadedAt_ = engine::Time::TimeSinceStart();
        });
    }
    void TearDown() override {
        // Comes before the world is reset. Two tests have already called Shutdown by now and
        // others had a launch that threw, so it has to cope with having nothing left to stop.
        Shutdown();
        engine::World::Reset();
        engine::Templates::Clear();
        ProjectSetting::ResetForTests();
        PreloadAddresableAssetInit::ResetForTests();
        // Static values like these are not part of the world. A highest level of 2 left over from
        // one test could make the next one start as a returning player.
        GlobalVariables::isAdressableInitlized = false;
        GlobalVariables::HighestUnlockedLevel = 1;
        std::filesystem::remove_all(root_);
    }

    // Tests the condition before each frame and once more at the end, so one that already holds
    // runs no frame, and a condition must stay true when asked twice. The default limit of 1200
    // frames is 20 seconds of game time; running out returns false.
    template <class F>
    bool RunUntil(F done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i)
            engine::World::RunFrame(1.0 / 60);
        return done();
    }
    // Polling begins before there is a screen manager, hence the check of the instance first.
    static bool FirstWindowAsked() {
        return ScreenManager::Instance && ScreenManager::Instance->GetCurrentScreen() != Window::None;
    }

    std::filesystem::path root_;
    LaunchOptions options_;
    std::vector<std::string> loaded_;
    double homeLoadedAt_ = -1;
};

TEST_F(LaunchTest, ANewPlayerGoesThroughTheThreeScenesStraightIntoLevelOne) {
    Launch(options_);
    double downloadedAt = -1;
    // The poll also notes when the content was first seen complete. It runs again for every frame,
    // so the test for a negative time keeps the first value from being overwritten.
    ASSERT_TRUE(RunUntil([&] {
        auto loader = Addressable::AdressableAssetLoader::Instance;
        if (downloadedAt < 0 && loader && loader->IsDownloadingCompleted) downloadedAt = engine::Time::TimeSinceStart();
        return FirstWindowAsked();
    }));
    EXPECT_THAT(loaded_, ElementsAre("0_InitScene", "1_PersistentManagers", "HomeScene"));
    // The home scene waits a second after the content start-up.
    EXPECT_GE(homeLoadedAt_ - downloadedAt, 0.99);
    ASSERT_TRUE(RunUntil([] { return ScreenManager::Instance->GetCurrentScreen() == Window::Gameplay; }));
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch);
    engine::World::RunFrames(3);
    EXPECT_FALSE(UiLoadingScreen::Instance->mainContainer->ActiveSelf());
    // The overlay reported the loading to analytics: its start once the services were ready, then its end.
    std::ifstream product(options_.dataDir / "analytics/product.jsonl");
    // Reads the whole file at once; the empty braces are the iterator that marks the end of the
    // stream.
    std::string events{std::istreambuf_iterator<char>(product), {}};
    EXPECT_THAT(events, HasSubstr("\"loading_started\""));
    EXPECT_THAT(events, HasSubstr("\"loading_completed\""));

    // The first scene is gone; the persistent one stays beside the active home scene.
    std::vector<std::string> scenes;
    for (auto* scene : engine::SceneManager::Loaded())
        scenes.push_back(scene->Name());
    EXPECT_THAT(scenes, ElementsAre("1_PersistentManagers", "HomeScene"));
    EXPECT_EQ(engine::SceneManager::Active()->Name(), "HomeScene");
    EXPECT_EQ(PersistentSceneManager::Instance->currentActiveSceneName, "HomeScene");
    EXPECT_TRUE(ProjectSetting::IsProjectSettingInitialized());
    EXPECT_EQ(QuillonConfig::SUPPOURT_EMAIL, engine::Settings::Shared().String("support.contact"));
    EXPECT_FALSE(QuillonConfig::SUPPOURT_EMAIL.empty());

    // The managers stand in the start order.
    std::vector<std::string> roots, expected{"AdressableAssetLoader"};
    // The expected names come from StartOrder itself, between the asset loader and the scene
    // manager. A new step needs no change here, while a missing, extra or misplaced root fails the
    // comparison.
    for (auto& root : engine::SceneManager::Find("1_PersistentManagers")->RootObjects())
        roots.push_back(root->Name());
    for (const auto& step : StartOrder())
        expected.push_back(step.name);
    expected.push_back("PersistentSceneManager");
    EXPECT_EQ(roots, expected);
    EXPECT_TRUE(PlayerDataManager::IsPlayerDataLoaded());
    EXPECT_EQ(engine::World::ErrorCount(), 0);
    // The countdowns' clock runs for the whole run, and goes with it.
    EXPECT_TRUE(engine::TamperResistantClock::HasShared());
    // Called here and not left to the teardown, so that the test can see the clock go.
    Shutdown();
    EXPECT_FALSE(engine::TamperResistantClock::HasShared());
}

TEST_F(LaunchTest, AReturningPlayerLandsOnTheStartupScreenBehindTheOverlay) {
    Launch(options_);
    // The saved level arrives with the player data, before the home scene loads.
    ASSERT_TRUE(RunUntil([] { return PlayerDataManager::IsPlayerDataLoaded(); }));
    // Guards the order the test relies on: were the home scene loaded by now, the level set below
    // would come too late to choose its first window.
    ASSERT_TRUE(engine::SceneManager::Find("HomeScene") == nullptr);
    // Level 1 led into the gameplay window in the test above; 2 is enough to lead to the main
    // navigation.
    GlobalVariables::HighestUnlockedLevel = 2;
    ASSERT_TRUE(RunUntil([] {
        return ScreenManager::Instance && ScreenManager::Instance->GetCurrentScreen() == Window::MainNavigation;
    }));
    // The home window hides the overlay itself; a stand-in does not.
    EXPECT_TRUE(UiLoadingScreen::Instance->mainContainer->ActiveSelf());
}

TEST_F(LaunchTest, ASecondFirstSceneNeitherReappliesTheSettingsNorReloadsThePersistentScene) {
    Launch(options_);
    ASSERT_TRUE(RunUntil([] { return PersistentSceneManager::Instance.IsAlive(); }));
    // A mark set by hand: applying the settings again would write over it, so finding 99 at the
    // end shows that this did not happen.
    ProjectSetting::BundleVersionCode = 99;
    engine::SceneManager::LoadAdditive("0_InitScene");
    ASSERT_TRUE(RunUntil([] { return FirstWindowAsked(); }));
    EXPECT_EQ(ProjectSetting::BundleVersionCode, 99);
    int persistent = 0;
    // Each comparison adds 1 when it is true, so this counts the scenes of that name; a second
    // load would give 2.
    for (auto* scene : engine::SceneManager::Loaded())
        persistent += scene->Name() == "1_PersistentManagers";
    EXPECT_EQ(persistent, 1);
}

TEST_F(LaunchTest, LoadingAnotherSceneOnlyUpdatesTheCurrentName) {
    engine::SceneManager::Register("Extra", [](engine::Scene&) {});
    Launch(options_);
    ASSERT_TRUE(RunUntil([] { return FirstWindowAsked(); }));
    engine::SceneManager::LoadAdditive("Extra");
    engine::World::RunFrames(2);
    // The two part ways here: an additive load leaves the home scene active, while the manager's
    // name follows the latest scene loaded.
    EXPECT_EQ(engine::SceneManager::Active()->Name(), "HomeScene");
    EXPECT_EQ(PersistentSceneManager::Instance->currentActiveSceneName, "Extra");
}

TEST_F(LaunchTest, BadSettingsOrAnUnusableDataFolderStopTheLaunchWithOneLineNamingThem) {
    auto overlay = root_ / "mine.json";
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // Launch reads it.
    std::ofstream(overlay) << R"({"security": {"KEY_SIZE": "big"}})";
    options_.settingsFiles = {overlay};
    // The message has to name both the file and the setting, since either alone would leave the
    // reader searching. Launch is called three times in this test, so a failed start must not get
    // in the way of the next.
    EXPECT_THAT([&] { Launch(options_); }, ::testing::ThrowsMessage<LaunchError>(::testing::AllOf(
                                               HasSubstr(overlay.string()), HasSubstr("security.KEY_SIZE"))));

    std::ofstream(overlay) << R"({"security": {"KEY": "short"}})";
    EXPECT_THAT([&] { Launch(options_); }, ::testing::ThrowsMessage<LaunchError>(HasSubstr("security")));

    // Without the overlay the third failure can only come from the data folder, whose path now
    // leads to a plain file.
    options_.settingsFiles.clear();
    std::ofstream(root_ / "file") << "";
    options_.dataDir = root_ / "file";
    EXPECT_THAT([&] { Launch(options_); }, ::testing::ThrowsMessage<LaunchError>(HasSubstr("file")));
}

// The tables are read once, by the launch, for every window that shows them: a broken one stops the start
// with one line naming it, rather than each window logging it and going on without chests.
TEST_F(LaunchTest, ABrokenTableStopsTheLaunchWithOneLineNamingIt) {
    // Builds a content folder out of links to the shipped one. Only the tables folder is real, so
    // that a single table can be replaced without copying the rest.
    auto content = root_ / "content";
    std::filesystem::create_directories(content / "tables");
    for (const auto& entry : std::filesystem::directory_iterator(options_.contentDir))
        if (entry.path().filename() != "tables")
            std::filesystem::create_directory_symlink(entry.path(), content / entry.path().filename());
    // The chest table gets no link: writing through one would overwrite the shipped file.
    for (const auto& entry : std::filesystem::directory_iterator(options_.contentDir / "tables"))
        if (entry.path().filename() != "level_chests.json")
            std::filesystem::create_symlink(entry.path(), content / "tables" / entry.path().filename());
    // This is valid JSON with a number where a dictionary belongs, so the failure comes from the
    // table's shape and not from parsing.
    std::ofstream(content / "tables" / "level_chests.json") << R"({"chestRewardsDictionary": 3})";
    options_.contentDir = content;
    EXPECT_THAT([&] { Launch(options_); },
                ::testing::ThrowsMessage<LaunchError>(HasSubstr("tables/level_chests.json")));
}

TEST_F(LaunchTest, TheOverlayStartsTheHomeMusicFromTheShippedClips) {
    engine::audio::HeadlessAudioDevice sound(engine::audio::ClipsIn(options_.contentDir));
    engine::audio::AudioDevice::SetCurrent(&sound);
    Launch(options_);
    // Gives an empty reference until the controller and the item exist, so it can be polled from
    // the first frame.
    auto homeMusic = [] {
        auto controller = QuillAudioController::pInstance;
        if (!controller) return engine::Ref<AudioItem>();
        for (const auto& item : controller->musicItems)
            if (item && item->GetObject().Name() == "sound/AUDIO_CLIP_HOME_SCREEN_MUSIC") return item;
        return engine::Ref<AudioItem>();
    };
    // Kept as a flag and checked last. An ASSERT here would leave the test at once and skip the
    // cleanup, with the current audio device still pointing at a local that is gone.
    const bool playing = RunUntil([&] { return static_cast<bool>(homeMusic()); });
    if (playing) {
        const auto voice = homeMusic()->pAudioSource->Voice();
        EXPECT_TRUE(sound.IsAudible(voice));
        EXPECT_FLOAT_EQ(sound.Volume(voice), 0.9f);
        EXPECT_FALSE(homeMusic()->canStartDisableCountDown);  // it loops
    }
    // The teardown's own call would come too late, because the local device is destroyed before it
    // runs. The launch therefore ends here, while the device still exists.
    Shutdown();
    engine::audio::AudioDevice::SetCurrent(nullptr);
    EXPECT_TRUE(playing);
}

}  // namespace
}  // namespace Quillon::app
