#pragma once

// Looks for an order of taps that clears a board, as a player who can see every tile would: board tiles
// are free when no tile of a higher layer lies within one cell of them, stack tiles when they are the
// last of their stack; three alike in the tray clear, and seven unmatched lose. The search is depth
// first, trying the tap that completes or builds a triple first, and gives up after a node budget.

#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class TrayPlanner {
public:
    struct Tile {
        std::string id;
        std::string picture;
        int layer = 0;
        int row = 0;
        int column = 0;
        // A tile of a stack or return stack: the stack's number and its place in it (the highest is taken
        // first); -1 for a board tile.
        int stack = -1;
        int depth = 0;
    };

    // The ids to tap, in order, that clear every tile and the tray; nothing when none is found.
    static std::optional<std::vector<std::string>> Plan(const std::vector<Tile>& tiles,
                                                        const std::vector<std::string>& tray, int nodeBudget = 200000);
    // The free tile to tap that builds no triple and fills the tray soonest; empty with no free tile.
    static std::string WorstTap(const std::vector<Tile>& tiles, const std::vector<std::string>& tray);
    // Whether tile `index` can be taken while the tiles marked in `gone` have left.
    static bool IsFree(const std::vector<Tile>& tiles, const std::vector<bool>& gone, int index);
};

}  // namespace Quillon
