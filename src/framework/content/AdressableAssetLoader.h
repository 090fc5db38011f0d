#pragma once

// The game's gateway to the content system: templates, pictures and scenes by content address, each
// answering through a callback on the main thread in a later frame. The window manager creates and
// releases every window through it.
//
// This holds the instantiation by reference and the release of an instantiation handle, which the
// window manager needs; the content start-up, the downloads and the other loads belong here too.

#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quillon::Addressable {

// The editor's reference to one template: its content address.
struct AssetReference {
    std::string address;

    // A reference to nothing, or to an address no template is registered under, is not valid.
    bool RuntimeKeyIsValid() const;
};

enum class AsyncOperationStatus : std::uint8_t { None, Succeeded, Failed };

// The content system's record of one instantiation: its status and the instance it made. The empty
// handle is not valid.
struct AsyncOperationHandle {
    std::uint64_t id = 0;
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    engine::Ref<engine::Object> Result;

    bool IsValid() const { return id != 0; }
    bool IsDone() const { return Status != AsyncOperationStatus::None; }
};

class AdressableAssetLoader : public engine::Component {
public:
    using InstantiateCallback = std::function<void(bool success, AsyncOperationHandle handle)>;

    static inline engine::Ref<AdressableAssetLoader> Instance;

    // Creates an instance of the referenced template under `parent` in a later frame and answers
    // (true, its handle), or (false, the empty handle) when the template cannot be built. An invalid
    // reference logs "Instantiate not valid key" and answers (false, empty) within the call.
    void Instantiate(const AssetReference& reference, engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                     InstantiateCallback callback);

    // Releases a valid handle: for an instantiation, that destroys the instance. Anything else: nothing.
    template <class T>
    void Release(AsyncOperationHandle& handle) {
        ReleaseHandle(handle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReleaseHandle(AsyncOperationHandle& handle);
    std::uint64_t lastHandle_ = 0;
};

}  // namespace Quillon::Addressable
