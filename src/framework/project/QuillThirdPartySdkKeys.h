#pragma once

// The service settings of one edition: analytics tokens per branch, attribution, the mobile backend's
// configuration files, deep links, session recording, the social app, ad units and consent links. Every
// value is a setting ("sdkKeys" in settings.json). The build tooling copies them into the services'
// own settings as the operations below describe.

#include "framework/project/ProjectEnums.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace Quillon {

struct QuillProductAnalyticsSetting {
    std::string name;
    std::string RunTimeToken;
    std::string DebugToken;
};

// The ad unit ids of one platform.
struct AdUnitKeys {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string mrecAdUnitId;
};

// The services' own settings objects, as far as the copies below fill them.
struct ProductAnalyticsServiceSettings {
    std::string runtimeToken;
    std::string debugToken;
};
struct AttributionServiceSettings {
    std::string appToken;
    bool debug = false;
};
struct SocialServiceSettings {
    std::vector<std::string> appIds;
    std::vector<std::string> clientTokens;
};

struct DeepLinkSetup {
    std::string key;
    std::string address;
    std::string appLink;
    std::string appLinkAlternate;
};

struct QuillThirdPartySdkKeys {
    ProductAnalyticsServiceSettings productAnalyticsSettings;
    std::vector<QuillProductAnalyticsSetting> productAnalyticsTokens;  // one per ProjectBranch
    AttributionServiceSettings attributionSettings;
    std::string backendConfigDefault;
    std::string backendConfigDevelopment;
    std::string backendConfigUpload;
    DeepLinkSetup deepLinkLive;
    DeepLinkSetup deepLinkTest;
    std::string bundleID;
    std::string sessionRecordingKey;
    std::string socialAppId;
    std::string socialClientToken;
    SocialServiceSettings socialSettings;
    AdUnitKeys adUnitKeys_Android;
    AdUnitKeys adUnitKeys_IOS;
    std::string adReviewKey;
    std::string consentFlowPrivacyPolicyUrl;
    std::string consentFlowTermsOfServiceUrl;
    std::string adNetworkAppIdAndroid;
    std::string adNetworkAppIdIOS;

    // The entry at the branch's index, or the first when the list is shorter; an empty record without any.
    QuillProductAnalyticsSetting AnalyticsSettingFor(ProjectBranch branch) const;
    void CopyAnalyticsTokens(ProjectBranch branch);
    void CopySocialSettings();
    // The development file for UPLOAD_BUILD and the upload file for DEVELOPMENT_BUILD, as the tooling has it.
    const std::string& BackendConfigFor(ProjectBranch branch) const;
    void SetAttributionDebug(ProjectBranch branch);

    static QuillThirdPartySdkKeys FromSettings(const engine::Settings& settings);
};

struct GameCloneConfig {
    QuillThirdPartySdkKeys sdkKeys;
    std::string cloudDriveLink;
    std::string backendConfigAndroid;
    std::string backendConfigIOS;
};

using SdkKeysHolder = std::map<Project, GameCloneConfig>;

struct QuillThirdPartySdkKeysHolder {
    std::string destinationFolder;
    SdkKeysHolder sdkKeysHolder;
};

}  // namespace Quillon
