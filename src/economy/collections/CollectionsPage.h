#pragma once

// The Collections page of the home window: a Journey / Daily switch over a scrolling list of rows, each
// with its theme cells and tile cells.

#include "economy/collections/CollectionData.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <functional>

namespace Quillon {

class CollectionManager;

// Builds the collection page's content under `page` and answers its manager.
engine::Ref<CollectionManager> CollectionsPageTemplate(engine::Ref<engine::Object> page);
// The heading and music of each collection row.
CollectionBgData CollectionRowArt();
// Fills the Daily tab's panel (full size, under the switch); without it the tab shows an introduction.
inline std::function<void(engine::Ref<engine::Object> panel)> dailyPanelBuilder;
// How many theme cells each row has.
inline constexpr std::size_t kCollectionThemesPerRow = 4;

}  // namespace Quillon
