/*
 * Advances a 64-bit state by a fixed step and scrambles a copy of it; the range and fraction draws
 * build on that, so the seed and the order of calls fix every result.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
    static Random shared([] {
        std::random_device system;
        return (std::uint64_t{system()} << 32) | system();
    }());
    return shared;
}

std::uint64_t Random::Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

}  // namespace engine
