#pragma once

// The feel of one tile's press and release: a haptic tick on press, and on release the tile's sound,
// the golden one while the tile still carries a golden part. It plays even when the tap is then refused.

#include "board/level/LevelServices.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class TileEntity;

class QuillTileSoundButton : public engine::Component {
public:
    QuillAudioClip normalTileClip = QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK;
    QuillAudioClip goldenTileClip = QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE;
    engine::Ref<TileEntity> tileEntity;
    int audioPresetType = 0;

    void HandleButtonTapEvent(const EventSystem::Payload& args);
    void HandleButtonEnter();
    void HandleButtonClickEvent(const EventSystem::Payload& args);
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillon
