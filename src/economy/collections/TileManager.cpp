/*
 * Shows one tile cell as locked or unlocked by comparing its level with the highest unlocked
 * level.
 */
#include "economy/collections/TileManager.h"

#include "framework/state/GlobalVariables.h"

namespace Quillon {

void TileManager::unlockIndex(std::int32_t level) {
    unlockedIndex = level;
    isUnlocked = level < GlobalVariables::HighestUnlockedLevel;
    if (tileLock) tileLock->SetActive(!isUnlocked);
    // Unlike a theme, a locked tile stays visible, drawn in grey under its lock.
    if (tileImage) tileImage->greyscale = !isUnlocked;
}

void TileManager::SetTileImage(const std::string& sprite) {
    if (!tileImage) return;
    tileImage->picture = sprite;
    // An image without a picture would draw a plain square.
    tileImage->color = sprite.empty() ? engine::Color::Clear() : engine::Color::White();
}
void TileManager::SetTileId(const std::string& id) {
    tileId = id;
}

void TileManager::UpdateVisibility() {
    // Once unlocked, the cell skips the test, so this call can open it but not lock it.
    if (isUnlocked) return;
    isUnlocked = unlockedIndex < GlobalVariables::HighestUnlockedLevel;
    if (tileLock) tileLock->SetActive(!isUnlocked);
}

}  // namespace Quillon
