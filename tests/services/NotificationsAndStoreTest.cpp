#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/PreferenceStore.h"
#include "services/AppServicesFixture.h"
#include "services/store/InAppUpdateManager.h"

namespace Quillon::testing {
namespace {

using engine::sdk::LocalDesktopNotifications;
using engine::sdk::LocalNotification;
using ::testing::ElementsAre;

TEST(NotificationTimes, EachKindComputesItsDeliveryOrDeclines) {
    constexpr std::int64_t now = 1'800'000'000;
    // Reminders: a day and a minute, then a day more each.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(NoitificationDailyReminder::DeliveryInstant(now, i, 86400, 60), now + 86400 * (i + 1) + 60);
    // Lives: only while they can be refilled, at the next life plus a minute.
    EXPECT_EQ(NotificationEnergyFull::DeliveryInstant(now, true, 1200, 60), now + 1260);
    EXPECT_FALSE(NotificationEnergyFull::DeliveryInstant(now, false, 1200, 60));
    // A remaining time that is not a number has to be declined, as it cannot be converted to a
    // whole second.
    EXPECT_FALSE(NotificationEnergyFull::DeliveryInstant(now, true, std::nan(""), 60));
    // Golden tile: an hour and a minute before the end, when more than 1.01 hours remain.
    EXPECT_EQ(NotificationGoldenTile::DeliveryInstant(now, now + 5400, 60), now + 29 * 60);
    // 3636 seconds is exactly 1.01 hours, and the limit itself is declined. The accepted case
    // above works out as 5400 - 3600 - 60 = 1740 seconds, or 29 minutes.
    EXPECT_FALSE(NotificationGoldenTile::DeliveryInstant(now, now + 3636, 60));
    EXPECT_FALSE(NotificationGoldenTile::DeliveryInstant(now, now + 3000, 60));
    EXPECT_FALSE(NotificationGoldenTile::DeliveryInstant(now, std::nullopt, 60));
    EXPECT_EQ(QuillonNotificationManager::NotificationName(4), "24hr_reminder");
    // Identifiers 3 and 4 are two reminders reported under one name, so the reports cannot tell
    // them apart.
    EXPECT_EQ(QuillonNotificationManager::NotificationName(3), "24hr_reminder");
    EXPECT_EQ(QuillonNotificationManager::NotificationName(2), "golden_tile");
    EXPECT_EQ(QuillonNotificationManager::NotificationName(1), "life_refill");
    EXPECT_EQ(QuillonNotificationManager::NotificationName(7), "");
}

class NotificationsTest : public AppServicesFixture {
protected:
    // Hides the base fixture's Start, which starts analytics. The service is made current and the
    // entries are filled in before any frame runs, so the components find them when they start.
    void Start() {
        auto service = std::make_unique<LocalDesktopNotifications>(
            Root() / "notifications.json", [this](const LocalNotification& n) { shown.push_back(n); });
        // Taken before the move: SetCurrent then owns the service, and this pointer is for looking
        // at it only.
        local = service.get();
        engine::sdk::LocalNotifications::SetCurrent(std::move(service));
        auto object = engine::Object::Create("Notifications");
        manager = object->Add<QuillonNotificationManager>();
        auto reminders = object->Add<NoitificationDailyReminder>();
        reminders->lumoPuzzle_Notifications = {Entry(3, ChannelName::ReminderChannel),
                                               Entry(4, ChannelName::ReminderChannel)};
        auto golden = object->Add<NotificationGoldenTile>();
        golden->lumoPuzzle_Notifications = {Entry(2, ChannelName::RewardChannel)};
        manager->notificationBases = {reminders, golden};
        Frames(2);
    }
    static NotificationData Entry(int id, ChannelName channel) {
        NotificationData data;
        data.id = id;
        data.title = "-t " + std::to_string(id);
        data.description = "text";
        data.iconSmall = "icon_small";
        data.channelName = channel;
        return data;
    }
    // Keeps the service's own order, which the tests compare.
    std::vector<int> ScheduledIds() const {
        std::vector<int> ids;
        for (const auto& n : local->Scheduled())
            ids.push_back(n.id);
        return ids;
    }

    LocalDesktopNotifications* local = nullptr;
    engine::Ref<QuillonNotificationManager> manager;
    std::vector<LocalNotification> shown;
};

TEST_F(NotificationsTest, LeavingSchedulesReturningCancelsAndWhatFallsDueWhileAwayIsShown) {
    Start();
    // All three channels are registered, although the entries here use only two of them.
    EXPECT_EQ(local->Channels().size(), 3u);
    const auto now = QuillonUtils::GetEpochTime();
    engine::World::SendFocus(false);
    // No golden-tile timer is stored: only the two reminders.
    EXPECT_THAT(ScheduledIds(), ElementsAre(3, 4));
    // The first reminder is due a day and a minute after the focus was lost.
    EXPECT_EQ(local->Scheduled()[0].deliveryEpochSeconds, now + 86400 + 60);
    EXPECT_EQ(local->Scheduled()[1].group, "ReminderChannel");
    EXPECT_TRUE(std::filesystem::exists(Root() / "notifications.json"));

    // They outlive the run, as a phone's would.
    LocalDesktopNotifications reopened(Root() / "notifications.json", [](const LocalNotification&) {});
    EXPECT_EQ(reopened.Scheduled().size(), 2u);

    // One second before the due time nothing may appear; the next tick, at the exact second, shows
    // it.
    local->Tick(now + 86400 + 59);
    EXPECT_TRUE(shown.empty());
    local->Tick(now + 86400 + 60);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 3);
    // A shown notification leaves the schedule, while the second reminder, due a day later, stays.
    EXPECT_THAT(ScheduledIds(), ElementsAre(4));

    engine::World::SendFocus(true);
    EXPECT_TRUE(local->Scheduled().empty());
    local->Tick(now + 10 * 86400);  // nothing is shown while the game has focus, and nothing is left
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(NotificationsTest, ASwitchedOffRewardChannelIsNotRegisteredAndEachOpeningIsReportedOnce) {
    // Must be stored before the start, because that is when the channels are registered.
    engine::PreferenceStore::Shared().SetInt(QuillonConfig::REWARD_NOTIF_ON, 0);
    Start();
    std::vector<std::string> channels;
    for (const auto& channel : local->Channels())
        channels.push_back(channel.id);
    EXPECT_THAT(channels, ElementsAre("ReminderChannel", "RecoveryChannel"));

    // The qualified name is needed to reach the hidden base method, which makes the facade that
    // records the clicks.
    auto& facade = ServicesFixture::Start();
    (void)facade;
    LocalNotification opened;
    opened.id = 4;
    local->SetLastOpened(opened);
    manager->HandleAnalyticsInitialized();
    // The handler may run more than once for the same opening, and the repeat must not be
    // reported.
    manager->HandleAnalyticsInitialized();
    // A later opening by the lives notification is a new report, once.
    LocalNotification lives;
    lives.id = 1;
    lives.deliveryEpochSeconds = 5000;
    local->SetLastOpened(lives);
    manager->HandleAnalyticsInitialized();
    manager->HandleAnalyticsInitialized();
    std::vector<std::string> clicks;
    for (const auto& line : Events())
        if (line.name == "notification_click") clicks.push_back(line.params.at("id").get<std::string>());
    EXPECT_THAT(clicks, ElementsAre("24hr_reminder", "life_refill"));
}

// Counts the store's steps and can fail the first.
class CountingReview final : public engine::sdk::StoreReview {
public:
    int requests = 0, launches = 0;
    bool failRequest = false;
    // Answers inside the call, whereas the local store answers in later frames, so the manager is
    // tried with both timings.
    void RequestReviewFlow(std::function<void(engine::sdk::ReviewErrorCode, engine::sdk::ReviewInfo)> done) override {
        ++requests;
        done(failRequest ? engine::sdk::ReviewErrorCode::ErrorRequestingFlow : engine::sdk::ReviewErrorCode::NoError,
             {});
    }
    void LaunchReviewFlow(const engine::sdk::ReviewInfo&,
                          std::function<void(engine::sdk::ReviewErrorCode)> done) override {
        ++launches;
        done(engine::sdk::ReviewErrorCode::NoError);
    }
};

TEST_F(AppServicesFixture, TheReviewPromptFollowsItsLevelRuleAndItsSwitch) {
    StoreReviewManager::StoreReviewData defaults;
    // The defaults allow level 15 and then every tenth one: 25 and 105 fit, while 5 comes too
    // early and 20 falls between.
    for (int level : {15, 25, 105})
        EXPECT_TRUE(StoreReviewManager::IsEligible(level, defaults)) << level;
    for (int level : {5, 14, 16, 20})
        EXPECT_FALSE(StoreReviewManager::IsEligible(level, defaults)) << level;
    // The interval is 7 and the first level 12, so 12 and 19 are eligible and 13 is not.
    StoreReviewManager::StoreReviewData remote{7, 12, true, true};
    EXPECT_TRUE(StoreReviewManager::IsEligible(12, remote));
    EXPECT_TRUE(StoreReviewManager::IsEligible(19, remote));
    EXPECT_FALSE(StoreReviewManager::IsEligible(13, remote));
    // A zero interval cannot serve as a divisor, so it must not reach the remainder; level 5 is
    // still accepted and 15 is not.
    StoreReviewManager::StoreReviewData noInterval{0, 0, true, true};
    EXPECT_TRUE(StoreReviewManager::IsEligible(5, noInterval));
    EXPECT_FALSE(StoreReviewManager::IsEligible(15, noInterval));

    auto service = std::make_unique<CountingReview>();
    auto* review = service.get();
    engine::sdk::StoreReview::SetCurrent(std::move(service));
    auto manager = engine::Object::Create("Review")->Add<StoreReviewManager>();
    manager->ShowRateUsPrompt();
    Frames(3);
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(review->launches, 1);
    review->failRequest = true;
    manager->ShowRateUsPrompt();
    Frames(3);
    // The failed request ends the flow, so the launch count stays at 1 while requests rises to 2.
    EXPECT_EQ(review->launches, 1);
    manager->storeReviewManagerData.canShowRateUsPrompt_Android = false;
    manager->ShowRateUsPrompt();
    Frames(3);
    // With the switch off not even the request is made, so the count does not reach 3.
    EXPECT_EQ(review->requests, 2);
}

TEST_F(AppServicesFixture, TheLocalStoreCompletesReviewAndUpdateWithNothingToShow) {
    auto review = engine::Object::Create("Review")->Add<StoreReviewManager>();
    review->ShowRateUsPrompt();
    EXPECT_EQ(review->FlowSteps(), 0);  // answers come in later frames
    Frames(4);
    // Two steps, the request and the launch, each answered by the local store after the call.
    EXPECT_EQ(review->FlowSteps(), 2);
    auto update = engine::Object::Create("Update")->Add<InAppUpdateManager>();
    Frames(4);
    // The update manager asks by itself once it runs; the test makes no call to it.
    EXPECT_EQ(update->StartRequests(), 1);
}

}  // namespace
}  // namespace Quillon::testing
