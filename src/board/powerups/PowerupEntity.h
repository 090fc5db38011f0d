#pragma once

// The parts of one power-up button: the button, its count pill, its price pill and the lock. It has no
// behaviour; PowerupsViewController sets what it shows.

#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Quillon {

class PowerupEntity : public engine::Component {
public:
    engine::Ref<engine::ui::Button> powerupButton;
    engine::Ref<engine::Object> powerupsCountHolder;
    engine::Ref<engine::ui::Label> powerupsCountText;
    engine::Ref<engine::Object> powerupCostHolder;
    engine::Ref<engine::ui::Label> powerupsCostText;
    engine::Ref<engine::Object> lockImage;
};

}  // namespace Quillon
