#pragma once

// The edition switcher behind `lumo-tools edition-*`: the define symbols of the selected edition and
// build kind, and the fetch, unpacking, check and replacement of the edition's art and data files.
//
// Folders: the archive "EDITION.rar" is fetched into GoogleDriveAssets/ beside the working folder and
// unpacked into GoogleDriveAssets/Extracted/; its files replace those of the same name below the
// destination folder (project.sdkKeysDestinationFolder, relative to the working folder, '/'-separated).
// Every path is worked out again for each action, from the edition selected at that moment. Once an
// unpacking has succeeded, its edition is recorded in GoogleDriveAssets/DownloadedProject.txt, which a
// new fetch deletes first: a failed fetch or unpacking leaves no edition recorded, and nothing is
// replaced from a folder that no successful unpacking filled.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/QuillAssetReplacer.h"
#include "framework/project/ProjectSettingAssets.h"

namespace Quillon {

class ProjectAssetSwitcher {
public:
    // The define symbols the switcher manages, in this order.
    static inline const std::vector<std::string> predefinedSymbolList = {
        "DEVLOPMENT_BUILD",
        "STAGING_BUILD",
        "MASTER_BUILD",
        "UPLOAD_BUILD",
        "ENABLE_LOG_VIEWER",
        "ENABLE_LOG_WRITE",
        "ENABLE_GAMEPLAY_TESTING",
        "ENABLE_GOOGLE_PLAY_SIGN_IN_TESTING",
        "DEBUG_DEFINE",
        "TESKAR",
        "Lumo_Puzzle",
        "Vossel_Match",
    };
    static constexpr const char* downloadFolderName = "GoogleDriveAssets";
    static constexpr const char* extractedFolderName = "Extracted";
    static constexpr const char* downloadedProjectFileName = "DownloadedProject.txt";

    ProjectAssetSwitcher(ProjectSettingAssets& settings, std::filesystem::path workingFolder);

    // The edition's row name, then the build kind's symbol, then, for a development build, the symbols
    // of the flags that are set. An upload build switches the four flags off on the asset.
    static std::vector<std::string> GetDefineSymoblList(ProjectSettingAssets& projectSettingAssets);
    static std::string ProjectName(Project project);
    static std::optional<Project> ProjectFromName(const std::string& name);

    // Each answers whether it succeeded; a failure has been logged.
    bool DownloadAndExtract();
    bool ValidateAssets();
    bool ValidateAndReplaceAssets();

    // The paths of the edition selected now.
    std::string rarFileName() const;
    std::filesystem::path downloadFolderPath() const;
    std::filesystem::path extractedFolderPath() const;
    std::filesystem::path destinationPath() const;
    std::filesystem::path rarFilePath() const;

    ToolLog log = ToolLog::Console();
    // Created on first use, then reused.
    std::unique_ptr<QuillAssetReplacer> assetReplacer;

private:
    QuillAssetReplacer& Replacer();
    void RecordDownloadedProject();
    void ReadDownloadedProject();

    ProjectSettingAssets& settings_;
    std::filesystem::path workingFolder_;
    bool extracted_ = false;
};

}  // namespace Quillon
