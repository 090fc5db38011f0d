/*
 * Prepares a board once and then estimates how often a simulated player clears it. The constructor
 * gives every tile a number, board tiles first and stack tiles after them, and records coverage,
 * stack order and dealing order by those numbers. Play deals pictures onto the numbered tiles and
 * takes one tile per step until the board is empty or the tray is full. It changes only local
 * copies of the counters, so one prepared board serves many plays. WinRate repeats Play with a
 * different seed for each run.
 */
#include "levels/PlayerSimulation.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "board/rules/CoverageRule.h"
#include "board/rules/PictureDealer.h"
#include "board/rules/StackLayout.h"
#include "engine/core/Random.h"

namespace tools::levels {

namespace {

using Quillon::CoverageRule;
using Quillon::PictureDealer;
using Quillon::StackLayout;

}  // namespace

SimulatedBoard::SimulatedBoard(const Quillon::LevelDataSO::Placements& placements,
                               const Quillon::GachaLevelDataSO::StackList* stacks, const Quillon::GridSO& grid) {
    // Both maps lead to the same tile numbers: byId by the text id that the dealing order uses
    // further down, byLayerCell by layer and anchor cell for the coverage search.
    std::map<std::string, int> byId;
    std::map<std::pair<int, std::string>, int> byLayerCell;
    for (const auto& placement : placements) {
        const auto address = grid.GetValueByIndex(placement.index);
        const int index = static_cast<int>(tiles_.size());
        tiles_.push_back({});
        byId[std::to_string(placement.layer) + "_" + address] = index;
        byLayerCell[{placement.layer, address}] = index;
    }
    // Coverage as the board computes it: a tile on a higher layer anchored in a tile's coverage cells covers it.
    int layers = 0;
    for (const auto& placement : placements)
        layers = std::max(layers, placement.layer + 1);
    // Placements were added first and in order, so i is both the placement's position and its tile
    // number.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto cell = Quillon::GridSO::ParseAddress(grid.GetValueByIndex(placements[i].index));
        if (!cell) throw std::invalid_argument("a placement lies outside the grid");
        for (const auto& blocking : CoverageRule::GenerateBlockingCells(cell->first, cell->second)) {
            // Every higher layer counts, not just the next one. A tile on layer 0 under one tile
            // on layer 1 and another on layer 3 starts with coveredBy 2 and is free only when both
            // are gone.
            for (int layer = placements[i].layer + 1; layer < layers; ++layer) {
                const auto found = byLayerCell.find({layer, blocking});
                if (found == byLayerCell.end()) continue;
                tiles_[found->second].covers.push_back(static_cast<int>(i));
                ++tiles_[i].coveredBy;
            }
        }
    }
    std::vector<std::int32_t> stackList = stacks ? *stacks : std::vector<std::int32_t>{};
    // The first entry is passed on for the orientation and the ids; each later entry is the tile
    // count of one stack. A list of three entries ending in 4, 6 gives two stacks of 4 and 6
    // tiles, and a list with a single entry gives none.
    if (stackList.size() >= 2) {
        for (int s = 0; s + 1 < static_cast<int>(stackList.size()); ++s) {
            std::vector<int> positions;
            for (int k = 0; k < stackList[s + 1]; ++k) {
                const int index = static_cast<int>(tiles_.size());
                tiles_.push_back({});
                tiles_.back().stack = s;
                byId[StackLayout::StackTileId(stackList[0], s, k)] = index;
                positions.push_back(index);
            }
            std::vector<int> order;
            // Turns the take order from positions within the stack into tile numbers, so Play can
            // walk a stack with one counter.
            for (const int k : StackLayout::TakeOrder(StackLayout::Orientation(stackList[0], s), stackList[s + 1])) {
                order.push_back(positions[k]);
            }
            stackOrder_.push_back(order);
        }
    }
    // The dealing order is fixed by the board; only the shuffle differs between plays.
    Quillon::ReuquestBoardInfo request(placements, stackList, 0, grid);
    request.CreateGachaIdList();
    // at() throws if the request names a tile that was not registered above, so the ids built here
    // must be spelled exactly as the request spells them.
    for (const auto& tile : request.GetTotalTilesAvailableInLevel())
        dealOrder_.push_back(byId.at(tile.tileId));
}

bool SimulatedBoard::Play(int tileDensity, int shuffle, int goldenTiles, std::uint64_t seed) const {
    const int n = TileCount();
    // Tiles leave the tray only in threes, so a count that is not a multiple of three can never be
    // cleared, and an empty board does not count as a win.
    if (n == 0 || n % 3 != 0) return false;
    engine::Random random(seed);

    // Deal exactly as the dealer does: triples along the dealing order, then the shuffle.
    const int variation = PictureDealer::NumberOfVariation(n, PictureDealer::RoundUpToMultipleOfThree(goldenTiles),
                                                           PICTURE_RANGE, tileDensity);
    std::vector<Quillon::TileInfo> dealt(n);
    PictureDealer::FillImageToTilesBasedOnVariation(dealt, variation, PICTURE_RANGE);
    std::vector<std::int32_t> pictures(n);
    for (int i = 0; i < n; ++i)
        pictures[i] = dealt[i].imageId;
    // The shuffle draws from the same random stream that later breaks ties between moves. A bound
    // of zero or less gives 0 without using up a draw.
    const Quillon::ShuffleSource source{
        [&random] {
            return Quillon::DrawBelow([&random](int bound) { return bound > 0 ? random.Range(0, bound) : 0; });
        },
        {}};
    pictures = PictureDealer::RandomizeVariation(std::move(pictures), shuffle, 0, source);
    std::vector<int> picture(n);
    // pictures is in dealing order while the rest of Play works by tile number, so dealOrder_
    // translates. The modulo keeps the picture usable as an index into the 64-entry tray arrays.
    for (int i = 0; i < n; ++i)
        picture[dealOrder_[i]] = pictures[i] % 64;

    std::vector<int> coveredBy(n);
    for (int i = 0; i < n; ++i)
        coveredBy[i] = tiles_[i].coveredBy;
    std::vector<bool> taken(n, false);
    std::vector<std::size_t> stackNext(stackOrder_.size(), 0);
    std::array<int, 64> tray{};
    int trayTotal = 0;
    int left = n;

    std::vector<int> visible;
    std::array<int, 64> visibleOf{};
    while (left > 0) {
        visible.clear();
        visibleOf.fill(0);
        for (int i = 0; i < n; ++i) {
            if (!taken[i] && tiles_[i].stack < 0 && coveredBy[i] == 0) visible.push_back(i);
        }
        // Each stack offers one tile at a time, the next one in its take order.
        for (std::size_t s = 0; s < stackOrder_.size(); ++s) {
            if (stackNext[s] < stackOrder_[s].size()) visible.push_back(stackOrder_[s][stackNext[s]]);
        }
        if (visible.empty()) return false;
        for (const int i : visible)
            ++visibleOf[picture[i]];

        // What a tile frees: board tiles it alone still covers, or the next tile of its stack.
        const auto frees = [&](int i) {
            if (tiles_[i].stack >= 0) return 1;
            int count = 0;
            for (const int j : tiles_[i].covers)
                count += coveredBy[j] == 1 ? 1 : 0;
            return count;
        };
        int best = -1;
        double bestScore = -1e9;
        for (const int i : visible) {
            const int p = picture[i];
            double score;
            // The score works in tiers. Two of the picture in the tray give 1000. One in the tray
            // with two visible gives 600, provided the triple fits: with 5 tiles in the tray the 2
            // missing ones make 7, which is allowed because the last one clears the triple.
            // Otherwise a match in the tray is worth 10, and a new picture costs 200 once 5 tiles
            // are in the tray.
            if (tray[p] == 2) {
                score = 1000;
            } else if (tray[p] + visibleOf[p] >= 3 && trayTotal + (3 - tray[p]) <= TRAY_SLOTS) {
                score = 500 + 100 * tray[p];
            } else {
                score = 10 * tray[p] - (tray[p] == 0 && trayTotal >= TRAY_SLOTS - 2 ? 200 : 0);
            }
            // Each freed tile adds 3, which mostly decides between tiles of the same tier; the
            // random part separates equal ones.
            score += 3 * frees(i) + random.Value();
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }

        taken[best] = true;
        --left;
        if (tiles_[best].stack >= 0) ++stackNext[tiles_[best].stack];
        for (const int j : tiles_[best].covers)
            --coveredBy[j];
        const int p = picture[best];
        ++tray[p];
        ++trayTotal;
        // The triple must leave before the tray is checked for being full. A seventh tile that
        // completes a triple brings the tray down to 4 and play goes on; a seventh that does not
        // loses.
        if (tray[p] == 3) {
            tray[p] = 0;
            trayTotal -= 3;
        }
        if (trayTotal >= TRAY_SLOTS) return false;
    }
    return true;
}

double SimulatedBoard::WinRate(int tileDensity, int shuffle, int goldenTiles, int runs, std::uint64_t seed) const {
    if (runs <= 0) return 0;
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        // Adding the run number gives neighbouring runs different seeds, while the same seed and
        // arguments repeat the same series of plays.
        wins += Play(tileDensity, shuffle, goldenTiles, seed * 2654435761u + static_cast<std::uint64_t>(run)) ? 1 : 0;
    }
    return static_cast<double>(wins) / runs;
}

}  // namespace tools::levels
