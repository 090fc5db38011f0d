/*
 * Puts each service file through each kind of damage in a temporary folder of its own: the bytes
 * are written, the service is started, and the copy it set aside is compared with them. The
 * opening functions also check that the service answers without its file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"

namespace engine::sdk {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The services' own small files: one that cannot be read is kept as NAME.damaged, byte for byte, before
// the service starts without it and writes its own.
TEST(DamagedServiceFiles, AFileThatCannotBeReadIsKeptAsideAndTheServiceStartsAfresh) {
    struct Case {
        std::string file;
        std::function<void(DataFolder&)> open;
    };
    const Case cases[] = {
        {"device_id",
         [](DataFolder&) {
             // Drops an identifier held in memory, so that the next call has to go to the file;
             // the second Reset keeps this one from reaching the next round.
             DeviceIdentity::Reset();
             EXPECT_EQ(DeviceIdentity::UniqueIdentifier().size(), 32u);
             DeviceIdentity::Reset();
         }},
        {"notifications.json",
         [](DataFolder& folder) {
             LocalDesktopNotifications notifications(folder.File("notifications.json"), [](const auto&) {});
             notifications.Initialise({});
         }},
        {"remote_config.json",
         [](DataFolder& folder) {
             LocalRemoteConfig::Options options;
             options.activeFile = folder.File("remote_config.json");
             LocalRemoteConfig config(options);
             EXPECT_FALSE(config.GetValue("rewardMultiplier").HasValue());
         }},
    };
    // Nothing at all, JSON cut short, bytes that are no text, and valid JSON of the wrong shape.
    // The third gives its length because a zero byte would otherwise end it.
    const std::string damages[] = {"", "{\"scheduled\": [", std::string("\x89\x01\xff rubbish\0\n", 13), "[1, 2]"};
    for (const auto& [file, open] : cases)
        for (const auto& damage : damages) {
            SCOPED_TRACE(file + " holding \"" + damage + "\"");
            test::TempFolder temp;
            auto folder = DataFolder::Open(temp.Path());
            // DeviceIdentity is handed no folder, so it has to find this one as the shared one.
            folder.MakeShared();
            // The stream is a temporary and closes at the end of this statement, so the bytes are
            // in the file before the service opens it.
            std::ofstream(folder.File(file), std::ios::binary) << damage;
            open(folder);
            auto kept = folder.File(file + ".damaged");
            ASSERT_TRUE(std::filesystem::exists(kept));
            EXPECT_EQ(Contents(kept), damage);
        }
}

}  // namespace
}  // namespace engine::sdk
