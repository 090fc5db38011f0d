/*
 * Rebuilds, layer by layer, the lists of tiles and of the cells they occupy, then asks
 * CoverageRule about each listed tile and passes the answer to it. Stacks are judged separately,
 * by position among their children.
 */
#include "board/tiles/BlockingAlgo.h"

#include "board/rules/CoverageRule.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/TileEntity.h"

namespace Quillon {

BlockingAlgo::BlockingAlgo() {
    instance = this;
}

// The lists must be rebuilt before the tiles are judged. A null board counts as zero layers: the
// lists end up empty and no tile is touched.
void BlockingAlgo::RunBlockingAlgo(engine::Ref<engine::Object> board) {
    boardParent = board;
    layersInBoard = board ? board->ChildCount() : 0;
    AddTileEntitiesToList();
    IterateEachTileToCheckForBlock();
}

void BlockingAlgo::AddTileEntitiesToList() {
    ListOfTileEntityByLayers.clear();
    blockedCellsList.clear();
    for (int i = 0; i < layersInBoard; ++i) {
        auto& tiles = ListOfTileEntityByLayers.emplace_back();
        auto& cells = blockedCellsList.emplace_back();
        const auto holder = boardParent->Child(i);
        for (const auto& child : holder->Children()) {
            if (auto tile = child->Get<TileEntity>()) {
                tiles.push_back(tile);
                cells.push_back(tile->row_column);
            }
        }
    }
}

void BlockingAlgo::IterateEachTileToCheckForBlock() {
    for (int i = layersInBoard - 1; i >= 0; --i) {
        for (const auto& tile : ListOfTileEntityByLayers[i])
            if (tile) tile->SetIfInteractable(IsTileInteractable(*tile));
    }
}

// The top layer has nothing above it: with 3 layers, layer 2 is free without a lookup.
bool BlockingAlgo::IsTileInteractable(const TileEntity& tileEntity) const {
    if (tileEntity.layer + 1 >= layersInBoard) return true;
    return CoverageRule::IsTileInteractable(tileEntity.layer, tileEntity.blockedCells, blockedCellsList);
}

// The index counts all children of the stack, so in a stack of 3 the tile at index 2 is the free
// one.
void BlockingAlgo::RunBlockingAlgoForGachaTile(engine::Ref<GachaTile> gachaTile) {
    if (!gachaTile) return;
    const auto children = gachaTile->GetObject().Children();
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i)
        if (auto tile = children[i]->Get<TileEntity>())
            tile->SetIfInteractable(CoverageRule::IsStackTileInteractable(i, n));
}

}  // namespace Quillon
