/*
 * Plays a rewarded video through the reward multiplier button and checks what it pays, how long it
 * then stays locked and what survives a restart. A tap goes out through the ad hook, ad states
 * come back as bus events, and the granted coins leave as another event that the fixture collects.
 * The cool-down rests on stored preferences and on a clock built over the same store, so the clock
 * has to be rebuilt whenever the store is reopened. Hooks, listeners and the current level are
 * global state, which TearDown puts back.
 */
#include "economy/chests/RewardMultiplierHandler.h"

#include <gtest/gtest.h>

#include "economy/chests/ChestServices.h"
#include "engine/storage/TamperResistantClock.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowsFixture.h"
#include "services/ads/AdEventData.h"

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

class RewardMultiplierHandlerTest : public FrameworkFixture, public WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        MakeClock();
        ChestServices::hooks = {};
        // Records the request before answering, so a tap is counted in pages even when videoReady
        // is false and no video is shown.
        ChestServices::hooks.showRewardedAd = [this](AdPlayedPage page) {
            pages.push_back(page);
            return videoReady;
        };
        // The listener is named by object and method. TearDown must pass the same pair to remove
        // it, or the bus would keep a pointer to a destroyed fixture.
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED,
                                                    {this, &RewardMultiplierHandlerTest::Granted}, 1);
        GlobalVariables::CurrentSelectedLevelIndex = 41;
    }
    void TearDown() override {
        EventSystem::QuillEventHandler::RemoveListener(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED,
                                                       {this, &RewardMultiplierHandlerTest::Granted});
        ChestServices::hooks = {};
        StopWorld();
        GlobalVariables::CurrentSelectedLevelIndex = 0;
        clock_.reset();
        FrameworkFixture::TearDown();
    }
    // Drops the old clock before building the next, so two never exist at once and the old one's
    // destructor cannot run after the new one has been made the shared clock.
    void MakeClock() {
        clock_.reset();
        clock_ = std::make_unique<engine::TamperResistantClock>(Store());
        clock_->MakeShared();
    }
    // Imitates closing and launching the game. The clock goes first because it was built over the
    // store that Reopen replaces. The button on the canvas is not touched here; the next Show
    // replaces it.
    void Restart() {
        clock_.reset();
        Reopen();
        MakeClock();
    }
    // The cast throws for a payload that is not an int, so a grant sent with another type cannot
    // slip through as a number.
    void Granted(const EventSystem::Payload& arg) { granted.push_back(std::any_cast<int>(arg)); }

    // The level-complete screen's button, as the screen places it.
    void Show() {
        // Removes the button of an earlier Show, so that a second one does not stay on the canvas
        // and react to the same events.
        if (handler) engine::Object::Destroy(handler->GetObjectRef());
        handler = RewardMultiplierWidget(canvas, {0, 0});
        Frames(2);
    }
    // Locked needs both signs together: the blocker is shown and the button does not respond.
    bool Locked() const { return handler->blocker->ActiveSelf() && !handler->rewardMultiplierButton->Interactable(); }
    static void Ad(AdEvent event) {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, AdEventData("rv", event));
    }
    // Sends the ad states in the order of a video watched to its end. The reward state has to come
    // before the dismissal, since a dismissal alone pays nothing.
    void WatchVideo() {
        handler->OnClickRewardMultiplierBtn();
        Ad(AdEvent::REWARDED_DISPLAYED);
        Ad(AdEvent::REWARDED_RECEIVE_REWARD);
        Ad(AdEvent::REWARDED_DISMISSED);
    }

    engine::Ref<RewardMultiplierHandler> handler;
    std::vector<int> granted;
    std::vector<AdPlayedPage> pages;
    bool videoReady = true;
    std::unique_ptr<engine::TamperResistantClock> clock_;
};

TEST_F(RewardMultiplierHandlerTest, APaidOutVideoAnnouncesTheExtraCoinsAndLocksTheButtonForItsCoolDown) {
    Show();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(handler->rewardMultiplierTxt->Text(), "X3");
    EXPECT_TRUE(handler->watchAd->ActiveSelf());

    WatchVideo();
    EXPECT_EQ(pages, std::vector<AdPlayedPage>{AdPlayedPage::tripple_reward});
    // The 20 coins are the extra part and not the total. Both multipliers tested here fit ten
    // coins for each step above one: X3 gives 10 * (3 - 1) = 20 and X5 gives 10 * (5 - 1) = 40.
    EXPECT_EQ(granted, std::vector<int>{20});
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(handler->watchAd->ActiveSelf());
    // The fallback is the opposite of what is expected, so a missing key fails the check and the
    // lock must really have been stored.
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_reward_multiplier_available, true));
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, 0), 1);

    // The cool-down survives a restart, and ends 1200 s after the video.
    GlobalVariables::CurrentSelectedLevelIndex = 42;
    Restart();
    Show();
    EXPECT_TRUE(Locked());
    // 1190 s is still short of the 1200 s, and the later 11 s bring the total to 1201. The frames
    // after each jump give the timer a chance to notice the new time.
    engine::Clock::Advance(1190 * 1000);
    Frames(3, 1.0);
    EXPECT_TRUE(Locked());
    engine::Clock::Advance(11 * 1000);
    Frames(3, 1.0);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_reward_multiplier_available, false));
}

TEST_F(RewardMultiplierHandlerTest, OnlyAVideoThatPaidOutCountsAndOnlyItsOwnTimerUnlocks) {
    Show();
    Ad(AdEvent::REWARDED_DISMISSED);  // dismissed without a reward
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(Locked());

    WatchVideo();
    ASSERT_EQ(granted.size(), 1u);
    // The payload names the timer that ended. Another timer's name must leave this button locked,
    // however often it arrives.
    for (int i = 0; i < 2; ++i)
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_ENDED, std::string("LuckyBonus"));
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_ENDED, 5);  // a payload of the wrong kind
    EXPECT_TRUE(Locked());
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_ENDED, std::string("RewardMultiplier"));
    EXPECT_FALSE(Locked());
}

TEST_F(RewardMultiplierHandlerTest, RemoteSettingsChangeTheMultiplierAndItsCoins) {
    RVRewardMultiplierData data;
    data.rewardMultiplier = 5;
    // The feature starts at exactly the level that SetUp selected, 41, so this also covers the
    // lower edge of the level condition.
    data.minimumLevelForRewardMultiplier = 41;
    // Has to be cached before Show, because the label is checked on the button built from these
    // settings.
    GlobalVariables::CacheRvRewardMultiplierData(data);
    Show();
    EXPECT_EQ(handler->rewardMultiplierTxt->Text(), "X5");
    WatchVideo();
    EXPECT_EQ(granted, std::vector<int>{40});
}

TEST_F(RewardMultiplierHandlerTest, WithoutAVideoOrOfflineTheButtonStaysTappable) {
    videoReady = false;
    Show();
    handler->OnClickRewardMultiplierBtn();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(granted.empty());

    ChestServices::hooks.isOnline = [] { return false; };
    handler->OnClickRewardMultiplierBtn();
    // The one entry is from the tap made while online, which asked for a video and was refused.
    EXPECT_TRUE(pages.size() == 1u);  // offline, no video is asked for
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(handler->waitingForNetwork->ActiveSelf());
    EXPECT_FALSE(handler->watchAd->ActiveSelf());
}

TEST_F(RewardMultiplierHandlerTest, PastItsFirstLevelAMissingCoolDownEndsAtTheFirstTick) {
    GlobalVariables::CurrentSelectedLevelIndex = 45;
    // Both reads in this test fall back to false, so the second can succeed only if showing the
    // button stored true.
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_reward_multiplier_available, false));
    Show();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_reward_multiplier_available, false));
}

}  // namespace
}  // namespace Quillon::testing
