// `lumo-tools service-settings OUT_FILE [--branch B]`: writes the services' own settings for a build of
// the selected edition, as the build copies them from the service keys: the analytics tokens of the
// branch, the social app id and client token, the backend configuration file of the branch and the
// attribution debug switch. The file holds tokens, so only its owner may read it, and the tool's own
// output names no token.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ToolCommand.h"
#include "devtools/ProjectAssetSwitcher.h"
#include "engine/content/Settings.h"
#include "project/ProjectOptions.h"

namespace tools::project {

namespace {

struct ServiceOptions {
    ProjectOptions project;
    std::string out;
};

nlohmann::ordered_json ServiceSettings(Quillon::QuillThirdPartySdkKeys keys, Quillon::ProjectBranch branch) {
    keys.CopyAnalyticsTokens(branch);
    keys.CopySocialSettings();
    keys.SetAttributionDebug(branch);
    return {
        {"productAnalytics",
         {{"runtimeToken", keys.productAnalyticsSettings.runtimeToken},
          {"debugToken", keys.productAnalyticsSettings.debugToken}}},
        {"attribution", {{"appToken", keys.attributionSettings.appToken}, {"debug", keys.attributionSettings.debug}}},
        {"social", {{"appIds", keys.socialSettings.appIds}, {"clientTokens", keys.socialSettings.clientTokens}}},
        {"backendConfig", keys.BackendConfigFor(branch)},
    };
}

int WriteServiceSettings(const ServiceOptions& options) {
    Quillon::ProjectSettingAssets assets;
    try {
        assets = options.project.Load();
    } catch (const engine::SettingsError& error) {
        std::fprintf(stderr, "service-settings: %s\n", error.what());
        return 1;
    }
    const auto edition = assets.sdkKeys.sdkKeysHolder.find(assets.CurrentProject);
    if (edition == assets.sdkKeys.sdkKeysHolder.end()) {
        std::fprintf(stderr, "service-settings: the settings hold no service keys for %s\n",
                     Quillon::ProjectAssetSwitcher::ProjectName(assets.CurrentProject).c_str());
        return 1;
    }
    const auto branch = assets.CurrentProjectBranch;
    const auto settings = ServiceSettings(edition->second.sdkKeys, branch);
    const auto temporary = options.out + ".tmp";
    {
        // Made unreadable to others before a token is written into it.
        std::ofstream(temporary, std::ios::trunc).close();
        ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
        std::ofstream file(temporary, std::ios::trunc);
        file << settings.dump(2) << "\n";
        if (!file.flush()) {
            std::fprintf(stderr, "service-settings: %s cannot be written\n", temporary.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, options.out, error);
    if (error) {
        std::fprintf(stderr, "service-settings: %s cannot be written: %s\n", options.out.c_str(),
                     error.message().c_str());
        return 1;
    }
    const bool upload = branch == Quillon::ProjectBranch::UPLOAD_BUILD;
    std::printf(
        "service-settings: %s, %s: analytics tokens of %s, backend file %s, attribution debug %s; written "
        "to %s\n",
        Quillon::ProjectAssetSwitcher::ProjectName(assets.CurrentProject).c_str(),
        upload ? "UPLOAD_BUILD" : "DEVELOPMENT_BUILD", edition->second.sdkKeys.AnalyticsSettingFor(branch).name.c_str(),
        edition->second.sdkKeys.BackendConfigFor(branch).c_str(), upload ? "off" : "on", options.out.c_str());
    return 0;
}

const RegisterTool kServiceSettings{{
    "service-settings",
    "Writes the services' settings of the selected edition for a build kind",
    [](CLI::App& app) {
        auto options = std::make_shared<ServiceOptions>();
        app.add_option("OUT_FILE", options->out, "the JSON file to write")->required();
        options->project.Declare(app, true);
        return std::function<int()>([options] { return WriteServiceSettings(*options); });
    },
}};

}  // namespace

}  // namespace tools::project
