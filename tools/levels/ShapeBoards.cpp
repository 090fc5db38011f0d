/*
 * Builds layered boards by wearing a shape down, laying tiles over what is left and cutting the
 * last layer to size. A recipe turns a layer number into a plan of wear, offset and pattern; Layer
 * turns that plan into anchors, and AllLayers stacks the results from the bottom up. Draw takes
 * layers until the tile count is reached and lets Trim shorten the one that would exceed it.
 * Capacity adds up the same layers untrimmed. Nothing here is random, so equal arguments give
 * equal boards.
 */
#include "levels/ShapeBoards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/rules/GridSO.h"

namespace tools::levels {

namespace {

constexpr int kCells = Quillon::GridSO::GRID_ROW_COUNT;
constexpr int kMaxAnchor = Quillon::GridSO::MAX_ANCHOR;

using Mask = std::array<std::array<bool, kCells>, kCells>;

enum class Pattern { Full, Frame, Checker };

// How one layer is made: how many times the shape is worn down first, the row and column its tile
// grid starts at, and which of the fitting tiles stay.
struct LayerPlan {
    int erode;
    int offsetRow;
    int offsetColumn;
    Pattern pattern;
};

struct Recipe {
    const char* name;
    LayerPlan (*layer)(int k);
};

// The offsets go round a square, so each drift layer is shifted from the previous one along one
// axis only.
constexpr std::array<std::pair<int, int>, 4> kDrift{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// The divisor of k sets how fast a recipe narrows. On layer 4, pyramid has worn the shape 4 times,
// terrace twice, shelves once and tower not at all. The position in this array is the recipe
// number callers pass, so reordering the entries changes which boards a number draws.
const std::array<Recipe, 7> kRecipes{{
    {"pyramid",
     [](int k) {
         return LayerPlan{k, k % 2, k % 2, Pattern::Full};
     }},
    {"terrace",
     [](int k) {
         return LayerPlan{k / 2, k % 2, k % 2, Pattern::Full};
     }},
    {"tower",
     [](int k) {
         return LayerPlan{0, k % 2, k % 2, Pattern::Full};
     }},
    {"drift",
     [](int k) {
         return LayerPlan{k / 2, kDrift[k % 4].first, kDrift[k % 4].second, Pattern::Full};
     }},
    {"shelves",
     [](int k) {
         return LayerPlan{k / 3, k % 2, 0, Pattern::Full};
     }},
    {"rings",
     [](int k) {
         return LayerPlan{k, k % 2, k % 2, k % 2 == 0 ? Pattern::Full : Pattern::Frame};
     }},
    {"lattice",
     [](int k) {
         return LayerPlan{k / 3, k % 2, k % 2, k % 2 == 0 && k > 0 ? Pattern::Checker : Pattern::Full};
     }},
}};

Mask MaskOf(const Shape& shape) {
    Mask mask{};
    for (int r = 0; r < kCells; ++r) {
        for (int c = 0; c < kCells; ++c)
            mask[r][c] = shape.Filled(r, c);
    }
    return mask;
}

// A cell survives a pass only if it and its four direct neighbours are filled, and cells beyond
// the grid count as empty. A 5 x 5 square becomes 3 x 3 and then a single cell. Each pass reads
// current and writes next, so cells removed in a pass do not affect others in the same pass.
Mask Erode(const Mask& mask, int times) {
    Mask current = mask;
    for (int t = 0; t < times; ++t) {
        Mask next{};
        const auto at = [&](int r, int c) { return r >= 0 && r < kCells && c >= 0 && c < kCells && current[r][c]; };
        for (int r = 0; r < kCells; ++r) {
            for (int c = 0; c < kCells; ++c) {
                next[r][c] = at(r, c) && at(r - 1, c) && at(r + 1, c) && at(r, c - 1) && at(r, c + 1);
            }
        }
        current = next;
    }
    return current;
}

// A tile spans 2 x 2 cells from its anchor and fits only if all four are filled. The anchor must
// lie at least one cell before the last row and column, or the reads leave the mask.
bool Covers(const Mask& mask, int r, int c) {
    return mask[r][c] && mask[r + 1][c] && mask[r][c + 1] && mask[r + 1][c + 1];
}

// `worn[e]` is the shape worn down e times.
std::vector<Anchor> Layer(const std::vector<Mask>& worn, const LayerPlan& plan, int maxAnchorRow) {
    // Wear beyond the last mask uses that last mask, which is empty, so a deep layer comes out
    // with no tiles instead of reading past the end.
    const Mask& mask = worn[std::min<std::size_t>(plan.erode, worn.size() - 1)];
    const Mask& inner = worn[std::min<std::size_t>(plan.erode + 1, worn.size() - 1)];
    std::vector<Anchor> tiles;
    // Steps of two keep tiles of one layer from overlapping, since each is two cells wide and
    // high.
    for (int r = plan.offsetRow; r <= std::min(maxAnchorRow, kMaxAnchor); r += 2) {
        for (int c = plan.offsetColumn; c <= kMaxAnchor; c += 2) {
            if (!Covers(mask, r, c)) continue;
            // A frame drops the tiles that would still fit after one more wearing, which leaves
            // those touching the edge.
            if (plan.pattern == Pattern::Frame && Covers(inner, r, c)) continue;
            // Halving turns anchors into tile positions, whatever the offset. Anchor (2, 4) gives
            // 1 + 2 = 3 and is dropped; (2, 2) gives 2 and stays.
            if (plan.pattern == Pattern::Checker && (r / 2 + c / 2) % 2 != 0) continue;
            tiles.push_back({r, c});
        }
    }
    return tiles;
}

// Keeps `keep` tiles nearest the layer's centre, mirror partners together where the count allows.
std::vector<Anchor> Trim(const std::vector<Anchor>& tiles, int keep) {
    // With a positive keep this also returns an empty layer early, before the division by its
    // size.
    if (keep >= static_cast<int>(tiles.size())) return tiles;
    double centreRow = 0;
    for (const auto& tile : tiles)
        centreRow += tile.row;
    centreRow /= static_cast<double>(tiles.size());
    std::vector<std::vector<Anchor>> groups;
    for (const auto& tile : tiles) {
        const int mirror = kMaxAnchor - tile.column;
        // Tiles right of the centre are left to their partner here; the next loop picks up those
        // that have no partner. Every tile thus lands in exactly one group.
        if (mirror < tile.column) continue;
        std::vector<Anchor> group{tile};
        if (mirror != tile.column && std::find(tiles.begin(), tiles.end(), Anchor{tile.row, mirror}) != tiles.end()) {
            group.push_back({tile.row, mirror});
        }
        groups.push_back(group);
    }
    for (const auto& tile : tiles) {
        const int mirror = kMaxAnchor - tile.column;
        if (mirror < tile.column && std::find(tiles.begin(), tiles.end(), Anchor{tile.row, mirror}) == tiles.end()) {
            groups.push_back({tile});
        }
    }
    const auto distance = [&](const std::vector<Anchor>& group) {
        const auto& tile = group.front();
        return std::hypot(tile.row - centreRow, tile.column - kMaxAnchor / 2.0);
    };
    // Both halves of a pair are equally far from the centre, so measuring the first is enough. The
    // stable sort keeps ties in a fixed order.
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    std::vector<Anchor> kept;
    std::vector<bool> used(groups.size(), false);
    // A pair that no longer fits is passed over, and a later single may still fill the place. If
    // keep is 3 and there are only pairs, one pair goes in and the loop below adds one tile of the
    // next.
    for (std::size_t i = 0; i < groups.size() && static_cast<int>(kept.size()) < keep; ++i) {
        if (static_cast<int>(kept.size() + groups[i].size()) <= keep) {
            kept.insert(kept.end(), groups[i].begin(), groups[i].end());
            used[i] = true;
        }
    }
    // One place left and only pairs remain: take half of the nearest pair.
    for (std::size_t i = 0; i < groups.size() && static_cast<int>(kept.size()) < keep; ++i) {
        if (!used[i]) kept.push_back(groups[i].front());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

std::vector<std::vector<Anchor>> AllLayers(const Shape& shape, int recipe, int maxLayers, int maxAnchorRow,
                                           int baseErosion = 0) {
    // Seven wearings empty any shape on a 14-cell grid.
    std::vector<Mask> worn{MaskOf(shape)};
    while (worn.size() < 9)
        worn.push_back(Erode(worn.back(), 1));
    std::vector<std::vector<Anchor>> layers;
    for (int k = 0; k < maxLayers; ++k) {
        auto plan = kRecipes[recipe].layer(k);
        plan.erode += baseErosion;
        auto layer = Layer(worn, plan, maxAnchorRow);
        // Stops at the first empty layer, so no layer is placed above a gap.
        if (layer.empty()) break;
        layers.push_back(std::move(layer));
    }
    return layers;
}

}  // namespace

int ShapeBoards::RecipeCount() {
    return static_cast<int>(kRecipes.size());
}

std::string ShapeBoards::RecipeName(int recipe) {
    // Numbers past the end wrap round, so 7 names recipe 0, whereas Draw returns nothing for 7.
    return kRecipes[recipe % kRecipes.size()].name;
}

// The recipe number is used as an index without a range check, so it must lie between 0 and
// RecipeCount() - 1.
int ShapeBoards::Capacity(const Shape& shape, int recipe, int maxLayers, int maxAnchorRow) {
    int total = 0;
    for (const auto& layer : AllLayers(shape, recipe, maxLayers, maxAnchorRow))
        total += static_cast<int>(layer.size());
    return total;
}

std::optional<BoardLayers> ShapeBoards::Draw(const Shape& shape, int recipe, int boardTiles, int minLayers,
                                             int maxLayers, int maxAnchorRow) {
    if (recipe < 0 || recipe >= RecipeCount() || boardTiles <= 0) return std::nullopt;
    // A board that the full shape fills in too few layers is drawn from the shape worn down a little, so
    // that it keeps its layers.
    for (int baseErosion = 0; baseErosion <= 2; ++baseErosion) {
        BoardLayers board;
        int total = 0;
        for (auto& layer : AllLayers(shape, recipe, maxLayers, maxAnchorRow, baseErosion)) {
            // Only the last layer taken can be cut. For 40 tiles and layers of 18, 16 and 12, the
            // first two stay whole and the third is trimmed to 6.
            const int left = boardTiles - total;
            if (left <= 0) break;
            board.push_back(Trim(layer, left));
            total += static_cast<int>(board.back().size());
        }
        if (total < boardTiles) return std::nullopt;
        // If 40 tiles fit on two layers but three are required, the next pass starts from a
        // smaller shape and spreads them over more layers. Too few tiles, by contrast, ends the
        // search at once.
        if (static_cast<int>(board.size()) >= minLayers) return board;
    }
    return std::nullopt;
}

}  // namespace tools::levels
