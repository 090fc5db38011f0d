#pragma once

// Applies the project settings the running game needs, once per process: the bundle version code, the
// encryption manager of the secure preferences, the log switched off (kept on in the development
// build), the screen kept awake and the frame rate capped at the display's rate or 60.

#include "framework/project/ProjectAssetManager.h"

#include <cstdint>

namespace Quillon {

class ProjectSetting {
public:
    ProjectSetting() = delete;

    static inline std::int32_t BundleVersionCode = 0;
    // The development build keeps the log on; the launch sets this from --dev.
    static inline bool keepLogOn = false;
    // The display's refresh rate in hertz, as the back end reports it.
    static inline int displayRefreshRate = 60;

    static void InitializeProjectSetting(const ProjectAssetManager& projectAssetManager);
    static bool IsProjectSettingInitialized() { return isInitialized; }
    // Switches the engine's log off (on again only in the development build); the argument is not used.
    static void EnableCoreProjectSetting(bool status);
    static void ResetForTests() { isInitialized = false; }

private:
    static inline bool isInitialized = false;
};

}  // namespace Quillon
