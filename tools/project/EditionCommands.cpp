// `lumo-tools edition-symbols`, `edition-download`, `edition-validate` and `edition-replace`: the edition
// switcher. The edition and its archive's link come from the settings (project.CurrentProject,
// project.cloudDriveLink); the archiver from project.archiverProgram and project.archiverArguments.

#include <cstdio>

#include "ToolCommand.h"
#include "devtools/ProjectAssetSwitcher.h"
#include "engine/content/Settings.h"
#include "project/ProjectOptions.h"

namespace tools::project {

namespace {

using Quillon::ProjectAssetSwitcher;

// Runs one switcher action on the loaded settings; a settings fault is one line and exit status 1.
template <class Action>
int RunSwitcher(const std::string& command, const ProjectOptions& options, Action action) {
    // Declared outside the try block so that the switcher can use it afterwards; only the loading
    // is guarded. A SettingsError thrown by the action itself would not be caught here.
    Quillon::ProjectSettingAssets assets;
    try {
        assets = options.Load();
    } catch (const engine::SettingsError& error) {
        std::fprintf(stderr, "%s: %s\n", command.c_str(), error.what());
        return 1;
    }
    ProjectAssetSwitcher switcher(assets, options.WorkingFolder());
    switcher.log.verbose = options.verbose;
    // The switcher's actions report success as true, which becomes exit status 0; false becomes 1.
    return action(switcher) ? 0 : 1;
}

// Builds the command for any switcher action that takes no arguments and returns a bool. The name
// and the member pointer are captured by value, since both lambdas run after this function has
// returned. A new action of that shape needs only another registration below.
ToolCommand SwitcherCommand(std::string name, std::string description, bool (ProjectAssetSwitcher::*action)()) {
    return {name, description, [name, action](CLI::App& app) {
                auto options = std::make_shared<ProjectOptions>();
                // Without --branch: these commands take the build kind from the settings alone.
                options->Declare(app, false);
                return std::function<int()>([name, options, action] {
                    return RunSwitcher(name, *options,
                                       [action](ProjectAssetSwitcher& switcher) { return (switcher.*action)(); });
                });
            }};
}

// Not made by SwitcherCommand: the symbols come from a static function of the settings, so no
// switcher or working folder is needed. It does accept --branch, as the symbols depend on the
// build kind. Symbols go to standard output and faults to standard error, so a script can capture
// the list by itself.
const RegisterTool kSymbols{{
    "edition-symbols",
    "Prints the define symbols of the selected edition and build kind, one a line",
    [](CLI::App& app) {
        auto options = std::make_shared<ProjectOptions>();
        options->Declare(app, true);
        return std::function<int()>([options] {
            try {
                auto assets = options->Load();
                for (const auto& symbol : ProjectAssetSwitcher::GetDefineSymoblList(assets))
                    std::printf("%s\n", symbol.c_str());
                return 0;
            } catch (const engine::SettingsError& error) {
                std::fprintf(stderr, "edition-symbols: %s\n", error.what());
                return 1;
            }
        });
    },
}};

const RegisterTool kDownload{
    SwitcherCommand("edition-download",
                    "Fetches the selected edition's archive, showing its progress, and unpacks it beside the project",
                    &ProjectAssetSwitcher::DownloadAndExtract)};

const RegisterTool kValidate{SwitcherCommand(
    "edition-validate", "Checks the unpacked files and the project's files for file names that occur twice",
    &ProjectAssetSwitcher::ValidateAssets)};

// The switcher's method does its own checking, so this command does not rely on edition-validate
// having been run before it.
const RegisterTool kReplace{SwitcherCommand(
    "edition-replace", "Checks both trees, then lays every unpacked file over the project file of the same name",
    &ProjectAssetSwitcher::ValidateAndReplaceAssets)};

}  // namespace

}  // namespace tools::project
