#pragma once

// The win-rate table of the simulated player by level band, by gear and for the daily puzzles, with the
// targets the curves are tuned to.

#include <string>
#include <vector>

#include "levels/SimulatedLevels.h"

namespace tools::levels {

struct BandTarget {
    int from;
    int to;
    double low;
    double high;
};

struct LevelReportResult {
    std::vector<double> levelWin;  // by level, index 0 unused
    std::vector<double> gearWin;   // board-1 levels played in each gear
    std::vector<double> dailyWin;  // by day, index 0 unused
    bool meetsTargets = false;
    std::string table;
};

class LevelReport {
public:
    static const std::vector<BandTarget>& Targets();
    static constexpr double LOWEST_LEVEL = 0.10;

    // `gearSample` plays every n-th level in each of the five gears.
    static LevelReportResult Run(const SimulatedLevels& levels, const Quillon::DifficultyCurveSet& curves, int runs,
                                 int gearSample);
};

}  // namespace tools::levels
