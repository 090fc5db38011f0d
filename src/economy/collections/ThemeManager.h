#pragma once

// One theme cell of the collection page: the theme's picture once it is unlocked, a lock while not, and
// a mark on the theme the player picks. A tap on an unlocked cell selects its theme for the boards.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Signal.h"
#include "framework/widgets/RoundedRect.h"

#include <cstdint>
#include <string>

namespace Quillon {

class ThemeManager : public engine::Component {
public:
    // Raised with the chosen theme id; every active theme cell follows it.
    static inline engine::ui::Signal<std::string> OnThemeChanged;

    std::string themeId;
    engine::Ref<::RoundedRect> themeImage;
    engine::Ref<::RoundedRect> forgroundIMage;
    engine::Ref<engine::ui::Label> themeText;
    engine::Ref<engine::Object> themeLock;
    engine::Ref<engine::Object> selectedIcon;
    bool isUnlocked = false;
    std::int32_t unlockedIndex = 0;
    bool isSelected = false;

    // Stores the unlock level and tests it against the highest unlocked level.
    void unlockIndex(std::int32_t level);
    void SetThemeImage(const std::string& sprite);
    void SetThemeForground(const std::string& sprite);
    void SetThemeName(const std::string& name);
    void SetThemeId(const std::string& id);
    void UpdateVisibility();
    void UpdateTheme(const std::string& id);
    // The cell's tap.
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowState();
    int changed_ = 0;
};

}  // namespace Quillon
