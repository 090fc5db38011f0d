#pragma once

// One board tile of a level layout: the layer it lies on and the index of its anchor cell in the shared
// grid-address table. Two bytes, so the layouts of all levels stay small.

#include <cstdint>

namespace Quillon {

struct TilePlacementData {
    std::uint8_t layer = 0;
    std::uint8_t index = 0;

    friend bool operator==(const TilePlacementData&, const TilePlacementData&) = default;
};

}  // namespace Quillon
