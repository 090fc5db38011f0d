/*
 * Supplies the arithmetic of scrolling: resistance past an edge, springing back, coasting, keeping
 * content in view and picking a page. The functions hold no state; SpringStep and CoastStep update
 * the caller's velocity, which must be passed back in on the next step.
 */
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize without reaching it: an overshoot of 100 in a view of 100
    // shows about 35.
    float pulled = 1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1);
    return pulled * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

float SpringStep(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) for a critically damped spring.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never pass the target: a spring that would cross it stops on it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float CoastStep(float& velocity, float decelerationRate, float dt) {
    // The rate is the share of velocity kept per second, so the decay does not depend on the step
    // length: a rate of 0.25 over half a second halves it.
    velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::abs(velocity) < 1) velocity = 0;
    return velocity * dt;
}

float OffsetIntoBounds(float contentMin, float contentMax, float viewMin, float viewMax, float alignment) {
    float contentSize = contentMax - contentMin;
    float viewSize = viewMax - viewMin;
    if (contentSize <= viewSize) {
        float wanted = viewMin + (viewSize - contentSize) * alignment;
        return wanted - contentMin;
    }
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

int ChoosePage(float position, float velocity, int startPage, int pageCount, float flickSpeed) {
    if (pageCount <= 0) return 0;
    int page;
    if (std::abs(velocity) > flickSpeed)
        page = startPage + (velocity > 0 ? 1 : -1);
    else
        page = static_cast<int>(std::lround(position));
    return std::clamp(page, 0, pageCount - 1);
}

}  // namespace engine::ui
