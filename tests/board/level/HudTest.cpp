#include "board/level/LevelFixture.h"
#include "engine/device/Device.h"

namespace Quillon::testing {
namespace {

class HudTest : public LevelFixture {
protected:
    static std::string Sound(QuillAudioClip clip, const char* volume) {
        return "PlaySFX " + std::to_string(static_cast<int>(clip)) + " " + volume;
    }
};

TEST_F(HudTest, ATilePressIsFeltAndItsReleaseHeardInGoldWhileItHasParts) {
    AddFlatLayout("12_0", 9);
    Play(12);
    auto* device = dynamic_cast<engine::device::HeadlessDevice*>(&engine::device::Device::Current());
    ASSERT_NE(device, nullptr);
    const auto felt = device->Vibrations().size();
    TapTile(FreeTiles().front());
    EXPECT_EQ(device->Vibrations().size(), felt + 1);
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK, "1")), 1);

    Seconds(1);
    auto golden = FreeTiles().front();
    golden->SetTileAsGoldenTile();
    TapTile(golden);
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE, "0.6")), 1);
    EXPECT_EQ(Count(Sound(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK, "1")), 1);
}

}  // namespace
}  // namespace Quillon::testing
