#pragma once

// The three power-ups of a level. The numbers are fixed: analytics and the rewarded-video request
// name power-ups by them.

#include <cstdint>

namespace Quillon {

enum class PowerUpType : std::int32_t {
    Super_Undo = 0,
    Undo = 1,
    Mixer = 2,
};

}  // namespace Quillon
