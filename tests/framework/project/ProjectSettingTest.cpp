/*
 * Loads the project's settings file and checks how start-up applies it to the device, the log and
 * the encryption manager. Start-up takes effect once per process, so the fixture resets that state
 * and restores the static switches after each test. The last test builds the project from overlaid
 * settings and follows the branch to its keys, and the servers to their addresses. It never
 * initialises the project setting and therefore needs no fixture.
 */
#include "framework/project/ProjectSetting.h"

#include <gtest/gtest.h>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "framework/security/QuillEncryptionManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {
namespace {

// Reads the real settings file rather than a sample, so the expectations below depend on the
// values in it and may need changing along with them.
ProjectAssetManager Shipped() {
    return ProjectAssetManager::FromSettings(
        engine::Settings::Load(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "settings.json"));
}

class ProjectSettingTest : public ::testing::Test {
protected:
    void TearDown() override {
        ProjectSetting::ResetForTests();
        ProjectSetting::displayRefreshRate = 60;
        ProjectSetting::keepLogOn = false;
        // The encryption manager is shared static state; dropping it makes each test prove that
        // start-up builds one.
        QuillonUtils::encryptionManager.reset();
        engine::Log::SetEnabled(false);
    }
};

TEST_F(ProjectSettingTest, StartUpAppliesTheSettingsOnceCappingTheFrameRateAtTheDisplay) {
    // Each pair is a display rate and the expected target, the smaller of that rate and 60: 120 is
    // capped to 60, while 50 stays 50.
    for (auto [rate, expected] : {std::pair{120, 60}, {90, 60}, {60, 60}, {50, 50}}) {
        // Initialisation runs once, so without this reset the later rounds would keep the frame
        // rate set by the first.
        ProjectSetting::ResetForTests();
        ProjectSetting::displayRefreshRate = rate;
        // Switched on beforehand, so finding it off afterwards is the work of the initialisation
        // and not a leftover.
        engine::Log::SetEnabled(true);
        ProjectSetting::InitializeProjectSetting(Shipped());
        EXPECT_EQ(engine::device::Device::Current().targetFrameRate, expected) << rate;
        EXPECT_EQ(engine::device::Device::Current().sleepTimeout, -1);
        EXPECT_TRUE(ProjectSetting::IsProjectSettingInitialized());
        EXPECT_FALSE(engine::Log::IsEnabled());  // the shipped game logs nothing after start-up
    }
    EXPECT_EQ(ProjectSetting::BundleVersionCode, 1);
    ASSERT_TRUE(QuillonUtils::encryptionManager);
    // A round trip shows that the manager was built from a usable key and not just allocated.
    auto secret = QuillonUtils::encryptionManager->EncryptString("42");
    EXPECT_EQ(QuillonUtils::encryptionManager->DecryptString(secret), "42");
}

TEST_F(ProjectSettingTest, TheDevelopmentBuildKeepsItsLogAndABadVersionCodeStillBuildsTheEncryption) {
    auto project = Shipped();
    project.projectSettingAssets.BundleVersionCode = "seven";
    ProjectSetting::keepLogOn = true;
    ProjectSetting::InitializeProjectSetting(project);
    EXPECT_TRUE(engine::Log::IsEnabled());
    // Text that is not a number becomes 0 instead of stopping start-up, and the encryption manager
    // is still created.
    EXPECT_EQ(ProjectSetting::BundleVersionCode, 0);
    EXPECT_TRUE(QuillonUtils::encryptionManager);
}

TEST(ProjectSettingsTest, KeysAndServersComeFromTheSettings) {
    auto settings = engine::Settings::Load(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "settings.json");
    // The overlay changes the entries it names and leaves the rest of the loaded file in place,
    // which is why the analytics and backend keys below can still be found.
    settings.Overlay(R"({"project": {"CurrentProjectBranch": "UPLOAD_BUILD"},
                         "servers": {"InfoServer": [{"name": "info", "Ip": "10.0.0.2", "port": 80,
                                                     "domainName": "https://info.example", "secretToken": "a b&c"},
                                                    {"name": "byName", "accesServerBy": "DOMAIN_NAME",
                                                     "domainName": "https://named.example"}]}})",
                     "overlay.json");
    auto project = ProjectAssetManager::FromSettings(settings);
    EXPECT_EQ(project.projectSettingAssets.CurrentProjectBranch, ProjectBranch::UPLOAD_BUILD);
    // Taken by reference because the calls below change the settings in place: copying the tokens
    // fills productAnalyticsSettings, and the debug call sets the attribution flag.
    auto& keys = project.projectSettingAssets.sdkKeys.sdkKeysHolder.at(Project::Lumo_Puzzle).sdkKeys;
    EXPECT_EQ(keys.AnalyticsSettingFor(ProjectBranch::UPLOAD_BUILD).name, "UPLOAD_BUILD");
    keys.CopyAnalyticsTokens(ProjectBranch::UPLOAD_BUILD);
    EXPECT_EQ(keys.productAnalyticsSettings.runtimeToken, keys.productAnalyticsTokens[1].RunTimeToken);
    // Compares addresses, so the getter has to return a reference to the member itself; an equal
    // copy would fail.
    EXPECT_EQ(&keys.BackendConfigFor(ProjectBranch::UPLOAD_BUILD), &keys.backendConfigDevelopment);
    keys.SetAttributionDebug(ProjectBranch::UPLOAD_BUILD);
    EXPECT_FALSE(keys.attributionSettings.debug);

    const auto& servers = project.projectSettingAssets.servers.InfoServer;
    // Stops the test here if the list has another length, since the lines below index both
    // entries.
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].GetAddressName(), "10.0.0.2");  // reached by address and port unless said otherwise
    EXPECT_EQ(servers[1].GetAddressName(), "https://named.example");
    // The token cannot add parameters to the query.
    EXPECT_EQ(servers[0].GetHttpUrl("/status"), "https://info.example/status?token=a%20b%26c");
    EXPECT_EQ(Server{}.GetAddressName(), "");

    // Goes on top of the first overlay. An unknown project name is refused with an exception
    // rather than replaced by a default project.
    settings.Overlay(R"({"project": {"CurrentProject": "Other"}})", "bad.json");
    EXPECT_THROW(ProjectAssetManager::FromSettings(settings), engine::SettingsError);
}

}  // namespace
}  // namespace Quillon
