// Pictures of each level-end window for a person to look at: written only when LUMO_SHOTS_DIR names a
// folder, skipped otherwise.

#include <cstdlib>
#include <filesystem>

#include "board/screens/GoldenTileCollectionView.h"
#include "board/screens/LevelEndFixture.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/render/Painter.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/DrawPass.h"

namespace Quillon::testing {
namespace {

class LevelEndLookTest : public LevelEndFixture {
protected:
    void Shot(const std::string& name) {
        // Both statics are made at the first shot and shared by the later ones, so fonts and
        // canvas are set up once, and not at all in a skipped run.
        static engine::sdl::FontLibrary libraries;
        static engine::sdl::OffscreenCanvas canvas(
            585, 1266, engine::content::ContentSystem::Locator(engine::LocateIn(LUMO_CONTENT_DIR, {".svg", ".png"})));
        engine::render::DrawList frame;
        // No frame is advanced here: the picture holds the moment that the caller's last Frames
        // call reached.
        engine::ui::DrawPass::Record(frame, engine::render::Painter::Current());
        auto image = canvas.Draw(frame);
        ASSERT_TRUE(image);
        ASSERT_TRUE(engine::sdl::SavePng(*image, std::filesystem::path(folder) / (name + ".png")));
    }
    void SetUp() override {
        const char* dir = std::getenv("LUMO_SHOTS_DIR");
        // Checked before the base SetUp, so a skipped run launches no economy and no windows.
        if (!dir) GTEST_SKIP() << "LUMO_SHOTS_DIR names no folder";
        folder = dir;
        LevelEndFixture::SetUp();
    }
    std::string folder;
};

TEST_F(LevelEndLookTest, EachWindow) {
    // Level 34 lies 4 past the chest at 30 and 6 short of the one at 40, so the picture catches
    // the track partly filled.
    levelChests.chestDataHolder.chestRewardDictionary = {{30, {}}, {40, {}}};
    journey.journeyRewardHolder = {{"20", {}}, {"40", {}}};
    GlobalVariables::HighestUnlockedLevel = 35;
    streak = 8;
    attempts = 1;
    OpenGameOver(34);
    // Fifty frames stop in the middle of the reveal; 600 more let the whole sequence reach its
    // buttons.
    Frames(50);
    Shot("game_over_reveal");
    Frames(600);
    Shot("game_over_buttons");

    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(30);
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    OpenGameOver(12);
    Frames(600);
    Shot("game_over_daily");
    // The game type is global, so it is set back before windows of an ordinary level are pictured.
    GlobalVariables::SelectedGameType = GameType::LevelMatch;

    Open(Window::Gameplay, ScreenType::Replace);
    Frames(30);
    PlayerResourceManager::Instance->AddCoins(500);
    rewardedReady = true;
    OpenOutOfSpace();
    Shot("out_of_space");
    Press(Window::OutOfSpaceScreen, "Panel/give-up");
    Frames(60);
    Shot("exit_from_out_of_space");
    // The exit popup and the continue screen beneath it are both open, so it takes two closes to
    // get back to the level.
    manager->CloseLastAdditiveScreen();
    manager->CloseLastAdditiveScreen();
    Frames(60);

    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    // With no video ready, the continue button is pictured without its ad offer.
    rewardedReady = false;
    OpenOutOfSpace(OutOfType::OutOfTime);
    Shot("out_of_time_daily");
    manager->CloseLastAdditiveScreen();
    Frames(60);
    GlobalVariables::SelectedGameType = GameType::LevelMatch;

    levelGoldenTiles = 4;
    // The streak of 8 set at the start would bring its own panel first. At 0 the popup opens on
    // the lives, and with four tiles one press of quit turns to the golden panel.
    streak = 0;
    Open(Window::SettingPopup, ScreenType::Additive);
    Frames(40);
    Open(Window::ExitConfirmationPopup, ScreenType::Additive);
    Frames(60);
    Shot("exit_lives");
    Press(Window::ExitConfirmationPopup, "Panel/Confirmation/quit");
    Frames(60);
    Shot("exit_golden");
    manager->CloseLastAdditiveScreen();
    manager->CloseLastAdditiveScreen();
    Frames(60);

    Open(Window::OutOfTimePopup, ScreenType::Additive);
    Frames(90);
    Shot("out_of_time_popup");
    manager->CloseLastAdditiveScreen();
    Frames(60);

    // The table is written here because the base fixture does not fill it.
    GoldenTileRewardScreen::stages.rewardData = {{1, 20, RewardType::LifeUnlimitedForMin, 30},
                                                 {2, 30, RewardType::Coin, 200}};
    Open(Window::GoldenTileRewardScreen, ScreenType::Additive);
    Frames(90);
    Shot("golden_reward");
    manager->CloseLastAdditiveScreen();
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(30);
    // Stored before the view is built, so that the meter shows 12 tiles from its first frame.
    StorageManager::Instance()->UpdatedCurrentGoldenTileCount(12);
    BuildGoldenTileCollectionView(Live(Window::MainNavigation), {0, 400});
    Frames(5);
    Shot("golden_meter");
}

}  // namespace
}  // namespace Quillon::testing
