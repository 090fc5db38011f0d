#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/scene/World.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/storage/TempFolder.h"

namespace engine::sdk {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Files this process writes may grow to `bytes` and no further, as on a disk that is full; the size limit
// and SIGXFSZ go back as they were at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

// A notification list that no longer fits keeps the file it had, whole: the next start reads it.
TEST(FullDiskServiceFiles, NotificationsThatCannotBeWrittenLeaveTheLastWholeFile) {
    test::TempFolder temp;
    auto file = temp.Path() / "notifications.json";
    {
        LocalDesktopNotifications notifications(file, [](const auto&) {});
        notifications.Initialise({});
        notifications.Schedule({.id = 1, .title = "Lives are full", .deliveryEpochSeconds = 1'800'000'000});
    }
    const auto saved = Contents(file);
    {
        LocalDesktopNotifications notifications(file, [](const auto&) {});
        FileSizeLimit limit(saved.size() + 64);
        notifications.Schedule({.id = 2, .title = std::string(400, 'x'), .deliveryEpochSeconds = 1'800'000'100});
    }
    EXPECT_EQ(Contents(file), saved);
    EXPECT_EQ(Names(temp.Path()), std::set<std::string>{"notifications.json"});
    std::vector<int> shown;
    LocalDesktopNotifications next(file, [&](const LocalNotification& n) { shown.push_back(n.id); });
    next.SetFocused(false);
    next.Tick(1'900'000'000);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "notifications.json.damaged"));
}

// Activated remote values that no longer fit stay in force for this run; the file keeps the last values
// that were kept whole, for the next.
TEST(FullDiskServiceFiles, RemoteValuesThatCannotBeKeptLeaveTheLastWholeFile) {
    test::TempFolder temp;
    const auto kept = temp.Path() / "remote_config.json", source = temp.Path() / "served.json";
    std::ofstream(kept) << R"({"ShowMiniStore":"true"})";
    std::ofstream(source) << R"({"ShowMiniStore":"false","Padding":")" << std::string(4000, 'x') << "\"}";
    const auto before = Contents(kept);
    LocalRemoteConfig::Options options;
    options.source = source.string();
    options.activeFile = kept;
    LocalRemoteConfig config(options);
    bool activated = false;
    {
        FileSizeLimit limit(before.size() + 64);
        config.FetchAsync([](FetchTaskOutcome) {});
        config.WaitForFetch();
        World::RunFrames(2, 0.02);
        config.ActivateAsync([&](bool) { activated = true; });
        World::RunFrames(2, 0.02);
    }
    ASSERT_TRUE(activated);
    EXPECT_EQ(config.GetValue("ShowMiniStore").StringValue(), "false");
    EXPECT_EQ(Contents(kept), before);
    EXPECT_EQ(Names(temp.Path()), (std::set<std::string>{"remote_config.json", "served.json"}));
}

}  // namespace
}  // namespace engine::sdk
