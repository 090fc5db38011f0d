#pragma once

// Where content sits inside a box: text in a label, children in a layout group.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine::ui {

enum class Align : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(Align align) {
    return static_cast<float>(static_cast<int>(align) % 3) * 0.5f;
}

// 0 for lower, 0.5 for middle, 1 for upper (y grows upwards).
constexpr float VerticalFraction(Align align) {
    return 1.0f - static_cast<float>(static_cast<int>(align) / 3) * 0.5f;
}

}  // namespace engine::ui
