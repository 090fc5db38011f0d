/*
 * Answers a request for a referenced picture according to the state of its load: finished, under
 * way or not yet begun. GetReferencedAsset does this for sprites and textures alike, and the flag
 * it is given chooses the loader call.
 */
#include "framework/content/AddressableSprite.h"

#include "framework/content/AdressableAssetLoader.h"

using Quillon::Addressable::AdressableAssetLoader;
using Quillon::Addressable::AsyncOperationHandle;
using Quillon::Addressable::LoadedAsset;

namespace Quillon::Addressable {

// Shared by the sprite and texture holders: they differ only in the kind they answer and the load they use.
void GetReferencedAsset(AssetReference& reference, bool (*accepts)(const engine::content::Asset&), bool sprite,
                        std::function<void(LoadedAsset)> callback) {
    // The finished case comes first, because a finished reference is valid too and would also
    // match the next test.
    if (reference.IsValid() && reference.IsDone()) {
        auto asset = reference.Asset();
        if (callback) callback(asset && accepts(*asset) ? asset : nullptr);
        return;
    }
    if (reference.IsValid()) {
        if (callback) callback(reference.Asset());  // none until the load ends
        return;
    }
    auto loader = AdressableAssetLoader::Instance;
    // Without a loader the callback is not called, not even with an empty result.
    if (!loader) return;
    // The reference is kept by address and read when the load ends, so its holder must stay in
    // place until then.
    auto* kept = &reference;
    auto answer = [kept, callback = std::move(callback)](bool success, AsyncOperationHandle) {
        if (success && callback) callback(kept->Asset());
    };
    if (sprite)
        loader->LoadSprite(reference, std::move(answer));
    else
        loader->LoadTexture(reference, std::move(answer));
}

}  // namespace Quillon::Addressable

void AddressableSprite::GetSprite(std::function<void(LoadedAsset sprite)> callback) {
    Quillon::Addressable::GetReferencedAsset(assetRefObject, &Quillon::Addressable::Sprite::Accepts, true,
                                             std::move(callback));
}

void AddressableSprite::ReleaseSprite() {
    if (assetRefObject.IsValid() && assetRefObject.IsDone()) assetRefObject.ReleaseAsset();
}
