/*
 * Keeps a reference's load in a shared handle that is created at once and filled in later, so the
 * reference is valid but not done in between. Copies made after the load began share that handle,
 * and releasing one copy leaves the others holding it.
 */
#include "framework/content/AssetReference.h"

#include "engine/scene/Templates.h"
#include "framework/content/AdressableAssetLoader.h"
#include "framework/windows/NextFrameCall.h"

namespace Quillon::Addressable {

namespace {
// Lives as long as the program, so OperationHandle can return a reference even when nothing is
// kept.
const AsyncOperationHandle kEmpty{};
std::uint64_t lastReferenceLoad = 0;
}  // namespace

bool AssetReference::RuntimeKeyIsValid() const {
    return !address.empty() && (engine::Templates::Has(address) || engine::content::ContentSystem::Has(address));
}

const AsyncOperationHandle& AssetReference::OperationHandle() const {
    return operation_ ? *operation_ : kEmpty;
}

void AssetReference::LoadAssetAsync(std::function<void(const AsyncOperationHandle&)> done) {
    if (operation_) return;
    operation_ = std::make_shared<AsyncOperationHandle>();
    // Counting starts at 1, as an id of 0 marks the empty handle.
    operation_->id = ++lastReferenceLoad;
    auto load = engine::content::ContentSystem::LoadAsset(address);
    // Held weakly, so the pending call doesn't keep a released load alive. Once the last holder
    // lets go, `done` is never called.
    std::weak_ptr<AsyncOperationHandle> kept = operation_;
    // The content system answers in a later frame, on the main thread.
    CallNextFrame(AdressableAssetLoader::Instance, [kept, load, done = std::move(done)] {
        auto operation = kept.lock();
        if (!operation) return;  // released meanwhile
        operation->PercentComplete = 1;
        if (auto asset = load.Result()) {
            operation->Status = AsyncOperationStatus::Succeeded;
            operation->Asset = std::make_shared<const engine::content::Asset>(std::move(*asset));
        } else {
            operation->Status = AsyncOperationStatus::Failed;
        }
        if (done) done(*operation);
    });
}

void AssetReference::ReleaseAsset() {
    operation_.reset();
}

}  // namespace Quillon::Addressable
