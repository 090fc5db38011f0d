#pragma once

// A serialisable reference to one picture that loads it on demand through the loader.

#include "framework/content/AssetReference.h"

#include <functional>

class AddressableSprite {
public:
    Quillon::Addressable::AssetReference assetRefObject;

    // At once with the loaded picture when its load is done (none when it is not a picture); at once with
    // none while a load is under way; otherwise loads it and answers on success only.
    void GetSprite(std::function<void(Quillon::Addressable::LoadedAsset sprite)> callback);
    void ReleaseSprite();
};
