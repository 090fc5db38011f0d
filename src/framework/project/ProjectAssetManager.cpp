/*
 * Turns the loaded settings into the typed records that describe the project, its service keys,
 * its servers and its encryption values, and then applies them at start-up.
 * ProjectAssetManager::FromSettings is the entry point and calls the other FromSettings functions,
 * which share the small readers at the top. Optional fields fall back to empty or default values,
 * whereas unknown row names and numbers out of range throw SettingsError. The finished manager is
 * then passed to InitializeProjectSetting, which hands it to the utilities and sets up the device.
 */
#include "framework/project/ProjectAssetManager.h"

#include <fmt/format.h>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Numbers.h"
#include "framework/project/ProjectSetting.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// Maps a setting's text to an enum value by exact, case-sensitive comparison. The first row
// doubles as the default for a missing field, so the order of rows matters and the list must not
// be empty.
template <class E>
E EnumSetting(const engine::Settings& settings, const std::string& path,
              std::initializer_list<std::pair<const char*, E>> rows) {
    const std::string text = settings.String(path, rows.begin()->first);
    for (const auto& [name, value] : rows)
        if (text == name) return value;
    // A misspelt name stops loading here and does not slip through as the default.
    throw engine::SettingsError(fmt::format("settings: field {} has no row {}", path, text));
}

// Checks the range before narrowing, so 3000000000 throws and does not wrap to a negative number.
std::int32_t IntSetting(const engine::Settings& settings, const std::string& path, std::int32_t fallback) {
    auto value = settings.Int(path, fallback);
    if (value < INT32_MIN || value > INT32_MAX)
        throw engine::SettingsError(fmt::format("settings: field {} is out of range", path));
    return static_cast<std::int32_t>(value);
}

// The values fill AdUnitKeys by position. They are all texts, so two swapped lines would still
// compile and put an id in the wrong member.
AdUnitKeys AdKeys(const engine::Settings& settings, const std::string& path) {
    return {settings.String(path + ".appKey", ""), settings.String(path + ".bannerAdUnitId", ""),
            settings.String(path + ".interstitialAdUnitId", ""), settings.String(path + ".rewardedAdUnitId", ""),
            settings.String(path + ".mrecAdUnitId", "")};
}

DeepLinkSetup DeepLink(const engine::Settings& settings, const std::string& path) {
    return {settings.String(path + ".key", ""), settings.String(path + ".address", ""),
            settings.String(path + ".appLink", ""), settings.String(path + ".appLinkAlternate", "")};
}

// Reads the entries path.0, path.1 and so on, and stops at the first number that is missing. With
// entries 0, 1 and 3 the result holds two servers and 3 is not read. No entry 0 gives an empty
// list.
std::vector<Server> Servers(const engine::Settings& settings, const std::string& path) {
    std::vector<Server> servers;
    for (int index = 0;; ++index) {
        const std::string item = fmt::format("{}.{}", path, index);
        if (!settings.Has(item)) break;
        Server server;
        server.name = settings.String(item + ".name", "");
        server.accesServerBy = EnumSetting<AccesServerBy>(
            settings, item + ".accesServerBy",
            {{"IP_PORT", AccesServerBy::IP_PORT}, {"DOMAIN_NAME", AccesServerBy::DOMAIN_NAME}});
        server.Ip = settings.String(item + ".Ip", "");
        // Kept in the wider type until checked: cast straight to 16 bits, 70000 would become 4464.
        // A missing port reads as 0, which passes.
        auto port = settings.Int(item + ".port", 0);
        if (port < 0 || port > 65535)
            throw engine::SettingsError(fmt::format("settings: field {}.port is out of range", item));
        server.port = static_cast<std::uint16_t>(port);
        server.domainName = settings.String(item + ".domainName", "");
        server.secretToken = settings.String(item + ".secretToken", "");
        servers.push_back(std::move(server));
    }
    return servers;
}

}  // namespace

AssetSecurity AssetSecurity::FromSettings(const engine::Settings& settings) {
    AssetSecurity security;
    // IV and KEY are read without a fallback, unlike the sizes below, so a missing one ends
    // loading with an error.
    security.IV = settings.String("security.IV");
    security.KEY = settings.String("security.KEY");
    security.IV_SIZE = IntSetting(settings, "security.IV_SIZE", 128);
    security.KEY_SIZE = IntSetting(settings, "security.KEY_SIZE", 128);
    return security;
}

QuillThirdPartySdkKeys QuillThirdPartySdkKeys::FromSettings(const engine::Settings& settings) {
    QuillThirdPartySdkKeys keys;
    // Same numbering rule as in Servers: the list ends at the first gap.
    for (int index = 0;; ++index) {
        const std::string item = fmt::format("sdkKeys.productAnalyticsTokens.{}", index);
        if (!settings.Has(item)) break;
        keys.productAnalyticsTokens.push_back({settings.String(item + ".name", ""),
                                               settings.String(item + ".RunTimeToken", ""),
                                               settings.String(item + ".DebugToken", "")});
    }
    keys.attributionSettings.appToken = settings.String("sdkKeys.attributionAppToken", "");
    keys.backendConfigDefault = settings.String("sdkKeys.backendConfigDefault", "");
    keys.backendConfigDevelopment = settings.String("sdkKeys.backendConfigDevelopment", "");
    keys.backendConfigUpload = settings.String("sdkKeys.backendConfigUpload", "");
    keys.deepLinkLive = DeepLink(settings, "sdkKeys.deepLinkLive");
    keys.deepLinkTest = DeepLink(settings, "sdkKeys.deepLinkTest");
    keys.bundleID = settings.String("sdkKeys.bundleID", "");
    keys.sessionRecordingKey = settings.String("sdkKeys.sessionRecordingKey", "");
    keys.socialAppId = settings.String("sdkKeys.socialAppId", "");
    keys.socialClientToken = settings.String("sdkKeys.socialClientToken", "");
    // Both platforms' ad keys are loaded whatever the program runs on; the choice between them is
    // left to the reader of the record.
    keys.adUnitKeys_Android = AdKeys(settings, "sdkKeys.adUnitKeys_Android");
    keys.adUnitKeys_IOS = AdKeys(settings, "sdkKeys.adUnitKeys_IOS");
    keys.adReviewKey = settings.String("sdkKeys.adReviewKey", "");
    keys.consentFlowPrivacyPolicyUrl = settings.String("sdkKeys.consentFlowPrivacyPolicyUrl", "");
    keys.consentFlowTermsOfServiceUrl = settings.String("sdkKeys.consentFlowTermsOfServiceUrl", "");
    keys.adNetworkAppIdAndroid = settings.String("sdkKeys.adNetworkAppIdAndroid", "");
    keys.adNetworkAppIdIOS = settings.String("sdkKeys.adNetworkAppIdIOS", "");
    return keys;
}

ServerInformations ServerInformations::FromSettings(const engine::Settings& settings) {
    // Filled by position from three lists of one type, so their order has to follow the members of
    // ServerInformations.
    return {Servers(settings, "servers.GatewayServer"), Servers(settings, "servers.AnalyticsServer"),
            Servers(settings, "servers.InfoServer")};
}

ProjectSettingAssets ProjectSettingAssets::FromSettings(const engine::Settings& settings) {
    ProjectSettingAssets assets;
    // The member's own initial value serves as the fallback, so a missing field leaves it
    // unchanged.
    assets.BundleVersionCode = settings.String("project.BundleVersionCode", assets.BundleVersionCode);
    assets.Version = settings.String("project.Version", assets.Version);
    assets.CurrentProjectBranch = EnumSetting<ProjectBranch>(
        settings, "project.CurrentProjectBranch",
        {{"DEVELOPMENT_BUILD", ProjectBranch::DEVELOPMENT_BUILD}, {"UPLOAD_BUILD", ProjectBranch::UPLOAD_BUILD}});
    // Has to be read before the edition is stored below, because it is the key of that entry.
    assets.CurrentProject = EnumSetting<Project>(
        settings, "project.CurrentProject",
        {{"Lumo_Puzzle", Project::Lumo_Puzzle}, {"TESKAR", Project::TESKAR}, {"Vossel_Match", Project::Vossel_Match}});
    assets.isDebugBuild = settings.Bool("project.isDebugBuild", false);
    assets.ENABLE_LOG_VIEWER = settings.Bool("project.ENABLE_LOG_VIEWER", false);
    assets.ENABLE_DEBUG_DEFINE = settings.Bool("project.ENABLE_DEBUG_DEFINE", false);
    assets.ENABLE_LOG_WRITE = settings.Bool("project.ENABLE_LOG_WRITE", false);
    assets.ENABLE_GAMEPLAY_TESTING = settings.Bool("project.ENABLE_GAMEPLAY_TESTING", false);
    assets.archiverProgram = settings.String("project.archiverProgram", "");
    assets.archiverArguments = settings.Strings("project.archiverArguments");
    assets.assetArchiveFolder = settings.String("project.assetArchiveFolder", "");
    assets.sdkKeys.destinationFolder = settings.String("project.sdkKeysDestinationFolder", "");
    GameCloneConfig edition;
    edition.sdkKeys = QuillThirdPartySdkKeys::FromSettings(settings);
    edition.cloudDriveLink = settings.String("project.cloudDriveLink", "");
    // Both platforms start from the same default configuration. The copies must follow the sdkKeys
    // assignment, or they would be taken from an empty record.
    edition.backendConfigAndroid = edition.sdkKeys.backendConfigDefault;
    edition.backendConfigIOS = edition.sdkKeys.backendConfigDefault;
    // One entry is made, for the current project; the other projects get none, so a lookup has to
    // allow for that. The edition is moved from and must not be used afterwards.
    assets.sdkKeys.sdkKeysHolder[assets.CurrentProject] = std::move(edition);
    assets.servers = ServerInformations::FromSettings(settings);
    return assets;
}

// The code is kept as text and parsed on each call. Text that does not parse as an int gives 0, so
// 0 can also mean an unreadable value.
int ProjectSettingAssets::GetBundleVersionCode() const {
    return engine::Numbers::ParseInt(BundleVersionCode).value_or(0);
}

// Braced values are evaluated from left to right, so a bad project field is reported before a bad
// security field. If either throws, no manager is produced.
ProjectAssetManager ProjectAssetManager::FromSettings(const engine::Settings& settings) {
    return {ProjectSettingAssets::FromSettings(settings), AssetSecurity::FromSettings(settings)};
}

void ProjectSetting::InitializeProjectSetting(const ProjectAssetManager& projectAssetManager) {
    BundleVersionCode = projectAssetManager.projectSettingAssets.GetBundleVersionCode();
    // The utilities get the manager before the first QuillonUtils::Log call of this function.
    QuillonUtils::InitUtilityManager(projectAssetManager);
    QuillonUtils::Log(fmt::format("BundleVersionCode{}", BundleVersionCode));
    EnableCoreProjectSetting(false);
    auto& device = engine::device::Device::Current();
    device.sleepTimeout = -1;  // never dims or sleeps while the game runs
    QuillonUtils::Log(fmt::format("Device refresh rate: {}", displayRefreshRate));
    // Caps the frame rate at 60 and follows slower displays: 120 gives 60, 48 gives 48.
    // displayRefreshRate is used as it stands and not set in this function, so it must hold its
    // value beforehand.
    device.targetFrameRate = std::min(60, displayRefreshRate);
    // Set last, so an exception in an earlier step does not leave the flag newly raised.
    isInitialized = true;
}

// The argument has no effect: keepLogOn alone decides, so the false passed at start-up does not by
// itself switch logging off.
void ProjectSetting::EnableCoreProjectSetting(bool /*status*/) {
    engine::Log::SetEnabled(keepLogOn);
}

}  // namespace Quillon
