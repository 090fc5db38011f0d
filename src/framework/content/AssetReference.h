#pragma once

// The editor's reference to one asset by content address, with its own load: the reference keeps the
// handle of that load, so that holders can test whether it is under way or done, read the asset and
// release it.

#include "framework/content/AsyncOperationHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quillon::Addressable {

struct AssetReference {
    std::string address;

    AssetReference() = default;
    AssetReference(std::string address) : address(std::move(address)) {}

    // A reference to nothing, or to an address that neither the templates nor the content know, is not valid.
    bool RuntimeKeyIsValid() const;

    // The reference's own load: starts it (once; a second call while one is kept does nothing) and calls
    // `done` with the handle on the main thread in a later frame.
    void LoadAssetAsync(std::function<void(const AsyncOperationHandle&)> done = {});
    // The kept load's handle; the empty handle when the reference was never loaded or was released.
    const AsyncOperationHandle& OperationHandle() const;
    bool IsValid() const { return OperationHandle().IsValid(); }
    bool IsDone() const { return OperationHandle().IsDone(); }
    // The loaded asset, or none while loading or after a failure.
    LoadedAsset Asset() const { return OperationHandle().Asset; }
    void ReleaseAsset();

private:
    std::shared_ptr<AsyncOperationHandle> operation_;
};

}  // namespace Quillon::Addressable
