#pragma once

// The project's settings as the start-up hands them around: the build-wide settings and the security of
// the secure preferences, both read from the game's settings.

#include "framework/project/AssetSecurity.h"
#include "framework/project/ProjectSettingAssets.h"

namespace engine {
class Settings;
}

namespace Quillon {

struct ProjectAssetManager {
    ProjectSettingAssets projectSettingAssets;
    AssetSecurity assetSecurity;

    // Throws engine::SettingsError naming the field.
    static ProjectAssetManager FromSettings(const engine::Settings& settings);
};

}  // namespace Quillon
