#pragma once

// A toggle that shows its state by swapping its check-mark picture, and that can take its state from a
// saved preference each time it becomes active (it never writes the preference; its handlers do).

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <string>

class CustomToggle : public engine::Component {
public:
    std::string onSprite;                           // picture address while on
    std::string offSprite;                          // picture address while off
    engine::Ref<engine::ui::Toggle> toggle;         // the toggle on this object when not set
    engine::Ref<engine::ui::Image> checkMarkImage;  // "Background/Checkmark" when not set
    bool savingToPlayerPrefs = false;
    std::string playerPrefString;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowState(bool on);
};
