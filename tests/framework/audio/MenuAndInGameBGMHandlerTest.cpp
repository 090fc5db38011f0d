#include "framework/audio/MenuAndInGameBGMHandler.h"

#include <gmock/gmock.h>

#include "framework/audio/AudioFixture.h"
#include "framework/audio/ThemeMusicSource.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon::testing {
namespace {

using Clip = QuillAudioClip;
constexpr Clip kHome = Clip::AUDIO_CLIP_HOME_SCREEN_MUSIC;
constexpr Clip kLeaves = Clip::AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES;
constexpr Clip kDawn = Clip::AUDIO_CLIP_IN_GAME_MUSIC_DRAMATICDAWN;
// No entry of kThemeClips uses this clip, so hearing it can only mean that the default theme was
// chosen.
constexpr Clip kForest = Clip::AUDIO_CLIP_IN_GAME_MUSIC_FORESTFORTUNE;

// Themes stand for themselves here: each theme entry points at one of these clips, and the theme
// source reads the clip back.
const Clip kThemeClips[] = {kLeaves, kDawn};

class MenuAndInGameBGMHandlerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The screen event, the theme globals and the two theme hooks are static and outlive a
        // test, so they are set here and cleared again in TearDown.
        ScreenManager::OnScreenChange.RemoveAll();
        GlobalVariables::unlockedThemeBgHolder.clear();
        keep_ = std::make_shared<int>(0);
        Unlock("leaves", 0);
        Unlock("dawn", 1);
        // Valid only for the pointers that Unlock stores, since each of them really points at a
        // Clip.
        ThemeMusicSource::ThemeAudio = [](const ThemeItem& theme) { return *reinterpret_cast<const Clip*>(&theme); };
        ThemeMusicSource::DefaultThemeAudio = [] { return std::optional<Clip>(kForest); };
        StartAudio();
        handler = engine::Object::Create("MenuAndInGameBGMHandler")->Add<MenuAndInGameBGMHandler>();
        // The loading overlay started the home music.
        Container().PlayMusic(kHome, 0.9f, true);
        Frames(1);
    }
    void TearDown() override {
        ScreenManager::OnScreenChange.RemoveAll();
        GlobalVariables::unlockedThemeBgHolder.clear();
        GlobalVariables::selectedThemeId.clear();
        GlobalVariables::gameResult = GameResult::Lose;
        ThemeMusicSource::ThemeAudio = {};
        ThemeMusicSource::DefaultThemeAudio = {};
        AudioFixture::TearDown();
    }
    void Unlock(const std::string& id, int clip) {
        // The pointer shares ownership of keep_ but points into kThemeClips. When the last copy
        // goes, only the int is deleted and the static array is left alone.
        GlobalVariables::unlockedThemeBgHolder[id] =
            std::shared_ptr<const ThemeItem>(keep_, reinterpret_cast<const ThemeItem*>(&kThemeClips[clip]));
    }

    void LevelStarts() {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED);
        Frames(1);
    }
    void LevelEnds(GameResult result) {
        GlobalVariables::gameResult = result;
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
        Frames(1);
    }
    void Shows(Window window) {
        ScreenManager::OnScreenChange.Invoke(window);
        Frames(1);
    }
    // The music voices now listed, by clip.
    std::vector<Clip> Music() const {
        std::vector<Clip> clips;
        // Voices are named "sound/" plus the row name. Cutting the first six characters leaves the
        // name that the lookup expects, and a name it does not know must not occur here.
        for (const auto& item : QuillAudioController::pInstance->musicItems)
            clips.push_back(*QuillAudioClipFromName(item->GetObject().Name().substr(6)));
        return clips;
    }
    float VolumeOf(Clip clip) {
        for (const auto& item : QuillAudioController::pInstance->musicItems)
            if (item->GetObject().Name() == ClipName(clip)) return Device().Volume(item->pAudioSource->Voice());
        // No volume expected by the tests is negative, so a clip that is not listed fails the
        // comparison.
        return -1;
    }

    engine::Ref<MenuAndInGameBGMHandler> handler;

private:
    std::shared_ptr<int> keep_;
};

using ::testing::ElementsAre;

TEST_F(MenuAndInGameBGMHandlerTest, TheLevelPlaysTheSelectedThemesMusicAndAWinBringsTheHomeMusicBack) {
    // The first home window keeps the overlay's home music playing, not restarted.
    const auto overlayVoice = QuillAudioController::pInstance->musicItems.at(0)->pAudioSource->Voice();
    Shows(Window::MainNavigation);
    EXPECT_THAT(Music(), ElementsAre(kHome));
    EXPECT_EQ(QuillAudioController::pInstance->musicItems.at(0)->pAudioSource->Voice(), overlayVoice);

    GlobalVariables::selectedThemeId = "dawn";
    LevelStarts();
    EXPECT_THAT(Music(), ElementsAre(kDawn));
    // The flag does not mean that any music plays: it is false here with the dawn clip listed, and
    // true below once the home music is back.
    EXPECT_FALSE(handler->isAudioPlaying);
    EXPECT_FLOAT_EQ(VolumeOf(kDawn), 1.0f);

    // A win silences the level music at once. The gameplay window that follows leaves it silent,
    // and only the main window starts the home music.
    LevelEnds(GameResult::Win);
    EXPECT_TRUE(Music().empty());
    Shows(Window::Gameplay);
    EXPECT_TRUE(Music().empty());
    Shows(Window::MainNavigation);
    EXPECT_THAT(Music(), ElementsAre(kHome));
    EXPECT_FLOAT_EQ(VolumeOf(kHome), 0.9f);
    EXPECT_TRUE(handler->isAudioPlaying);
}

TEST_F(MenuAndInGameBGMHandlerTest, AfterALossTheLevelMusicPlaysOnUntilTheHomeWindow) {
    GlobalVariables::selectedThemeId = "leaves";
    LevelStarts();
    LevelStarts();  // the second board restarts it on its own voice
    // One entry after two level starts: the second start must not add another voice for the same
    // clip.
    EXPECT_THAT(Music(), ElementsAre(kLeaves));
    LevelEnds(GameResult::Lose);
    EXPECT_THAT(Music(), ElementsAre(kLeaves));
    Shows(Window::MainNavigation);
    EXPECT_THAT(Music(), ElementsAre(kHome));
}

TEST_F(MenuAndInGameBGMHandlerTest, AThemeThatIsNotUnlockedPlaysTheDefaultThemesMusic) {
    // This id has no entry in unlockedThemeBgHolder, so the handler has to fall back to
    // DefaultThemeAudio, which gives kForest.
    GlobalVariables::selectedThemeId = "locked";
    LevelStarts();
    EXPECT_THAT(Music(), ElementsAre(kForest));

    // Switched off, it follows nothing.
    handler->GetObject().SetActive(false);
    // In the tests above this window brings the home music back, so an unchanged list shows that
    // the inactive handler ignored it.
    Shows(Window::MainNavigation);
    EXPECT_THAT(Music(), ElementsAre(kForest));
}

}  // namespace
}  // namespace Quillon::testing
