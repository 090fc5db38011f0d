#pragma once

// The content system's record of one load or instantiation as the game's callbacks see it: its status,
// the instance or asset it made and how far it has come. The empty handle is not valid. A handle is a
// value: the loader fills in the one it answers with once the work has ended.

#include "engine/content/ContentSystem.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>

namespace Quillon::Addressable {

enum class AsyncOperationStatus : std::uint8_t { None, Succeeded, Failed };

using LoadedAsset = std::shared_ptr<const engine::content::Asset>;

struct AsyncOperationHandle {
    std::uint64_t id = 0;
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    engine::Ref<engine::Object> Result;  // an instantiation's instance
    LoadedAsset Asset;                   // a load's asset
    float PercentComplete = 0;

    bool IsValid() const { return id != 0; }
    bool IsDone() const { return Status != AsyncOperationStatus::None; }
};

// The kinds of asset a typed load may ask for; each accepts the assets of its kind.
struct Sprite {
    static bool Accepts(const engine::content::Asset& asset);
};
struct Texture2D {
    static bool Accepts(const engine::content::Asset& asset);
};
struct TextAsset {
    static bool Accepts(const engine::content::Asset& asset);
};
struct GameObject {
    static bool Accepts(const engine::content::Asset& asset);
};
struct AnyAsset {
    static bool Accepts(const engine::content::Asset&) { return true; }
};

}  // namespace Quillon::Addressable
