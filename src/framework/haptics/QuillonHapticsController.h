#pragma once

// Owns the one switch of the haptics facility: features vibrate with a preset and the switch silences
// them all. It restores the switch from the saved "VibrationStatus" (1 on, anything else off; 1 is
// stored when missing) on its first frame, and the settings popup flips it.

#include "engine/scene/Object.h"

#include <string_view>

namespace Quillon {

class QuillonHapticsController : public engine::Component {
public:
    static constexpr std::string_view kVibrationKey = "VibrationStatus";

    static inline engine::Ref<QuillonHapticsController> instance;

    // Switches vibration and stores 1 (on) or 0 under `key`, saved at once.
    void ToggleVibration(bool isOn, std::string_view key);
    void EnableHaptic();
    void DisableHaptic();
    void UpdateSettingOnGameStart();

protected:
    void Awake() override;
    void Start() override { UpdateSettingOnGameStart(); }
    void OnDestroy() override;
};

}  // namespace Quillon
