#pragma once

// A serialisable reference to one texture that loads it on demand through the loader.

#include "framework/content/AssetReference.h"

#include <functional>

namespace Quillon::Addressable {

class AddresableTexture {
public:
    AssetReference assetRefObject;

    // As AddressableSprite::GetSprite, for a texture.
    void GetTexture(std::function<void(LoadedAsset texture)> callback);
    void ReleaseTexture();
};

}  // namespace Quillon::Addressable
