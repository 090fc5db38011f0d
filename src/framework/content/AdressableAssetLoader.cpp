/*
 * Loads assets, template instances and scenes by address, name or reference, and releases them
 * again. Requests by name first go through GetAssetLocation. Asset loads by address or name and
 * template instances are answered one frame later through CallNextFrame, while an unknown name or
 * invalid reference is dealt with before the call returns. Textures and sprites use the
 * reference's own asynchronous load instead.
 */
#include "framework/content/AdressableAssetLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "framework/windows/NextFrameCall.h"

namespace Quillon::Addressable {

using engine::content::ContentSystem;
using engine::content::EntryKind;

void AdressableAssetLoader::Awake() {
    Instance = this;
}

void AdressableAssetLoader::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

engine::Routine AdressableAssetLoader::InitAdressableAsset(DownloadProgress progress,
                                                           std::function<void()> completion) {
    // Stored before the first wait, so the completion is in place while the download runs.
    OnDownloadComplete = std::move(completion);
    auto locations = InitLocations(cleaCacheOnGameRestart, assetlables, std::move(progress));
    // The download flags are tested after this wait, once InitLocations has finished; an earlier
    // test would see their state before the download.
    co_await locations;
    // Downloaded content gets a moment to settle before the game reads it.
    if (IsDownloading && IsDownloadingCompleted) co_await engine::WaitForSeconds{2};
    // Runs whether or not there was anything to download, so the caller is told in both cases.
    if (OnDownloadComplete) OnDownloadComplete();
}

// Starts the load now and reads its result in the next frame, so the callback does not run inside
// this call. A load without a result gives the callback null; otherwise the asset is moved into a
// shared pointer that several holders can keep.
void AdressableAssetLoader::LoadAsset(const std::string& address, AssetCallback callback) {
    auto load = ContentSystem::LoadAsset(address);
    CallNextFrame(this, [load, callback = std::move(callback)] {
        auto asset = load.Result();
        if (callback) callback(asset ? std::make_shared<const engine::content::Asset>(std::move(*asset)) : nullptr);
    });
}

// Differs from LoadAsset in taking a name that is looked up first. An unknown name gets null
// before this call returns and a known one is answered in the next frame, so callers have to cope
// with both orders.
void AdressableAssetLoader::LoadAssetOld(const std::string& name, AssetCallback callback) {
    auto [found, location] = GetAssetLocation(name);
    if (!found) {
        if (callback) callback(nullptr);
        return;
    }
    auto load = ContentSystem::LoadAsset(location);
    CallNextFrame(this, [load, callback = std::move(callback)] {
        auto asset = load.Result();
        if (callback) callback(asset ? std::make_shared<const engine::content::Asset>(std::move(*asset)) : nullptr);
    });
}

// Works like LoadAsset, but answers with a handle and lets accepts judge the kind. A missing asset
// and one of the wrong kind look the same to the caller: false and an empty handle.
void AdressableAssetLoader::LoadChecked(const std::string& address, bool (*accepts)(const engine::content::Asset&),
                                        HandleCallback callback) {
    auto load = ContentSystem::LoadAsset(address);
    const std::uint64_t id = NextId();
    CallNextFrame(this, [load, accepts, id, callback = std::move(callback)] {
        auto asset = load.Result();
        if (!asset || !accepts(*asset)) {
            if (callback) callback(false, {});
            return;
        }
        AsyncOperationHandle handle{id,
                                    AsyncOperationStatus::Succeeded,
                                    {},
                                    std::make_shared<const engine::content::Asset>(std::move(*asset)),
                                    1};
        if (callback) callback(true, handle);
    });
}

// Creates a template instance by name. The callback gets an empty reference for an unknown name, a
// missing template, a parent that went away or an instantiation that threw; the reference itself
// does not tell which.
void AdressableAssetLoader::Instantiate(const std::string& name, engine::Ref<engine::Object> parent,
                                        bool /*instantiateInWorldSpace*/, InstanceCallback callback) {
    auto [found, location] = GetAssetLocation(name);
    if (!found) {
        if (callback) callback({});
        return;
    }
    // Remembers whether a parent was asked for, since an empty parent in the next frame could mean
    // that none was wanted or that it has gone. With hadParent false the instance is made without
    // a parent; with hadParent true and the parent gone it is not made.
    const bool hadParent = static_cast<bool>(parent);
    CallNextFrame(this, [address = location.address, parent, hadParent, callback = std::move(callback)] {
        engine::Ref<engine::Object> instance;
        if ((!hadParent || parent) && engine::Templates::Has(address)) {
            try {
                instance = engine::Templates::Instantiate(address, parent);
            } catch (const std::exception& error) {
                engine::Log::Error("Instantiate failed for " + address + ": " + error.what());
            }
        }
        if (callback) callback(instance);
    });
}

// Creates an instance from a reference and answers with a handle. The address is checked before
// the frame is waited for and copied into the callback, which therefore does not need the
// reference to live on.
void AdressableAssetLoader::Instantiate(const AssetReference& reference, engine::Ref<engine::Object> parent,
                                        bool /*instantiateInWorldSpace*/, HandleCallback callback) {
    if (reference.address.empty() || !engine::Templates::Has(reference.address)) {
        engine::Log::Info("Instantiate not valid key");
        if (callback) callback(false, {});
        return;
    }
    // The content system answers in a later frame, never inside the request.
    const bool hadParent = static_cast<bool>(parent);
    const std::uint64_t id = NextId();
    CallNextFrame(this, [address = reference.address, parent, hadParent, id, callback = std::move(callback)] {
        AsyncOperationHandle handle;
        // A parent that went meanwhile leaves the instance nowhere to show.
        if (!hadParent || parent) {
            try {
                // The handle is filled when an instance came back and stays empty otherwise, so
                // its validity serves as the success flag for the callback.
                if (auto instance = engine::Templates::Instantiate(address, parent))
                    handle = {id, AsyncOperationStatus::Succeeded, instance, nullptr, 1};
            } catch (const std::exception& error) {
                engine::Log::Error("Instantiate failed for " + address + ": " + error.what());
            }
        }
        if (callback) callback(handle.IsValid(), handle);
    });
}

// Common path for textures and sprites. The callback is told of a failure too, with false and an
// empty handle in place of the failed one.
void AdressableAssetLoader::LoadReference(AssetReference& reference, const char* invalidMessage,
                                          HandleCallback callback) {
    if (!reference.RuntimeKeyIsValid()) {
        engine::Log::Info(invalidMessage);
        if (callback) callback(false, {});
        return;
    }
    reference.LoadAssetAsync([callback = std::move(callback)](const AsyncOperationHandle& handle) {
        const bool success = handle.Status == AsyncOperationStatus::Succeeded;
        if (callback) callback(success, success ? handle : AsyncOperationHandle{});
    });
}

void AdressableAssetLoader::LoadTexture(AssetReference& reference, HandleCallback callback) {
    LoadReference(reference, "Loading texture Key not valid key", std::move(callback));
}

void AdressableAssetLoader::LoadSprite(AssetReference& reference, HandleCallback callback) {
    LoadReference(reference, "Loading texture Key not valid key", std::move(callback));
}

// Destroys the instance the handle holds, if it has one, and empties the handle, so a second
// release through the same variable returns at the first test.
void AdressableAssetLoader::ReleaseHandle(AsyncOperationHandle& handle) {
    if (!handle.IsValid()) return;
    if (handle.Result) engine::Object::Destroy(handle.Result);
    handle = {};
}

void AdressableAssetLoader::Release(engine::Ref<engine::Object> instance) {
    if (instance) engine::Object::Destroy(instance);
}

// The asset serves as a check that there is something to release; the name decides which preload
// is forgotten.
void AdressableAssetLoader::Release(const std::string& name, const LoadedAsset& asset) {
    if (!asset || !accetLocation.ContainsKey(name)) return;
    // Assets are shared: letting go of the preload's hold frees the bytes once the caller drops its own.
    ForgetPreloaded(name);
}

void AdressableAssetLoader::ReleaseInstance(const std::string& name, engine::Ref<engine::Object> instance) {
    // An instance whose name has no known location is left as it is.
    if (instance && accetLocation.ContainsKey(name)) engine::Object::Destroy(instance);
}

// Returns an empty handle for a name that has no location or whose entry is not a scene. A single
// load is marked done as soon as LoadSingle returns, an additive one when its callback runs.
SceneLoadHandle AdressableAssetLoader::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    auto [found, location] = GetAssetLocation(sceneName);
    if (!found || location.kind != EntryKind::Scene) {
        engine::Log::Info("AdressableAssetLoader,LoadScene : Resource Location Not Exist For this Scnename");
        return {};
    }
    // The done flag is a shared pointer so that the returned handle, the stored one and the load
    // callback see the same value; a plain bool would be copied and stay false in the copies.
    SceneLoadHandle handle{NextId(), sceneName, std::make_shared<bool>(false)};
    auto done = handle.done;
    if (mode == LoadSceneMode::Single) {
        engine::SceneManager::LoadSingle(sceneName);
        *done = true;
    } else {
        engine::SceneManager::LoadAdditive(sceneName, [done](engine::Scene&) { *done = true; });
    }
    sceneDictionAry.TryAdd(sceneName, handle);
    return handle;
}

SceneLoadHandle AdressableAssetLoader::ReleaseScene(const std::string& sceneName) {
    // Removed before the unload begins, so a second release of the same scene finds nothing and
    // gets an empty handle.
    auto stored = sceneDictionAry.TryRemove(sceneName);
    if (!stored) {
        engine::Log::Info("AdressableAssetLoader,ReleaseScene : Unbale unload scene");
        return {};
    }
    // The unload gets its own id and flag, so its progress is not confused with the finished load
    // of the same scene.
    SceneLoadHandle unload{NextId(), sceneName, std::make_shared<bool>(false)};
    auto done = unload.done;
    engine::SceneManager::Unload(sceneName, [done] { *done = true; });
    return unload;
}

}  // namespace Quillon::Addressable
