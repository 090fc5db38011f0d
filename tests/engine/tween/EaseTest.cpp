/*
 * Checks easing functions and keyed curves against values that can be worked out by hand. A
 * parameterised test runs the same five probes of EaseValue on a table of eases, and a second test
 * samples the back eases to see how far they leave the range from 0 to 1. The last test builds
 * curves from factories, from a key list and by adding a key, then evaluates them on, between and
 * outside their keys.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at 0.5
};

class EaseCases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCases, StartAtZeroEndAtOneAndPassTheirMidpoint) {
    auto [ease, half] = GetParam();
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5);
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5);
    // The midpoint is what tells the eases apart, since they all agree at both ends.
    EXPECT_NEAR(EaseValue(ease, 0.5f), half, 1e-4);
    EXPECT_NEAR(EaseValue(ease, -1), 0, 1e-5) << "progress is clamped";
    EXPECT_NEAR(EaseValue(ease, 2), 1, 1e-5);
}

// In and Out variants mirror each other, Out(t) = 1 - In(1 - t), so their midpoints add up to 1:
// 0.234375 for InBounce goes with 0.765625 for OutBounce. InOut variants are symmetric and pass
// through 0.5.
INSTANTIATE_TEST_SUITE_P(Standard, EaseCases,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 1 - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                                           EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                                           EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f},
                                           EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InOutQuint, 0.5f},
                                           EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                                           EaseCase{Ease::InOutExpo, 0.5f},
                                           EaseCase{Ease::InCirc, 1 - std::sqrt(0.75f)},
                                           EaseCase{Ease::OutCirc, std::sqrt(0.75f)}, EaseCase{Ease::InOutCirc, 0.5f},
                                           // Back with the overshoot 1.70158: 0.125 * (2.70158 - 2 * 1.70158)
                                           EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                                           EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
                                           EaseCase{Ease::OutElastic, 1.015625f}, EaseCase{Ease::InOutElastic, 0.5f},
                                           EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                                           EaseCase{Ease::InOutBounce, 0.5f}));

TEST(EaseTest, BackEasesOvershootByTheGivenAmount) {
    // Out-back peaks above 1 before settling; the peak grows with the overshoot.
    float peak = 0;
    float biggerPeak = 0;
    for (int i = 0; i <= 100; ++i) {
        peak = std::fmax(peak, EaseValue(Ease::OutBack, i / 100.0f));
        // The third argument replaces the standard overshoot.
        biggerPeak = std::fmax(biggerPeak, EaseValue(Ease::OutBack, i / 100.0f, 3));
    }
    EXPECT_NEAR(peak, 1.1, 0.01);  // the standard 10 % overshoot of 1.70158
    EXPECT_GT(biggerPeak, peak);
    // In-back dips below its start first: 0.04 * (2.70158 * 0.2 - 1.70158) is about -0.046.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
}

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutside) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 10);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s² - 2s³

    // A key reads time, value, incoming slope, outgoing slope. The curve has to sort its keys for
    // front() to be the one at 0.
    AnimationCurve bump({{1, 0, 0, 0}, {0, 0, 0, 4}});  // keys out of order; a rising slope leaves t = 0
    EXPECT_FLOAT_EQ(bump.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.5f);  // (s³ - 2s² + s) * 4
    // The new key falls between the other two, and the curve passes exactly through it.
    bump.AddKey({0.5f, 2, 0, 0});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2);
    EXPECT_EQ(bump.Length(), 3);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace engine
