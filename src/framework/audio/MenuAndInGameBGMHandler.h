#pragma once

// Switches between the home music and the level music of the selected theme: the level music starts with
// every board of a level and stops when the level is won; the home music comes back when the main
// navigation window shows after a level. The first main navigation window after launch keeps the home
// music that the loading overlay started.

#include "framework/audio/QuillAudioClip.h"
#include "framework/events/Callback.h"
#include "framework/windows/Window.h"

#include "engine/scene/Object.h"

namespace Quillon {

class MenuAndInGameBGMHandler : public engine::Component {
public:
    static constexpr float kHomeMusicVolume = 0.9f;

    bool isAudioPlaying = true;  // the home music is the current music

    // The level music of the selected theme, or of the default theme when it is not unlocked.
    static QuillAudioClip ThemeMusic();

    void HandleLevelStarted(const EventSystem::Payload& arg);
    void HandleLevelCompleted(const EventSystem::Payload& arg);
    void HandleScreenChange(Window window);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int screenChangeHandle_ = 0;
};

}  // namespace Quillon
