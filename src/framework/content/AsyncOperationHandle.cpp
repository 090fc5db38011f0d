/*
 * Decides whether an asset fits the kind asked for by its entry kind and, for files, by the
 * extension alone, without looking at the contents.
 */
#include "framework/content/AsyncOperationHandle.h"

namespace Quillon::Addressable {

namespace {

// The comparison is exact and includes the dot: "icon.png" yields ".png" and matches, while
// "icon.PNG" does not.
bool FileWithExtension(const engine::content::Asset& asset, std::initializer_list<const char*> extensions) {
    if (asset.entry.kind != engine::content::EntryKind::File) return false;
    const auto extension = asset.entry.file.extension().string();
    for (const char* accepted : extensions)
        if (extension == accepted) return true;
    return false;
}

}  // namespace

bool Sprite::Accepts(const engine::content::Asset& asset) {
    return FileWithExtension(asset, {".svg", ".png"});
}

bool Texture2D::Accepts(const engine::content::Asset& asset) {
    return FileWithExtension(asset, {".svg", ".png"});
}

bool TextAsset::Accepts(const engine::content::Asset& asset) {
    return FileWithExtension(asset, {".json", ".txt"});
}

bool GameObject::Accepts(const engine::content::Asset& asset) {
    return asset.entry.kind == engine::content::EntryKind::Template;
}

}  // namespace Quillon::Addressable
