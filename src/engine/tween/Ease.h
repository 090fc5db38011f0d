#pragma once

// Easing: how a tween spreads its change over its duration. Each ease maps progress 0..1 to 0..1 at its
// ends; the back and elastic eases overshoot on the way. The default for every tween is OutQuad.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The overshoot of the back eases unless a tween names its own.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for `t` in 0..1 (values outside are clamped). `overshoot` shapes the back eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
