#include "framework/widgets/CustomToggle.h"

#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/utils/QuillonUtils.h"

using Quillon::PlayerPrefWrapper;
using Quillon::QuillonUtils;

void CustomToggle::OnEnable() {
    // A toggle that names no preference has nothing to read.
    if (playerPrefString.empty()) return;
    const int stored = PlayerPrefWrapper::GetPlayerPrefsInt(playerPrefString, 0);
    QuillonUtils::Log("Player prefs value of : " + playerPrefString + " - " + std::to_string(stored));
    if (!savingToPlayerPrefs) return;
    const bool on = stored == 1;
    if (toggle) toggle->SetIsOn(on);
    ShowState(on);
}

void CustomToggle::Start() {
    if (!checkMarkImage)
        if (auto mark = GetObject().Find("Background/Checkmark")) checkMarkImage = mark->Get<engine::ui::Image>();
    if (!toggle) toggle = GetObject().Get<engine::ui::Toggle>();
    if (!toggle) return;
    // The toggle would hide its check mark while off; here the mark stays and changes picture instead.
    toggle->graphic.Reset();
    engine::Ref<CustomToggle> self(this);
    toggle->onValueChanged.Add(
        [self](bool on) {
            if (self) self->ShowState(on);
        },
        self);
    ShowState(toggle->IsOn());
}

void CustomToggle::ShowState(bool on) {
    if (checkMarkImage) checkMarkImage->picture = on ? onSprite : offSprite;
}
