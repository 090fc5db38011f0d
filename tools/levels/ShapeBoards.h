#pragma once

// Draws a layered board from a shape. Each layer covers the shape (worn down at its edge as the recipe
// says) with tiles on one half-tile offset, so the layers above sit half a tile over those below; the top
// layer is trimmed from the outside in, keeping mirror pairs together, until the board holds exactly the
// tiles asked for.

#include <optional>
#include <string>
#include <vector>

#include "levels/LevelSources.h"

namespace tools::levels {

using BoardLayers = std::vector<std::vector<Anchor>>;

class ShapeBoards {
public:
    static int RecipeCount();
    static std::string RecipeName(int recipe);

    // Exactly `boardTiles` tiles on `minLayers` to `maxLayers` layers, anchors in rows 0 to `maxAnchorRow`;
    // nothing when the shape cannot give that with this recipe.
    static std::optional<BoardLayers> Draw(const Shape& shape, int recipe, int boardTiles, int minLayers, int maxLayers,
                                           int maxAnchorRow);

    // The most tiles the recipe can give on `maxLayers` layers.
    static int Capacity(const Shape& shape, int recipe, int maxLayers, int maxAnchorRow);
};

}  // namespace tools::levels
