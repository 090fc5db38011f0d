#pragma once

// A tap target around a popup: a tap beside the panel closes the top window.

#include "engine/scene/Object.h"

class OffScreenTap : public engine::Component {
public:
    void TurnOffWindow();
};
