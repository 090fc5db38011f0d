#pragma once

// The build-wide settings: the version and bundle version code the running game reads, and what the
// build tooling needs: branch, edition, build flags, the service keys and its paths.

#include "framework/project/ProjectEnums.h"
#include "framework/project/QuillThirdPartySdkKeys.h"
#include "framework/project/ServerInformations.h"

#include <string>

namespace engine {
class Settings;
}

namespace Quillon {

struct ProjectSettingAssets {
    std::string BundleVersionCode = "1";
    std::string Version = "1.0.0";
    ProjectBranch CurrentProjectBranch = ProjectBranch::DEVELOPMENT_BUILD;
    Project CurrentProject = Project::Lumo_Puzzle;
    bool isDebugBuild = false;
    QuillThirdPartySdkKeysHolder sdkKeys;
    ServerInformations servers;
    std::string archiverProgram;
    std::string assetArchiveFolder;

    std::string GetVersion() const { return Version; }
    // The code as a decimal integer; 0 for a text that is not one.
    int GetBundleVersionCode() const;

    static ProjectSettingAssets FromSettings(const engine::Settings& settings);
};

}  // namespace Quillon
