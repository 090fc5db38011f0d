#pragma once

// One entry of the window map: the window's template and, while it is open, its instance and the
// handle that releases it. An entry moves from empty to instantiating to live and back to empty, and is
// used again on every later opening of its key. Releasing an entry while it instantiates cancels that
// instantiation: its instance is released as soon as it arrives, and the opener hears "failed".

#include "engine/scene/Object.h"
#include "framework/content/AdressableAssetLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quillon {

class WindowAddressableObject {
public:
    Addressable::AssetReference assetRefObj;
    Addressable::AsyncOperationHandle asyncObj;
    engine::Ref<engine::Object> gameObject;
    bool IsObjectExist = false;
    bool IsObjectinstantiating = false;

    WindowAddressableObject() = default;
    explicit WindowAddressableObject(std::string address) : assetRefObj{std::move(address)} {}
    WindowAddressableObject(const WindowAddressableObject&) = delete;
    WindowAddressableObject& operator=(const WindowAddressableObject&) = delete;
    // A record that goes while its instantiation runs releases the instance when it arrives.
    ~WindowAddressableObject();

    // Answers true at once when an instance is live, false at once while an instantiation runs;
    // otherwise starts one and answers when it ends.
    void Instantiate(engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                     std::function<void(bool)> completion);
    // Releases the live instance, or cancels a running instantiation.
    void Release();
    engine::Ref<engine::Object> GetObj() const { return gameObject; }

    // True when the live instance is still there (it may have been destroyed from outside).
    bool HasLiveInstance() const { return IsObjectExist && gameObject; }

private:
    // Bumped by every release, so that an answer for a cancelled instantiation is recognised; the
    // answer holds it weakly, so it also knows when the record itself has gone.
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace Quillon
