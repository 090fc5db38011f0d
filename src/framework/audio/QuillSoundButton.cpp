/*
 * Plays an effect through the shared container when the control on the same object is used. A
 * Button takes precedence; a Toggle is looked for when there is none.
 */
#include "framework/audio/QuillSoundButton.h"

#include "framework/audio/QuillAudioContainer.h"

void QuillSoundButton::Start() {
    button = GetObject().Get<engine::ui::Button>();
    if (button) {
        button->onClick.Add([this] { HandleButtonClick(); }, this);
        return;
    }
    toggle = GetObject().Get<engine::ui::Toggle>();
    if (toggle) toggle->onValueChanged.Add([this](bool on) { HandleValueChanged(on); }, this);
}

void QuillSoundButton::HandleButtonClick() {
    if (auto container = QuillAudioContainer::Instance) container->PlaySFX(audioClipToPlay, audioVolume, false);
}

void QuillSoundButton::HandleValueChanged(bool) {
    // Tested before the flag is set, so the first change stays silent and the second plays.
    if (didIgnoreFirstToggle) HandleButtonClick();
    didIgnoreFirstToggle = true;
}
