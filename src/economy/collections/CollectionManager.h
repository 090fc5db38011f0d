#pragma once

// The collection page: every time it opens it rebuilds the theme and tile lists from the journey table,
// deals them to its rows and recomputes which themes and tiles are unlocked, since unlocks are never
// saved. It also reads the selected theme back from the preferences.

#include "economy/collections/CollectionData.h"
#include "economy/collections/CollectionItem.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace Quillon {

class CollectionManager : public engine::Component {
public:
    static inline engine::Ref<CollectionManager> Instance;

    Theme themeCollection;
    Tile tileCollection;
    CollectionBgData collectionBgData;
    std::vector<engine::Ref<CollectionItem>> collectionItems;

    // The saved theme id, or the default theme's.
    static std::string GetSelectedTheme();
    // The rebuild; also run when the player data has loaded and at each opening of the home window.
    void Rebuild();
    // The same rebuild without a page: the unlocked tables from the journey table and the row art.
    static void RebuildUnlocked(const CollectionBgData& art, std::size_t themesPerRow, std::size_t tilesPerRow);

private:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Quillon
