#pragma once

// A serialisable reference to one object template with the instance made from it: empty until an
// instantiation succeeds, and empty again after Release.

#include "framework/content/AdressableAssetLoader.h"

#include <functional>
#include <string>

namespace Quillon::Addressable {

// What a reference holds; stored, read by no code.
enum class AdressablesType : int {
    None = 0,
    Prefab = 1,
    Audio = 2,
    GamePlayPrefab = 3,
    UiImage = 4,
    Model = 5,
    Texture = 6,
    Material = 7,
    Scenes = 8,
    TextAsset = 9,
};

class QuillAddressableGameObject {
public:
    AdressablesType adressablesType = AdressablesType::None;
    AssetReference assetRefObj;
    std::string name;
    AsyncOperationHandle asyncObj;
    bool IsObjectExist = false;
    engine::Ref<engine::Object> gameObject;

    engine::Ref<engine::Object> GetObj() const { return gameObject; }
    // On success keeps the handle and the instance and calls back; on failure calls nothing.
    void Instantiate(engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                     std::function<void(engine::Ref<engine::Object>)> callback);
    void Release();
};

}  // namespace Quillon::Addressable
