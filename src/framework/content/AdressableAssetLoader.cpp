#include "framework/content/AdressableAssetLoader.h"

#include "engine/scene/Templates.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/NextFrameCall.h"

namespace Quillon::Addressable {

bool AssetReference::RuntimeKeyIsValid() const {
    return !address.empty() && engine::Templates::Has(address);
}

void AdressableAssetLoader::Awake() {
    Instance = this;
}

void AdressableAssetLoader::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void AdressableAssetLoader::Instantiate(const AssetReference& reference, engine::Ref<engine::Object> parent,
                                        bool /*instantiateInWorldSpace*/, InstantiateCallback callback) {
    if (!reference.RuntimeKeyIsValid()) {
        QuillonUtils::Log("Instantiate not valid key");
        if (callback) callback(false, {});
        return;
    }
    // The content system answers in a later frame, never inside the request.
    const bool hadParent = static_cast<bool>(parent);
    const std::uint64_t id = ++lastHandle_;
    CallNextFrame(this, [address = reference.address, parent, hadParent, id, callback = std::move(callback)] {
        AsyncOperationHandle handle;
        // A parent that went meanwhile leaves the window nowhere to show.
        if (!hadParent || parent) {
            try {
                if (auto instance = engine::Templates::Instantiate(address, parent))
                    handle = {id, AsyncOperationStatus::Succeeded, instance};
            } catch (const std::exception& error) {
                QuillonUtils::LogError("Instantiate failed for " + address + ": " + error.what());
            }
        }
        if (callback) callback(handle.IsValid(), handle);
    });
}

void AdressableAssetLoader::ReleaseHandle(AsyncOperationHandle& handle) {
    if (!handle.IsValid()) return;
    if (handle.Result) engine::Object::Destroy(handle.Result);
    handle = {};
}

}  // namespace Quillon::Addressable
