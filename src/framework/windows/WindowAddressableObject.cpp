/*
 * Makes and releases the single instance of a window map entry through the content loader, whose
 * answer may come after the entry was released or destroyed. A generation number, copied when the
 * load starts and raised by every release, tells a current answer from a stale one.
 */
#include "framework/windows/WindowAddressableObject.h"

namespace Quillon {

using Addressable::AdressableAssetLoader;
using Addressable::AsyncOperationHandle;

WindowAddressableObject::~WindowAddressableObject() {
    generation_.reset();
}

void WindowAddressableObject::Instantiate(engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                                          std::function<void(bool)> completion) {
    if (IsObjectinstantiating) {
        completion(false);
        return;
    }
    if (HasLiveInstance()) {
        completion(true);
        return;
    }
    // An instance destroyed from outside leaves nothing to release.
    gameObject.Reset();
    asyncObj = {};
    IsObjectExist = false;

    engine::Ref<AdressableAssetLoader> loader = AdressableAssetLoader::Instance;
    if (!loader) {
        completion(false);
        return;
    }
    // Set before the loader is called, so that an answer arriving inside the call would still
    // clear it afterwards.
    IsObjectinstantiating = true;
    std::weak_ptr<std::uint64_t> token = generation_;
    std::uint64_t generation = *generation_;
    loader->Instantiate(assetRefObj, parent, instantiateInWorldSpace,
                        [this, token, generation, loader, completion = std::move(completion)](
                            bool success, AsyncOperationHandle handle) {
                            // This test must come before any use of a member, because the entry
                            // itself may be gone. A load started at generation 0 and then released
                            // finds 1 and is stale, even if a new load has begun with 1. If the
                            // entry is gone, the completion is not run.
                            auto current = token.lock();
                            if (!current || *current != generation) {
                                // Released (or gone) while it was being made: the instance has no one to show it.
                                if (success && loader)
                                    loader->Release<engine::Object>(handle);
                                else if (success && handle.Result)
                                    engine::Object::Destroy(handle.Result);
                                if (current) completion(false);
                                return;
                            }
                            IsObjectinstantiating = false;
                            if (success) {
                                asyncObj = handle;
                                gameObject = handle.Result;
                                IsObjectExist = true;
                            } else {
                                IsObjectExist = false;
                            }
                            // Runs last, so the opener already finds the instance and flags in
                            // place.
                            completion(success);
                        });
}

void WindowAddressableObject::Release() {
    IsObjectinstantiating = false;
    // Raised even when nothing is loading, which does no harm: the next Instantiate copies the new
    // number.
    ++*generation_;
    if (IsObjectExist) {
        if (auto loader = AdressableAssetLoader::Instance)
            loader->Release<engine::Object>(asyncObj);
        else if (gameObject)
            engine::Object::Destroy(gameObject);
    }
    asyncObj = {};
    gameObject.Reset();
    IsObjectExist = false;
}

}  // namespace Quillon
