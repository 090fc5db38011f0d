#pragma once

// Every level and daily puzzle of the level data, prepared for the simulated player, and the win rates it
// reaches under a set of curves. A level is won when all its boards are cleared in one attempt; each board
// is dealt with the T and S the game would choose for the key it asks for.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/rules/DifficultyCurveSet.h"
#include "board/rules/LevelData.h"
#include "levels/PlayerSimulation.h"

namespace tools::levels {

struct LevelBoard {
    std::string requestedKey;
    const SimulatedBoard* board = nullptr;
    int goldenTiles = 0;  // looked up by the board that is loaded
    int tileCount = 0;
};

class SimulatedLevels {
public:
    explicit SimulatedLevels(const Quillon::LevelData& data);

    const std::vector<LevelBoard>& BoardsOf(int level) const { return levels_.at(level); }
    const LevelBoard& Daily(int day) const { return daily_.at(day); }

    // `gear` replaces the level's own gear when it is 0 to 4.
    double LevelWinRate(int level, const Quillon::DifficultyCurveSet& curves, int runs, std::uint64_t seed,
                        int gear = -1) const;
    double DailyWinRate(int day, const Quillon::DifficultyCurveSet& curves, int runs, std::uint64_t seed) const;

    // Runs `work(i)` for i from `first` to `last` on a few threads.
    static void ForEach(int first, int last, const std::function<void(int)>& work);

private:
    std::map<std::string, std::unique_ptr<SimulatedBoard>> boards_;
    std::map<int, std::vector<LevelBoard>> levels_;
    std::map<int, LevelBoard> daily_;
};

}  // namespace tools::levels
