#pragma once

// The meta-game features' side of the driver: the fields `fortuneStreak` and `luckyRung` of `state`, and
// the commands `lucky` and `lucky win`, which play the lucky bonus by tapping the tops of its columns.

namespace Quillon::driver {

class Driver;
void AddFeatureProbes(Driver& driver);

}  // namespace Quillon::driver
