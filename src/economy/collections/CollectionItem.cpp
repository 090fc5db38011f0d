/*
 * Keeps a whole copy of the row's art and passes its heading and pictures to whichever widgets the
 * row was built with.
 */
#include "economy/collections/CollectionItem.h"

namespace Quillon {

void CollectionItem::SetCollectionSpriteData(const CollectionSpriteData& data) {
    collectionSpriteData = data;
    if (headerText) headerText->SetText(data.header);
    if (headerImage) headerImage->picture = data.headerBg;
    if (tileHeaderImage) tileHeaderImage->picture = data.tileHeaderBg;
    if (themeBg) themeBg->picture = data.themeBg;
}

}  // namespace Quillon
