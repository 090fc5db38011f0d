/*
 * Makes an instance through the loader and keeps it with its handle, which Release later hands
 * back. IsObjectExist links the two: it turns true only when an instantiation succeeds, and
 * Release does nothing without it.
 */
#include "framework/content/QuillAddressableGameObject.h"

namespace Quillon::Addressable {

void QuillAddressableGameObject::Instantiate(engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                                             std::function<void(engine::Ref<engine::Object>)> callback) {
    auto loader = AdressableAssetLoader::Instance;
    if (!loader) {
        IsObjectExist = false;
        return;
    }
    // The callback captures `this`, so this object must stay alive and in place until the loader
    // answers.
    loader->Instantiate(assetRefObj, parent, instantiateInWorldSpace,
                        [this, callback = std::move(callback)](bool success, AsyncOperationHandle handle) {
                            if (!success) {
                                IsObjectExist = false;
                                return;
                            }
                            asyncObj = handle;
                            gameObject = handle.Result;
                            IsObjectExist = true;
                            if (callback) callback(gameObject);
                        });
}

void QuillAddressableGameObject::Release() {
    if (!IsObjectExist) return;
    // With the loader already gone, the instance is destroyed directly. Either way this comes
    // before asyncObj is cleared, since the handle is what leads to the instance.
    if (auto loader = AdressableAssetLoader::Instance)
        loader->Release<GameObject>(asyncObj);
    else if (asyncObj.Result)
        engine::Object::Destroy(asyncObj.Result);
    asyncObj = {};
    assetRefObj.ReleaseAsset();
    gameObject.Reset();
    IsObjectExist = false;
}

}  // namespace Quillon::Addressable
