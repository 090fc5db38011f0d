#pragma once

// One tile cell of the collection page: the tile's picture, with a lock over it until it is unlocked.

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>

namespace Quillon {

class TileManager : public engine::Component {
public:
    std::string tileId;
    engine::Ref<engine::ui::Image> tileImage;
    engine::Ref<engine::Object> tileLock;
    bool isUnlocked = false;
    std::int32_t unlockedIndex = 0;

    void unlockIndex(std::int32_t level);
    void SetTileImage(const std::string& sprite);
    void SetTileId(const std::string& id);
    void UpdateVisibility();
};

}  // namespace Quillon
