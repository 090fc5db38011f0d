/*
 * Drives one theme cell, from its lock state to its selection. The page fills the cell through the
 * setters and unlockIndex; a tap then raises OnThemeChanged, and each enabled cell compares the id
 * with its own to set or clear its mark.
 */
#include "economy/collections/ThemeManager.h"

#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void ThemeManager::unlockIndex(std::int32_t level) {
    unlockedIndex = level;
    // The test is strict: a theme of level 5 stays locked while the highest unlocked level is 5
    // and opens at 6.
    isUnlocked = level < GlobalVariables::HighestUnlockedLevel;
    ShowState();
}

void ThemeManager::ShowState() {
    if (themeLock) themeLock->SetActive(!isUnlocked);
    if (themeImage) themeImage->GetObject().SetActive(isUnlocked);
    if (forgroundIMage) forgroundIMage->GetObject().SetActive(isUnlocked);
}

void ThemeManager::SetThemeImage(const std::string& sprite) {
    if (themeImage) themeImage->picture = sprite;
}
void ThemeManager::SetThemeForground(const std::string& sprite) {
    if (!forgroundIMage) return;
    forgroundIMage->picture = sprite;
    // With no picture the layer is made transparent, so nothing is drawn over the theme image.
    forgroundIMage->color = sprite.empty() ? engine::Color::Clear() : engine::Color::White();
}
void ThemeManager::SetThemeName(const std::string& name) {
    if (themeText) themeText->SetText(name);
}
void ThemeManager::SetThemeId(const std::string& id) {
    themeId = id;
    // Every row has cells at the same places; the theme's own id tells a cell apart.
    if (!id.empty()) GetObject().SetName(id);
}

void ThemeManager::UpdateVisibility() {
    // Works one way: an unlocked cell is never locked again here, while unlockIndex can do so.
    if (isUnlocked) return;
    isUnlocked = unlockedIndex < GlobalVariables::HighestUnlockedLevel;
    if (themeLock) themeLock->SetActive(!isUnlocked);
}

void ThemeManager::UpdateTheme(const std::string& id) {
    isSelected = id == themeId;
    if (selectedIcon) selectedIcon->SetActive(isSelected);
}

void ThemeManager::OnClick() {
    if (!isUnlocked || isSelected) return;
    QuillonUtils::Log("Theme Selection : " + themeId);
    const std::string id = themeId;  // the handlers may outlive nothing, but keep our own copy
    // Handlers run before the selection is stored, so they still find the previous id in
    // GlobalVariables. This cell is among the listeners, which sets isSelected and makes a second
    // tap do nothing.
    OnThemeChanged.Invoke(id);
    GlobalVariables::selectedThemeId = id;
    PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefWrapper::PlayerPrefKeys::selected_theme_bg, id);
}

void ThemeManager::OnEnable() {
    // No cell is marked before the first tap of a visit.
    isSelected = false;
    if (selectedIcon) selectedIcon->SetActive(false);
    changed_ = OnThemeChanged.Add([this](std::string id) { UpdateTheme(id); }, this);
}

void ThemeManager::OnDisable() {
    // A disabled cell misses later choices; OnEnable clears its mark, so no outdated one shows.
    OnThemeChanged.Remove(changed_);
}

}  // namespace Quillon
