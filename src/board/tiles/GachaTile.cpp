/*
 * Builds a stack by instantiating its tiles as overlapping children, then reverses their sibling
 * order when the top tile belongs at the left or upper end.
 */
#include "board/tiles/GachaTile.h"

#include "board/tiles/TileEntity.h"
#include "engine/scene/Templates.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using Orientation = CoreData::GachaTileOrientation;

// Tile k gets the id prefix, stack, k, so tile 3 of column 1 is "-2_1_3"; that id must already be
// dealt, as TileEntity::Init looks up its picture.
void GachaTile::Init(Orientation orientation, int transformIndex, int tileCount) {
    QuillonUtils::Log(fmt::format("Orientation: {0}", CoreData::Name(orientation)));
    const bool vertical =
        orientation == Orientation::Vertical_Highest_On_Top || orientation == Orientation::Vertical_Highest_At_Bottom;
    // Tiles overlap and show 20 units each beyond the first: four tiles take tileSize + 60.
    const float length = static_cast<float>(QuillonConfig::tileSize + tileOffset * (tileCount - 1));
    const auto tile = static_cast<float>(QuillonConfig::tileSize);
    containerSize = vertical ? engine::Vec2{tile, length} : engine::Vec2{length, tile};
    Rect().SetSizeDelta(containerSize);
    const std::string prefix = vertical ? "-2_" : "-1_";
    for (int k = 0; k < tileCount; ++k) {
        auto object = engine::Templates::Instantiate(tileEntityDummy, GetObjectRef());
        auto entity = object->Get<TileEntity>();
        entity->Init(prefix + std::to_string(transformIndex) + "_" + std::to_string(k), true);
        const auto step = static_cast<float>(k * tileOffset);
        entity->SetPosition(GetObjectRef(), vertical ? engine::Vec2{0, -step} : engine::Vec2{step, 0});
    }
    // Only the sibling order turns round. The positions stay, so tile 0 at the left or top becomes
    // the last child.
    if (orientation == Orientation::Horizontal_Highest_On_Left || orientation == Orientation::Vertical_Highest_On_Top) {
        InvertSequenceOfAllTiles();
    }
}

int GachaTile::GetChildCount() const {
    return GetObject().ChildCount();
}

void GachaTile::InvertSequenceOfAllTiles() {
    auto children = GetObject().Children();
    const int n = static_cast<int>(children.size());
    // Works on a copied list; with five children 0 and 4, then 1 and 3 change places, and 2 stays.
    for (int i = 0; i < n / 2; ++i) {
        children[i]->SetSiblingIndex(n - 1 - i);
        children[n - 1 - i]->SetSiblingIndex(i);
    }
}

}  // namespace Quillon
