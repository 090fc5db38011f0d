#pragma once

#include <cstdint>

namespace engine {

// A small seedable generator (SplitMix64) that gives the same numbers on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The game's own source. It is seeded from the system unless a test or the driver assigns another.
    static Random& Shared();

    std::uint64_t Next();
    // From min up to but excluding max; min when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max);
    // From 0 up to but excluding 1.
    float Value();

private:
    std::uint64_t state_;
};

}  // namespace engine
