#include "levels/LevelReport.h"

#include <gtest/gtest.h>

#include "levels/LevelBuilder.h"

namespace tools::levels {
namespace {

// The committed curves against the shipped boards: what `lumo-tools level-report` prints must meet every
// target, so boards changed without tuning the curves again are caught here.
TEST(LevelReportTest, TheCommittedCurvesMeetEveryBand) {
    const auto built =
        LevelBuilder::BuildChecked(ReadLevelSources(std::filesystem::path(LUMO_SOURCE_CONTENT) / "levels"));
    const SimulatedLevels levels(built.data);
    const auto report = LevelReport::Run(levels, built.data.curves, 60, 7);
    EXPECT_TRUE(report.meetsTargets) << report.table;
    for (int level = 1; level <= 10; ++level)
        EXPECT_GE(report.levelWin[level], 0.95) << level;
    for (std::size_t gear = 1; gear < report.gearWin.size(); ++gear) {
        EXPECT_LT(report.gearWin[gear], report.gearWin[gear - 1]) << "gear " << gear;
    }
}

}  // namespace
}  // namespace tools::levels
