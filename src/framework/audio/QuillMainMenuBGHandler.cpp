/*
 * Stops the home screen music through the shared container, or does nothing without one.
 */
#include "framework/audio/QuillMainMenuBGHandler.h"

#include "framework/audio/QuillAudioContainer.h"

void QuillMainMenuBGHandler::PauseMusic() {
    if (auto container = QuillAudioContainer::Instance)
        container->StopMusic(QuillAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
}
