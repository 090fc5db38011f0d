/*
 * Picks one branch's service values out of an edition's settings and copies keys into the settings
 * objects held in the same record. The lookups change nothing; the copies overwrite their targets,
 * so a later call with another branch replaces the analytics tokens.
 */
#include "framework/project/QuillThirdPartySdkKeys.h"

namespace Quillon {

QuillProductAnalyticsSetting QuillThirdPartySdkKeys::AnalyticsSettingFor(ProjectBranch branch) const {
    // With a single entry, UPLOAD_BUILD gives index 1, which is not below 1, so the first entry
    // serves both branches.
    const auto index = static_cast<std::size_t>(branch);
    if (index < productAnalyticsTokens.size()) return productAnalyticsTokens[index];
    return productAnalyticsTokens.empty() ? QuillProductAnalyticsSetting{} : productAnalyticsTokens.front();
}

void QuillThirdPartySdkKeys::CopyAnalyticsTokens(ProjectBranch branch) {
    auto setting = AnalyticsSettingFor(branch);
    productAnalyticsSettings.runtimeToken = setting.RunTimeToken;
    productAnalyticsSettings.debugToken = setting.DebugToken;
}

void QuillThirdPartySdkKeys::CopySocialSettings() {
    // The social service keeps lists; the first entry of each is ours.
    if (socialSettings.appIds.empty()) socialSettings.appIds.emplace_back();
    // Calling front() on an empty list is undefined, so each list gets an empty entry first;
    // entries after the first are kept.
    if (socialSettings.clientTokens.empty()) socialSettings.clientTokens.emplace_back();
    socialSettings.appIds.front() = socialAppId;
    socialSettings.clientTokens.front() = socialClientToken;
}

const std::string& QuillThirdPartySdkKeys::BackendConfigFor(ProjectBranch branch) const {
    return branch == ProjectBranch::UPLOAD_BUILD ? backendConfigDevelopment : backendConfigUpload;
}

void QuillThirdPartySdkKeys::SetAttributionDebug(ProjectBranch branch) {
    if (branch != ProjectBranch::UPLOAD_BUILD) attributionSettings.debug = true;
}

}  // namespace Quillon
