#pragma once

// Plays an effect when the button or toggle it sits on is used. A toggle's first change is silent,
// whatever causes it (a toggle taking its saved state when shown changes once without a tap).

#include "framework/audio/QuillAudioClip.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

class QuillSoundButton : public engine::Component {
public:
    QuillAudioClip audioClipToPlay = QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK;
    float audioVolume = 1;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Toggle> toggle;
    bool didIgnoreFirstToggle = false;

    virtual void HandleButtonClick();
    virtual void HandleValueChanged(bool on);

protected:
    void Start() override;
};
