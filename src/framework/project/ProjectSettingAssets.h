#pragma once

// The build-wide settings: the version and bundle version code the running game reads, and what the
// build tooling needs: branch, edition, build flags, the service keys and its paths.

#include "framework/project/ProjectEnums.h"
#include "framework/project/QuillThirdPartySdkKeys.h"
#include "framework/project/ServerInformations.h"

#include <optional>
#include <string>
#include <vector>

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
    // The build flags that add their define symbols to a development build.
    bool ENABLE_LOG_VIEWER = false;
    bool ENABLE_DEBUG_DEFINE = false;
    bool ENABLE_LOG_WRITE = false;
    bool ENABLE_GAMEPLAY_TESTING = false;
    QuillThirdPartySdkKeysHolder sdkKeys;
    ServerInformations servers;
    // The archiver that unpacks an edition's archive: a program found by name and its arguments, in which
    // "{archive}" and "{folder}" stand for the archive and the folder to unpack into. It is started
    // without a shell, so a path is always one argument.
    std::string archiverProgram;
    std::vector<std::string> archiverArguments;
    std::string assetArchiveFolder;
    // The edition whose archive was last unpacked; nothing until an unpacking has succeeded.
    std::optional<Project> DownloadedProject;

    std::string GetVersion() const { return Version; }
    // The code as a decimal integer; 0 for a text that is not one.
    int GetBundleVersionCode() const;

    static ProjectSettingAssets FromSettings(const engine::Settings& settings);
};

}  // namespace Quillon
