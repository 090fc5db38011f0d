#pragma once

// The game's gateway to the content system: templates, pictures, tables and scenes by content address,
// each answering through a callback on the main thread in a later frame. It runs the content start-up
// of the launch (its base), preloads the labelled content for the run, and the window manager creates
// and releases every window through it. A missing location or an invalid key answers within the call.

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "framework/content/AdressableAssetLocationsLoader.h"
#include "framework/content/AssetReference.h"
#include "framework/content/AsyncOperationHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Addressable {

enum class LoadSceneMode { Single, Additive };

// A scene load or unload through the loader; the empty handle is not valid.
struct SceneLoadHandle {
    std::uint64_t id = 0;
    std::string sceneName;
    std::shared_ptr<bool> done;

    bool IsValid() const { return id != 0; }
    bool IsDone() const { return done && *done; }
};

class AdressableAssetLoader : public AdressableAssetLocationsLoader {
public:
    using AssetCallback = std::function<void(LoadedAsset asset)>;
    using HandleCallback = std::function<void(bool success, AsyncOperationHandle handle)>;
    using InstanceCallback = std::function<void(engine::Ref<engine::Object> instance)>;
    using InstantiateCallback = HandleCallback;

    static inline engine::Ref<AdressableAssetLoader> Instance;

    std::function<void()> OnDownloadComplete;
    bool cleaCacheOnGameRestart = false;
    std::vector<std::string> assetlables{"preload"};
    ConcurrentDictionary<std::string, SceneLoadHandle> sceneDictionAry;

    // The content start-up; the launch runs it as a routine with neither callback.
    engine::Routine InitAdressableAsset(DownloadProgress progress = {}, std::function<void()> completion = {});

    void LoadAsset(const std::string& address, AssetCallback callback);
    void LoadAssetOld(const std::string& name, AssetCallback callback);
    // Loads the address as an asset of kind T (Sprite, Texture2D, TextAsset, GameObject, AnyAsset):
    // (true, handle) on success, (false, empty handle) for a failure or an asset of another kind.
    template <class T>
    void LoadAssetAsync(const std::string& address, HandleCallback callback) {
        LoadChecked(address, &T::Accepts, std::move(callback));
    }

    void Instantiate(const std::string& name, engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                     InstanceCallback callback);
    void Instantiate(const AssetReference& reference, engine::Ref<engine::Object> parent, bool instantiateInWorldSpace,
                     HandleCallback callback);
    void LoadTexture(AssetReference& reference, HandleCallback callback);
    void LoadSprite(AssetReference& reference, HandleCallback callback);

    // Releases a valid handle: for an instantiation that destroys the instance. Anything else: nothing.
    template <class T>
    void Release(AsyncOperationHandle& handle) {
        ReleaseHandle(handle);
    }
    void Release(engine::Ref<engine::Object> instance);
    void Release(const std::string& name, const LoadedAsset& asset);
    void ReleaseInstance(const std::string& name, engine::Ref<engine::Object> instance);

    SceneLoadHandle LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode);
    SceneLoadHandle ReleaseScene(const std::string& sceneName);

    bool IsAdressLocationsLoaded() const { return isAdressLocationsLoaded; }
    void SetIsAdressLocationsLoaded() { isAdressLocationsLoaded = true; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadChecked(const std::string& address, bool (*accepts)(const engine::content::Asset&),
                     HandleCallback callback);
    void LoadReference(AssetReference& reference, const char* invalidMessage, HandleCallback callback);
    void ReleaseHandle(AsyncOperationHandle& handle);
    std::uint64_t NextId() { return ++lastHandle_; }

    bool isAdressLocationsLoaded = false;
    std::uint64_t lastHandle_ = 0;
};

}  // namespace Quillon::Addressable
