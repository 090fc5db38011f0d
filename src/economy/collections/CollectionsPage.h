#pragma once

// The Collections page of the home window and the shop's, bank's and popups' registration: the page
// builder, the window templates and the popup-sequence members, and the reward-picture table.

#include "engine/scene/Object.h"

namespace Quillon {

class CollectionManager;

// Builds the collection page's content under `page` and answers its manager.
engine::Ref<CollectionManager> CollectionsPageTemplate(engine::Ref<engine::Object> page);

// Registers the windows, the Collections page and the popup-sequence members of this part of the game.
void RegisterShopAndCollections();

}  // namespace Quillon
