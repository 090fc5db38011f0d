/*
 * Looks for an order of taps that empties both board and tray, by depth-first search with undo.
 * Each step takes a free tile, clears a completed triple and recurses, and a dead end is rolled
 * back exactly. A node budget bounds the work. A separate one-step choice picks the least helpful
 * tap instead.
 */
#include "board/level/TrayPlanner.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_set>

namespace Quillon {

bool TrayPlanner::IsFree(const std::vector<Tile>& tiles, const std::vector<bool>& gone, int index) {
    const Tile& tile = tiles[index];
    for (int other = 0; other < static_cast<int>(tiles.size()); ++other) {
        if (other == index || gone[other]) continue;
        const Tile& o = tiles[other];
        // A stacked tile is blocked only by a deeper-numbered tile of its own stack; its row,
        // column and layer play no part.
        if (tile.stack >= 0) {
            if (o.stack == tile.stack && o.depth > tile.depth) return false;
            continue;
        }
        if (o.stack >= 0 || o.layer <= tile.layer) continue;
        // A higher layer covers up to one row and one column away: a tile at 4,4 is blocked from
        // 5,3 but not from 6,4.
        if (std::abs(o.row - tile.row) <= 1 && std::abs(o.column - tile.column) <= 1) return false;
    }
    return true;
}

namespace {

struct Search {
    const std::vector<TrayPlanner::Tile>& tiles;
    std::map<std::string, int> tray;
    int trayCount = 0;
    std::vector<bool> gone;
    std::vector<std::string> path;
    std::unordered_set<std::string> failed;
    int budget;

    // The removed tiles are enough to name a position: triples clear at three, so the order of
    // taps does not change what is left in the tray.
    std::string Key() const {
        std::string key(gone.size(), '0');
        for (std::size_t i = 0; i < gone.size(); ++i)
            if (gone[i]) key[i] = '1';
        return key;
    }

    bool Done() const {
        return trayCount == 0 && std::all_of(gone.begin(), gone.end(), [](bool g) { return g; });
    }

    bool Run() {
        if (Done()) return true;
        // Tested after Done, so a win reached on the last step still counts.
        if (--budget <= 0) return false;
        std::string key = Key();
        if (failed.contains(key)) return false;
        std::vector<std::pair<int, int>> moves;  // (priority, index)
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            if (gone[i] || !TrayPlanner::IsFree(tiles, gone, i)) continue;
            int have = tray.contains(tiles[i].picture) ? tray.at(tiles[i].picture) : 0;
            if (have == 0 && trayCount >= 6) continue;  // it would fill the tray
            // A second copy clears nothing, so six would become seven. With two held, the third
            // makes seven but clears to four.
            if (have == 1 && trayCount >= 6) continue;
            // Negated so that pairs sort first; ties go by tile index.
            moves.push_back({-have, i});
        }
        std::stable_sort(moves.begin(), moves.end());
        for (auto [priority, i] : moves) {
            const std::string& picture = tiles[i].picture;
            // The reference must survive insertions made by the recursion, which std::map
            // guarantees.
            int& have = tray[picture];
            gone[i] = true;
            path.push_back(tiles[i].id);
            ++have;
            ++trayCount;
            bool cleared = have == 3;
            if (cleared) {
                have = 0;
                trayCount -= 3;
            }
            if (Run()) return true;
            if (cleared) {
                have = 3;
                trayCount += 3;
            }
            --have;
            --trayCount;
            path.pop_back();
            gone[i] = false;
            // Leaves before the position is marked failed, since running out of budget proves
            // nothing about it.
            if (budget <= 0) return false;
        }
        failed.insert(key);
        return false;
    }
};

}  // namespace

std::optional<std::vector<std::string>> TrayPlanner::Plan(const std::vector<Tile>& tiles,
                                                          const std::vector<std::string>& tray, int nodeBudget) {
    Search search{tiles, {}, 0, std::vector<bool>(tiles.size(), false), {}, {}, nodeBudget};
    for (const auto& picture : tray) {
        ++search.tray[picture];
        ++search.trayCount;
    }
    if (search.Run()) return search.path;
    // Means either that no order exists or that the budget ran out.
    return std::nullopt;
}

std::string TrayPlanner::WorstTap(const std::vector<Tile>& tiles, const std::vector<std::string>& tray) {
    std::vector<bool> gone(tiles.size(), false);
    std::string best;
    int bestHave = 99;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (!IsFree(tiles, gone, i)) continue;
        int have = static_cast<int>(std::count(tray.begin(), tray.end(), tiles[i].picture));
        // Strictly less, so the first of equals wins: with A, A, B in the tray and A, B, C free, C
        // is chosen. No free tile gives an empty string.
        if (have < bestHave) {
            bestHave = have;
            best = tiles[i].id;
        }
    }
    return best;
}

}  // namespace Quillon
