#pragma once

// The options every project tool shares: the project's working folder and the settings it reads, which
// are the game's own (content/settings.json with --settings files laid over it, under the same rules).

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/project/ProjectSettingAssets.h"

namespace tools::project {

struct ProjectOptions {
    std::string project = ".";
    std::string content;  // empty: PROJECT/content
    std::vector<std::string> settings;
    std::string branch;  // empty: the settings' branch
    bool verbose = false;

    void Declare(CLI::App& app, bool withBranch);
    std::filesystem::path WorkingFolder() const;
    // Throws engine::SettingsError naming the file and field.
    Quillon::ProjectSettingAssets Load() const;
};

}  // namespace tools::project
