#pragma once

// Applies the coverage rule to the board on screen: a board tile is free when no tile on a higher layer
// overlaps it, a stack tile when it is the last of its stack. Each run reads the layer holders as they are
// now, so tiles in the tray or in flight neither cover nor are judged.

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Quillon {

class TileEntity;
class GachaTile;

class BlockingAlgo : public engine::Component {
public:
    static inline engine::Ref<BlockingAlgo> instance;

    BlockingAlgo();

    // `boardParent` holds one layer holder per layer, in layer order.
    void RunBlockingAlgo(engine::Ref<engine::Object> boardParent);
    void RunBlockingAlgoForGachaTile(engine::Ref<GachaTile> gachaTile);
    bool IsTileInteractable(const TileEntity& tileEntity) const;
    void AddTileEntitiesToList();
    void IterateEachTileToCheckForBlock();

    int layersInBoard = 0;
    engine::Ref<engine::Object> boardParent;
    std::vector<std::vector<engine::Ref<TileEntity>>> ListOfTileEntityByLayers;
    std::vector<std::vector<std::string>> blockedCellsList;
};

}  // namespace Quillon
