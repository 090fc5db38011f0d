/*
 * Turns the shared command-line options into project settings. Declare binds the fields to the
 * parser, so Load and WorkingFolder give the user's choices only after parsing; before that they
 * see the defaults.
 */
#include "project/ProjectOptions.h"

#include <fmt/format.h>

#include "engine/content/Settings.h"

namespace tools::project {

void ProjectOptions::Declare(CLI::App& app, bool withBranch) {
    app.add_option("--project", project, "the project's working folder")->check(CLI::ExistingDirectory);
    app.add_option("--content", content, "the content folder whose settings.json is read (default PROJECT/content)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--settings", settings, "a JSON file laid over the settings (repeatable)")->check(CLI::ExistingFile);
    if (withBranch) {
        app.add_option("--branch", branch, "the build kind, in place of project.CurrentProjectBranch")
            ->check(CLI::IsMember({"DEVELOPMENT_BUILD", "UPLOAD_BUILD"}));
    }
    app.add_flag("--verbose", verbose, "write every step, folder and file");
}

std::filesystem::path ProjectOptions::WorkingFolder() const {
    return std::filesystem::absolute(project);
}

Quillon::ProjectSettingAssets ProjectOptions::Load() const {
    // A given --content is used as it stands, relative to the current folder and not to --project.
    const auto contentDir = content.empty() ? WorkingFolder() / "content" : std::filesystem::path(content);
    std::vector<std::filesystem::path> overlays(settings.begin(), settings.end());
    auto loaded = engine::Settings::Load(contentDir / "settings.json", overlays);
    // Laid on last, so --branch wins over settings.json and every --settings file. Doubled braces
    // are literal ones in fmt: UPLOAD_BUILD gives {"project": {"CurrentProjectBranch":
    // "UPLOAD_BUILD"}}.
    if (!branch.empty())
        loaded.Overlay(fmt::format(R"({{"project": {{"CurrentProjectBranch": "{}"}}}})", branch), "--branch");
    return Quillon::ProjectSettingAssets::FromSettings(loaded);
}

}  // namespace tools::project
