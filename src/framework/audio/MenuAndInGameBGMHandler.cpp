/*
 * Starting a level and returning to the main navigation window each stop one looping track and
 * then start the other, while a win just stops the level track. The handlers share isAudioPlaying:
 * a level start clears it and the next main navigation window sets it, so further visits to that
 * window leave the music running. Sounds are requested by id from the shared container.
 */
#include "framework/audio/MenuAndInGameBGMHandler.h"

#include "framework/audio/QuillAudioContainer.h"
#include "framework/audio/ThemeMusicSource.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {
using EventSystem::Callback;
using EventSystem::QuillEventHandler;
}  // namespace

// Tries the selected theme when its entry is found and non-null, then the default theme, then the
// fixed in-game clip. Both sources are std::function objects that throw when called empty, hence
// the test before each call.
QuillAudioClip MenuAndInGameBGMHandler::ThemeMusic() {
    const auto& unlocked = GlobalVariables::unlockedThemeBgHolder;
    if (auto found = unlocked.find(GlobalVariables::selectedThemeId);
        found != unlocked.end() && found->second && ThemeMusicSource::ThemeAudio)
        return ThemeMusicSource::ThemeAudio(*found->second);
    if (ThemeMusicSource::DefaultThemeAudio)
        if (auto music = ThemeMusicSource::DefaultThemeAudio()) return *music;
    return QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC;
}

void MenuAndInGameBGMHandler::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED,
                                   Callback(this, &MenuAndInGameBGMHandler::HandleLevelStarted), 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                   Callback(this, &MenuAndInGameBGMHandler::HandleLevelCompleted), 5);
    screenChangeHandle_ =
        ScreenManager::OnScreenChange.Add([this](Window window) { HandleScreenChange(window); }, this);
}

void MenuAndInGameBGMHandler::OnDisable() {
    // Removal rebuilds the callback from the same object and method that OnEnable registered, so a
    // change to one must be made in both.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED,
                                      Callback(this, &MenuAndInGameBGMHandler::HandleLevelStarted));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                      Callback(this, &MenuAndInGameBGMHandler::HandleLevelCompleted));
    ScreenManager::OnScreenChange.Remove(screenChangeHandle_);
    screenChangeHandle_ = 0;
}

void MenuAndInGameBGMHandler::HandleLevelStarted(const EventSystem::Payload&) {
    if (auto container = QuillAudioContainer::Instance) {
        container->StopMusic(QuillAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
        container->PlayMusic(ThemeMusic(), 1, true);
    }
    isAudioPlaying = false;
}

void MenuAndInGameBGMHandler::HandleLevelCompleted(const EventSystem::Payload&) {
    // After a loss the level music goes on until the main navigation window shows.
    if (GlobalVariables::gameResult != GameResult::Win) return;
    if (auto container = QuillAudioContainer::Instance) container->StopMusic(ThemeMusic());
}

void MenuAndInGameBGMHandler::HandleScreenChange(Window window) {
    if (window != Window::MainNavigation || isAudioPlaying) return;
    if (auto container = QuillAudioContainer::Instance) {
        // After a win the level music has already been stopped; after a loss this is the stop that
        // ends it.
        container->StopMusic(ThemeMusic());
        container->PlayMusic(QuillAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC, kHomeMusicVolume, true);
    }
    // Set even without a container, so the home music is not asked for again until another level
    // has started.
    isAudioPlaying = true;
}

}  // namespace Quillon
