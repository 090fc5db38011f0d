#pragma once

// Tunes the curves with the simulated player. Every level gets a target win rate from its band; the main
// curve keeps board 0 easy, and each gear curve aims a fixed step above or below the band, so gear 0 is
// the gentlest and gear 4 the hardest. The level-to-gear list then sets the rhythm of easier and harder
// levels. For each curve entry the tuner climbs a ladder of (T, S) pairs, from few pictures and no
// shuffle to many pictures fully shuffled, to the hardest step that still meets the target. T never
// leaves a level's golden tiles without a picture to wear them. The tuned curves are written as sources.

#include <cstdint>

#include "levels/SimulatedLevels.h"

namespace tools::levels {

class CurveTuner {
public:
    static Quillon::DifficultyCurveSet Tune(const SimulatedLevels& levels, int runs, std::uint64_t seed);

    // The gear of a level in the rhythm.
    static std::uint8_t GearOf(int level);
    // The win rate a level aims for in its band, before the gear's step.
    static double BandTarget(int level);
};

}  // namespace tools::levels
