#pragma once

// One row of the collection page: a heading over a band of theme cells and a band of tile cells.

#include "economy/collections/CollectionData.h"
#include "economy/collections/ThemeManager.h"
#include "economy/collections/TileManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <vector>

namespace Quillon {

class CollectionItem : public engine::Component {
public:
    engine::Ref<engine::ui::Label> headerText;
    engine::Ref<engine::ui::Image> headerImage;
    engine::Ref<engine::ui::Image> tileHeaderImage;
    engine::Ref<engine::ui::Image> themeBg;
    std::vector<engine::Ref<ThemeManager>> themes;
    std::vector<engine::Ref<TileManager>> tiles;
    bool isLocked = false;
    CollectionSpriteData collectionSpriteData;

    void SetCollectionSpriteData(const CollectionSpriteData& data);
};

}  // namespace Quillon
