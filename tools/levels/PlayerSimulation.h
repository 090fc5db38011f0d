#pragma once

// A simulated player for tuning the curves. It plays a board dealt by the game's own dealer under the
// game's coverage rule, and it sees what a person sees: the pictures of the free tiles and of the stack
// tops, and where the covered tiles lie, but not their pictures. It uses no power-ups. It takes a tile
// that completes a triple in the tray, else one that builds towards a triple it can see, else the tile
// that frees the most others, and it avoids filling the tray with singles.

#include <cstdint>
#include <string>
#include <vector>

#include "board/rules/GachaLevelDataSO.h"
#include "board/rules/GridSO.h"
#include "board/rules/LevelDataSO.h"

namespace tools::levels {

// One board prepared once for many plays: the tiles, who covers whom, the stack order and the dealt
// pictures before the shuffle.
class SimulatedBoard {
public:
    SimulatedBoard(const Quillon::LevelDataSO::Placements& placements,
                   const Quillon::GachaLevelDataSO::StackList* stacks, const Quillon::GridSO& grid);

    int TileCount() const { return static_cast<int>(tiles_.size()); }

    // Plays the board once with T, S and the golden tiles of its level; true when it is cleared.
    bool Play(int tileDensity, int shuffle, int goldenTiles, std::uint64_t seed) const;
    // Share of `runs` plays that clear the board.
    double WinRate(int tileDensity, int shuffle, int goldenTiles, int runs, std::uint64_t seed) const;

    static constexpr int TRAY_SLOTS = 7;
    // The picture range the simulation deals from: every picture unlocked, so T alone decides.
    static constexpr int PICTURE_RANGE = 57;

private:
    struct Tile {
        std::vector<int> covers;  // tiles this one covers
        int coveredBy = 0;        // tiles that cover this one at the start
        int stack = -1;           // stack number for stack tiles
    };
    std::vector<Tile> tiles_;
    std::vector<std::vector<int>> stackOrder_;  // per stack, its tiles in the order they become takeable
    std::vector<int> dealOrder_;                // tile index of each position of the dealing order
};

}  // namespace tools::levels
