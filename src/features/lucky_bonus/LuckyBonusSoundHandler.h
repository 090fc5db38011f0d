#pragma once

// Swaps the home music for the selected theme's music while the lucky-bonus window is open.

#include "engine/scene/Object.h"

namespace Quillon {

class LuckyBonusSoundHandler : public engine::Component {
public:
    void PlayGameplayBGM();
    void StopGameplayBGM();
};

}  // namespace Quillon
