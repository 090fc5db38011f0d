#include "board/level/TrayPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Quillon {
namespace {

using Tile = TrayPlanner::Tile;

// Replays a plan by the rules and answers whether it clears everything without a full tray.
bool Clears(const std::vector<Tile>& tiles, const std::vector<std::string>& plan) {
    std::vector<bool> gone(tiles.size(), false);
    std::map<std::string, int> tray;
    int count = 0;
    for (const auto& id : plan) {
        auto it = std::find_if(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.id == id; });
        int index = static_cast<int>(it - tiles.begin());
        if (it == tiles.end() || gone[index] || !TrayPlanner::IsFree(tiles, gone, index)) return false;
        gone[index] = true;
        if (++tray[it->picture] == 3) {
            tray[it->picture] = 0;
            count -= 2;
        } else if (++count >= 7) {
            return false;
        }
    }
    return count == 0 && std::all_of(gone.begin(), gone.end(), [](bool g) { return g; });
}

TEST(TrayPlannerTest, FindsAnOrderThroughCoveredTilesAndStacks) {
    // Layer 1 covers the two tiles beneath it; a stack hides its first tile under its last.
    std::vector<Tile> tiles{
        {"0_0_0", "A", 0, 0, 0},        {"0_0_2", "B", 0, 0, 2},        {"1_0_1", "C", 1, 0, 1},
        {"0_4_0", "A", 0, 4, 0},        {"0_4_4", "C", 0, 4, 4},        {"0_6_6", "B", 0, 6, 6},
        {"-1_0_0", "A", 0, 0, 0, 0, 0}, {"-1_0_1", "C", 0, 0, 0, 0, 1}, {"0_8_8", "B", 0, 8, 8},
    };
    std::vector<bool> none(tiles.size(), false);
    EXPECT_FALSE(TrayPlanner::IsFree(tiles, none, 0));
    EXPECT_FALSE(TrayPlanner::IsFree(tiles, none, 6));
    EXPECT_TRUE(TrayPlanner::IsFree(tiles, none, 7));
    auto plan = TrayPlanner::Plan(tiles, {});
    ASSERT_TRUE(plan);
    EXPECT_TRUE(Clears(tiles, *plan));
}

TEST(TrayPlannerTest, ReportsNoOrderWhenTheTrayMustFill) {
    // One stack whose next seven tiles all differ.
    std::vector<Tile> tiles;
    const std::string pictures = "ABCDEFG";
    for (int depth = 0; depth < 21; ++depth)
        tiles.push_back({"-2_0_" + std::to_string(depth), std::string(1, pictures[depth % 7]), 0, 0, 0, 0, depth});
    EXPECT_FALSE(TrayPlanner::Plan(tiles, {}));
    EXPECT_FALSE(TrayPlanner::WorstTap(tiles, {}).empty());
}

}  // namespace
}  // namespace Quillon
