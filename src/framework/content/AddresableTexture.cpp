/*
 * Passes a texture reference to the loading routine shared with sprites, and releases the asset
 * again.
 */
#include "framework/content/AddresableTexture.h"

namespace Quillon::Addressable {

// Defined with the sprite holder; this signature must match that definition.
void GetReferencedAsset(AssetReference& reference, bool (*accepts)(const engine::content::Asset&), bool sprite,
                        std::function<void(LoadedAsset)> callback);

void AddresableTexture::GetTexture(std::function<void(LoadedAsset texture)> callback) {
    GetReferencedAsset(assetRefObject, &Texture2D::Accepts, false, std::move(callback));
}

void AddresableTexture::ReleaseTexture() {
    // A load still under way is left alone.
    if (assetRefObject.IsValid() && assetRefObject.IsDone()) assetRefObject.ReleaseAsset();
}

}  // namespace Quillon::Addressable
