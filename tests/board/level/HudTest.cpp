/*
 * Checks what the player sees, feels and hears in the gameplay window: the themed backdrop, the
 * vibration on a press and the click sound on a release. Both tests open a real level through the
 * fixture's Play. The theme test then changes the selected theme and reads the picture back from
 * the window. The press test compares the headless device's vibrations and the recorded service
 * calls before and after each tap.
 */
#include <memory>

#include "board/level/LevelFixture.h"
#include "economy/collections/DefaultDataManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"

namespace Quillon::testing {
namespace {

class HudTest : public LevelFixture {
protected:
    // The backdrop the gameplay window shows, after one frame for the old one to go.
    engine::Ref<engine::ui::Image> Backdrop() {
        Frames(1);
        auto holder = GamePlayScreen::Instance->themeHolder;
        // Exactly one child is required, so a previous backdrop that was not removed yields an
        // empty reference and fails the caller's check.
        if (!holder || holder->ChildCount() != 1) return {};
        return holder->Child(0)->Get<engine::ui::Image>();
    }
    static std::string Sound(QuillAudioClip clip, const char* volume) {
        // Count matches by prefix, and the space after the clip number keeps clip 1 from also
        // matching clip 12.
        return "PlaySFX " + std::to_string(static_cast<int>(clip)) + " " + volume;
    }
};

TEST_F(HudTest, TheBackdropIsTheSelectedThemeAsSoonAsItIsWonAndTheDefaultOtherwise) {
    auto journey = std::make_shared<CollectionReward>();
    auto theme = [](const std::string& id) {
        JourneyRewardCollection entry;
        entry.themeReward = {id, "themes/thumbs/" + id + ".svg", "", "themes/" + id + ".svg"};
        return entry;
    };
    journey->journeyRewardHolder = {{"0", theme("bg_1")}, {"11", theme("bg_2")}};
    DefaultDataManager::journeyTable = journey;
    AddFlatLayout("12_0", 9);
    {
        engine::Construction construction;
        // The reward table must be in place before this component is created, and the component
        // before Play opens the window.
        engine::Object::Create("DefaultDataManager")->Add<DefaultDataManager>();
    }
    Play(12);

    // Level 11 has just been won: its theme shows at once, before the collections know of it.
    GlobalVariables::unlockedThemeBgHolder.clear();
    GlobalVariables::selectedThemeId = "bg_2";
    GamePlayScreen::Instance->UpdateTheme();
    auto shown = Backdrop();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->picture, "art/themes/bg_2.svg");
    EXPECT_TRUE(GlobalVariables::unlockedThemeBgHolder.contains("bg_2"));

    // No reward entry carries "bg_7", so the backdrop falls back to "bg_1", the theme stored under
    // key "0".
    GlobalVariables::selectedThemeId = "bg_7";
    GamePlayScreen::Instance->UpdateTheme();
    shown = Backdrop();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->picture, "art/themes/bg_1.svg") << "a theme not unlocked shows the default one";
    // ResetStatics does not touch this table, so the test drops it itself.
    DefaultDataManager::journeyTable.reset();
}

TEST_F(HudTest, ATilePressIsFeltAndItsReleaseHeardInGoldWhileItHasParts) {
    AddFlatLayout("12_0", 9);
    Play(12);
    auto* device = dynamic_cast<engine::device::HeadlessDevice*>(&engine::device::Device::Current());
    ASSERT_NE(device, nullptr);
    const auto felt = device->Vibrations().size();
    TapTile(FreeTiles().front());
    EXPECT_EQ(device->Vibrations().size(), felt + 1);
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK, "1")), 1);

    // Gives the first tile time to leave for the tray before another free tile is picked.
    Seconds(1);
    auto golden = FreeTiles().front();
    golden->SetTileAsGoldenTile();
    TapTile(golden);
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE, "0.6")), 1);
    // Still 1 from the first tap: the golden sound replaces the ordinary click and is not added to
    // it.
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK, "1")), 1);
}

}  // namespace
}  // namespace Quillon::testing
