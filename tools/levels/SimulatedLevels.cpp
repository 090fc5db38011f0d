/*
 * Prepares the boards of all levels and daily puzzles up front, then measures how often they are
 * cleared under a given set of curves. The win rate methods choose density and shuffle from the
 * curves and replay the prepared boards. ForEach spreads numbered work, such as levels, over a few
 * threads.
 */
#include "levels/SimulatedLevels.h"

#include <atomic>
#include <thread>

#include "board/rules/GoldenTilesData.h"
#include "board/rules/LevelKey.h"
#include "board/rules/LevelRules.h"

namespace tools::levels {

SimulatedLevels::SimulatedLevels(const Quillon::LevelData& data) {
    for (int level = 1; level <= Quillon::LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        auto& boards = levels_[level];
        for (const auto& played : Quillon::LevelRules::BoardsOfLevel(data, level)) {
            if (!played.placements) continue;
            auto& board = boards_[played.loadedKey];
            // Levels that load the same board share one prepared copy. The entries keep plain
            // pointers to it, so boards_ must keep its boards as long as levels_ is in use.
            if (!board) board = std::make_unique<SimulatedBoard>(*played.placements, played.stacks, data.gridSO);
            // The requested key decides whether this is board 1, but the golden tiles are counted
            // for the key actually loaded.
            const bool boardOne = played.requestedKey.ends_with("_1");
            boards.push_back({played.requestedKey, board.get(),
                              boardOne ? Quillon::GoldenTilesData::GetCountOfGoldenTilesInLevel(played.loadedKey) : 0,
                              board->TileCount()});
        }
    }
    for (int day = 1; day <= data.dailyPuzzleLeveldataSO.LevelCount(); ++day) {
        const auto key = Quillon::LevelKey::Make(day, 1);
        const auto* placements = data.dailyPuzzleLeveldataSO.GetTilePlacementDataListByLevelKey(key);
        if (!placements) continue;
        // The prefix keeps a daily board apart from a level board with the same key.
        auto& board = boards_["daily " + key];
        board = std::make_unique<SimulatedBoard>(*placements, nullptr, data.gridSO);
        daily_[day] = {key, board.get(), 0, board->TileCount()};
    }
}

double SimulatedLevels::LevelWinRate(int level, const Quillon::DifficultyCurveSet& curves, int runs, std::uint64_t seed,
                                     int gear) const {
    const auto& boards = BoardsOf(level);
    if (boards.empty() || runs <= 0) return 0;
    // A gear of 0 or more replaces the curve's own value; a negative one leaves it in place.
    const auto dynamic = [gear](std::int32_t own) { return gear >= 0 ? gear : own; };
    std::vector<Quillon::DifficultyChoice> choices;
    for (const auto& board : boards) {
        // A one-board level is asked for by its board 0 key, so it reads the main curve.
        const auto key = boards.size() == 1 ? Quillon::LevelKey::Make(level, 0) : board.requestedKey;
        choices.push_back(curves.Choose(key, false, dynamic));
    }
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        bool won = true;
        // A run counts as won only if every board of the level is cleared, and it ends at the
        // first loss.
        for (std::size_t b = 0; b < boards.size() && won; ++b) {
            // Boards of one level get seeds 1000003 apart, so their runs do not share seeds up to
            // that many runs. The curves play no part, so two curve sets can be compared on the
            // same seeds.
            const auto runSeed = (seed + static_cast<std::uint64_t>(level) * 7919u + b) * 1000003u + run;
            won = boards[b].board->Play(choices[b].tileDensity, choices[b].shuffle, boards[b].goldenTiles, runSeed);
        }
        wins += won ? 1 : 0;
    }
    return static_cast<double>(wins) / runs;
}

double SimulatedLevels::DailyWinRate(int day, const Quillon::DifficultyCurveSet& curves, int runs,
                                     std::uint64_t seed) const {
    const auto& daily = Daily(day);
    const auto choice = curves.Choose(daily.requestedKey, true);
    return daily.board->WinRate(choice.tileDensity, choice.shuffle, 0, runs, seed + static_cast<std::uint64_t>(day));
}

void SimulatedLevels::ForEach(int first, int last, const std::function<void(int)>& work) {
    std::atomic<int> next{first};
    std::vector<std::thread> workers;
    const int threads = 3;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The atomic counter hands each number to exactly one thread, in no fixed order of
            // completion. work runs on several threads at once, so it must not write shared data
            // without protection, and an exception leaving it ends the program.
            for (int i = next++; i <= last; i = next++)
                work(i);
        });
    }
    for (auto& worker : workers)
        worker.join();
}

}  // namespace tools::levels
