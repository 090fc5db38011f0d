/*
 * Runs the ad placements and the preloader against a local mediation service and checks which
 * units are loaded, which one is shown, what reaches the event bus and when. A test first calls
 * Start, which installs the service, adds the components and initialises the SDK; the pointers are
 * unset until then. It then asks the manager for an ad, or raises an SDK callback by hand, and
 * reads the outcome from the recorder's events, the service's log of load requests and its
 * visibility flags. The service answers loads and shows over later frames, so tests run a few
 * frames before they look. Level, game type and start level are global variables that decide
 * whether an interstitial may show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/AppServicesFixture.h"
#include "services/ads/GenericAdvertismentLoader.h"

namespace Quillon::testing {
namespace {

using engine::sdk::AdMediation;
using engine::sdk::LocalAdMediation;
using ::testing::ElementsAre;

class AdMediationTest : public AppServicesFixture {
protected:
    // With fill false every load fails, which leaves no unit ready. The order matters: the service
    // is current before the components are added, and the recorder listens before initialisation,
    // so the events of the first loads are caught.
    void Start(bool fill = true) {
        auto service = std::make_unique<LocalAdMediation>(fill, "De");
        // The raw pointer is taken before the move hands the service over; it stays usable for as
        // long as the service lives, which is beyond a reset of the world.
        sdk = service.get();
        AdMediation::SetCurrent(std::move(service));
        auto object = engine::Object::Create("Ads");
        manager = object->Add<AdMediationManager>();
        loader = object->Add<GenericAdvertismentLoader>();
        bus = object->Add<BusRecorder>();
        bus->Listen(EventID::EVENT_AD_STATE);
        sdk->Initialise();
        // Enough for the initialised notice and for the answers to the first loads to arrive.
        Frames(3);
    }
    const AdMediationKeys& Keys() const { return manager->adKeys; }
    // Builds an entry as the request log writes it: the kind, a space and the unit id.
    std::string Unit(const std::string& kind, const std::string& id) const { return kind + " " + id; }

    LocalAdMediation* sdk = nullptr;
    engine::Ref<AdMediationManager> manager;
    engine::Ref<GenericAdvertismentLoader> loader;
    engine::Ref<BusRecorder> bus;
};

TEST_F(AdMediationTest, InitialisationLoadsTheFourFullScreenUnitsInOrderAndTakesTheCountry) {
    Start();
    // Checked first because the next statement takes begin() + 4, which needs at least four
    // entries.
    ASSERT_GE(sdk->LoadRequests().size(), 4u);
    EXPECT_THAT(std::vector(sdk->LoadRequests().begin(), sdk->LoadRequests().begin() + 4),
                ElementsAre(Unit("interstitial", Keys().getInterstitialAdUnitId()),
                            Unit("interstitial", Keys().getInterstitialHigheCPMAdUnitId()),
                            Unit("rewarded", Keys().getRewardedAdUnitId()),
                            Unit("rewarded", Keys().getRewardedHigheCPMAdUnitId())));
    // The service was given "De"; the country is stored in lower case.
    EXPECT_EQ(GlobalVariables::userCountry, "de");
    // Loaded units store what they promised; banner and rectangle exist but stay hidden.
    EXPECT_DOUBLE_EQ(manager->adrevenueRegular_Rewarded, 0.01);
    EXPECT_FALSE(sdk->IsBannerVisible());
    EXPECT_FALSE(sdk->IsMRecVisible());
    // Full-screen units load without an event on the bus; only the banner and the rectangle
    // announce theirs.
    EXPECT_THAT(bus->AdEvents(), ElementsAre(AdEvent::BANNER_LOADED, AdEvent::MREC_LOADED));
}

TEST_F(AdMediationTest, TheLoadRequestLogKeepsOnlyTheLatestRequests) {
    // Every level asks for ads again: over a long session the log would grow without end.
    Start();
    const auto kept = static_cast<int>(LocalAdMediation::KeptLoadRequests);
    // Ten more than the log holds, so the requests made in Start and units 0 to 9 drop out,
    // leaving unit 10 at the front and unit kept + 9 at the back.
    for (int i = 0; i < kept + 10; ++i)
        sdk->LoadRewarded("unit " + std::to_string(i));
    ASSERT_EQ(sdk->LoadRequests().size(), LocalAdMediation::KeptLoadRequests);
    EXPECT_EQ(sdk->LoadRequests().front(), "rewarded unit 10");
    EXPECT_EQ(sdk->LoadRequests().back(), "rewarded unit " + std::to_string(kept + 9));
}

TEST_F(AdMediationTest, ASecondInitialisedNoticeAttachesNothingTwice) {
    Start();
    // Compared with itself after the second notice, so the test does not depend on how many
    // handlers this callback has.
    const auto handlers = sdk->interstitial.displayed.Count();
    sdk->Initialise();
    Frames(3);
    EXPECT_EQ(sdk->interstitial.displayed.Count(), handlers);
    EXPECT_EQ(sdk->rewarded.loaded.Count(), 2u);  // the placements and the preloader, once each
    bus->ads.clear();
    // High enough to pass the start level for interstitials.
    GlobalVariables::HighestUnlockedLevel = 5;
    ASSERT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    Frames(2);
    // A handler attached twice would show up here as a repeated event.
    EXPECT_THAT(bus->AdEvents(), ElementsAre(AdEvent::INTERSTITIAL_DISPLAYED, AdEvent::INTERSTITIAL_REVENUE_PAID));
}

// A world torn down at once destroys the ad components without disabling them: they leave no handler
// behind on the SDK, which outlives them and would call into freed memory when it next initialises.
TEST_F(AdMediationTest, ComponentsDestroyedWithTheirWorldLeaveNoHandlerOnTheSdk) {
    Start();
    // One handler from the placements and one from the preloader.
    ASSERT_EQ(sdk->initialised.Count(), 2u);
    // The service does not belong to the world, so sdk can still be read after the reset.
    engine::World::Reset();
    EXPECT_EQ(sdk->initialised.Count(), 0u);
}

// Rule R, seen through the unit the service was asked to show (nothing is ready, so it fails to display).
TEST_F(AdMediationTest, TheStoredRevenueChoosesTheUnitBeforeReadinessDoes) {
    // Without fill no unit is ready, so only the stored revenue can lead to a show.
    Start(/*fill=*/false);
    GlobalVariables::HighestUnlockedLevel = 5;
    struct Case {
        double high, regular;
        bool highChosen;
    };
    // The higher stored revenue wins and a tie goes to the high unit: 0.25 against 0.25 picks
    // high, 0.2 against 0.3 picks regular. A value of -1 means nothing is stored, so the other
    // unit is taken.
    for (const auto& c : {Case{0.25, 0.25, true}, Case{0.2, 0.3, false}, Case{0.3, -1, true}, Case{-1, 0.1, false}}) {
        // Both values are set anew in each round, because a failed display puts the chosen unit's
        // value back to -1.
        manager->adrevenueHigheCPM_Interstitial = c.high;
        manager->adrevenueRegular_Interstitial = c.regular;
        bus->ads.clear();
        ASSERT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory)) << c.high << " " << c.regular;
        Frames(2);
        // The failed display also makes the preloader try both units again, which fail to load.
        std::erase_if(bus->ads, [](const AdEventData& d) { return d.adEvent == AdEvent::INTERSTITIAL_FAIL; });
        // With the load failures removed, one event must be left, and its unit id tells which unit
        // was chosen.
        ASSERT_EQ(bus->ads.size(), 1u);
        EXPECT_EQ(bus->ads[0].adEvent, AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY);
        EXPECT_EQ(bus->ads[0].adId,
                  c.highChosen ? Keys().getInterstitialHigheCPMAdUnitId() : Keys().getInterstitialAdUnitId())
            << c.high << " " << c.regular;
    }
    // Nothing stored and nothing ready: no show, no event.
    manager->adrevenueHigheCPM_Interstitial = manager->adrevenueRegular_Interstitial = -1;
    bus->ads.clear();
    EXPECT_FALSE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    EXPECT_FALSE(manager->ShowRewardedAd(AdPlayedPage::level_reward));
    Frames(2);
    EXPECT_TRUE(bus->ads.empty());
}

TEST_F(AdMediationTest, WithoutStoredRevenueTheReadyUnitIsShown) {
    Start();
    // Loading has stored revenues by now; clearing both leaves the choice to readiness. With both
    // units ready, the high one is taken.
    manager->adrevenueHigheCPM_Rewarded = manager->adrevenueRegular_Rewarded = -1;
    ASSERT_TRUE(manager->ShowRewardedAd(AdPlayedPage::level_reward));
    Frames(2);
    ASSERT_FALSE(bus->ads.empty());
    // The revenue event comes last, after the display.
    EXPECT_EQ(bus->ads.back().adEvent, AdEvent::REWARDED_REVENUE_PAID);
    EXPECT_EQ(bus->ads.back().adId, Keys().getRewardedHigheCPMAdUnitId());
    EXPECT_EQ(bus->ads.back().networkName, "Local");
}

TEST_F(AdMediationTest, InterstitialsWaitForTheStartLevelAndSkipADailyPuzzleThatBoughtTime) {
    Start();
    bus->ads.clear();
    // Below the default start level, so the request is refused although units are loaded.
    GlobalVariables::HighestUnlockedLevel = 1;
    EXPECT_FALSE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    // Level 5 passes the gate, which leaves the daily puzzle's bought time as the reason for the
    // next refusal.
    GlobalVariables::HighestUnlockedLevel = 5;
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime = true;
    EXPECT_FALSE(manager->ShowInterstitial(AdPlayedPage::daily_victory));
    Frames(2);
    EXPECT_TRUE(bus->ads.empty());
    // A remote start level moves the gate.
    GlobalVariables::SelectedGameType = GameType::LevelMatch;
    // The start level is inclusive: level 5 is refused against 6 and accepted against 5.
    GlobalVariables::Interstitial_Start_Level = 6;
    EXPECT_FALSE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    GlobalVariables::Interstitial_Start_Level = 5;
    EXPECT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory));
}

TEST_F(AdMediationTest, ARewardedAdWatchedToTheEndRewardsBeforeItClosesAndStopsGameTimeMeanwhile) {
    Start();
    bus->ads.clear();
    ASSERT_TRUE(manager->ShowRewardedAd(AdPlayedPage::level_play_on));
    Frames(2);
    EXPECT_TRUE(sdk->IsShowingFullScreen());
    // Game time stands still, yet the ad still ends by itself below, so its length does not follow
    // the time scale.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Frames(170);  // under 3 s
    EXPECT_TRUE(sdk->IsShowingFullScreen());
    // Marks where the requests made on closing begin. Indexing from here works only while the log
    // is below its limit, since a full log drops entries from the front.
    const auto before = sdk->LoadRequests().size();
    // Brings the total to 192 frames, about 3.2 s, past the ad's three seconds.
    Frames(20);
    EXPECT_FALSE(sdk->IsShowingFullScreen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The reward is raised before the dismissal, so a listener that acts on the dismissal already
    // knows of it.
    EXPECT_THAT(bus->AdEvents(), ElementsAre(AdEvent::REWARDED_DISPLAYED, AdEvent::REWARDED_REVENUE_PAID,
                                             AdEvent::REWARDED_RECEIVE_REWARD, AdEvent::REWARDED_DISMISSED));
    // Closing it reloads both rewarded units, and only those.
    ASSERT_GT(sdk->LoadRequests().size(), before);
    for (auto i = before; i < sdk->LoadRequests().size(); ++i)
        EXPECT_EQ(sdk->LoadRequests()[i].rfind("rewarded ", 0), 0u) << sdk->LoadRequests()[i];
}

TEST_F(AdMediationTest, ARewardedAdLeftEarlyGivesNoRewardAndAnInterstitialClosesItselfAfterOneAndAHalfSeconds) {
    Start();
    bus->ads.clear();
    ASSERT_TRUE(manager->ShowRewardedAd(AdPlayedPage::level_play_on));
    // Half a second, well short of the three the reward needs.
    Frames(30);
    sdk->LeaveFullScreen();
    Frames(2);
    EXPECT_THAT(bus->AdEvents(),
                ElementsAre(AdEvent::REWARDED_DISPLAYED, AdEvent::REWARDED_REVENUE_PAID, AdEvent::REWARDED_DISMISSED));

    GlobalVariables::HighestUnlockedLevel = 5;
    bus->ads.clear();
    ASSERT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    Frames(2);
    sdk->LeaveFullScreen();  // an interstitial has no way out: it runs its course
    Frames(80);              // about 1.33 s
    EXPECT_TRUE(sdk->IsShowingFullScreen());
    // Now 97 frames in all, about 1.62 s, past the second and a half.
    Frames(15);
    EXPECT_FALSE(sdk->IsShowingFullScreen());
    EXPECT_THAT(bus->AdEvents(), ElementsAre(AdEvent::INTERSTITIAL_DISPLAYED, AdEvent::INTERSTITIAL_REVENUE_PAID,
                                             AdEvent::INTERSTITIAL_DISMISSED));
}

TEST_F(AdMediationTest, WithoutFillEveryLoadFailsAndTheRegularUnitIsRetriedAfterGrowingDelays) {
    Start(/*fill=*/false);
    auto events = bus->AdEvents();
    // Two failures for each full-screen format, one for the regular unit and one for the high one;
    // the banner has a single unit.
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::INTERSTITIAL_FAIL), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::REWARDED_FAIL), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::BANNER_FAIL), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::MREC_LOADED), 0);  // and no event for its failure
    for (const auto& data : bus->ads) {
        // A failure has no ad behind it, so its revenue reads "0" and the other texts are empty.
        EXPECT_EQ(data.adRevenue, "0");
        EXPECT_TRUE(data.networkName.empty() && data.adRevenuePrecision.empty() && data.adUnitIdentifier.empty());
    }
    // Both rewarded units count on the same attempt number, so their two failures lead to
    // different delays.
    EXPECT_EQ(manager->rewardedRetryAttempt, 2);

    // The delay doubles with each attempt, from 2 s at the first to 64 s at the sixth, and stays
    // there.
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(AdMediationManager::RetryDelaySeconds(n), delays[n - 1]);

    // Both units failed: their retries (after 2 and 4 s) ask the regular unit; those fail in turn and wait
    // 8 and 16 s.
    const auto regular = Unit("rewarded", Keys().getRewardedAdUnitId());
    // Counts the regular unit's requests only; the retry for the high unit's failure shows up here
    // too.
    auto requests = [&] { return std::count(sdk->LoadRequests().begin(), sdk->LoadRequests().end(), regular); };
    const auto before = requests();
    // One long frame that ends just before the first retry at 2 s.
    Frames(1, 1.9);
    EXPECT_EQ(requests(), before);
    // Reaches 4.1 s, past both retries. The two frames after it let them fail, which raises the
    // attempt number from 2 to 4.
    Frames(1, 2.2);
    Frames(2);
    EXPECT_EQ(requests(), before + 2);
    EXPECT_EQ(manager->rewardedRetryAttempt, 4);
    // Still short of the 8 s that the third failure waits.
    Frames(1, 7.5);
    EXPECT_EQ(requests(), before + 2);
    // About 8.1 s since those failures: the 8 s retry is due, the 16 s one is not, so one request
    // is added.
    Frames(1, 0.6);
    EXPECT_EQ(requests(), before + 3);
}

TEST_F(AdMediationTest, AUnitThatFailedToDisplayIsNoLongerChosenByItsStoredRevenue) {
    Start();
    GlobalVariables::HighestUnlockedLevel = 5;
    // A high stored value makes sure the first show picks this unit.
    manager->adrevenueHigheCPM_Interstitial = 0.5;
    // Only the next display fails, so the second show can succeed.
    sdk->FailNextDisplays(1);
    bus->ads.clear();
    ASSERT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    Frames(2);
    ASSERT_EQ(bus->AdEvents(), std::vector<AdEvent>{AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY});
    EXPECT_EQ(bus->ads[0].adId, Keys().getInterstitialHigheCPMAdUnitId());
    // The failure clears the stored value, so the second show goes to the regular unit.
    EXPECT_EQ(manager->adrevenueHigheCPM_Interstitial, -1);
    bus->ads.clear();
    ASSERT_TRUE(manager->ShowInterstitial(AdPlayedPage::level_victory));
    Frames(2);
    ASSERT_FALSE(bus->ads.empty());
    EXPECT_EQ(bus->ads[0].adEvent, AdEvent::INTERSTITIAL_DISPLAYED);
    EXPECT_EQ(bus->ads[0].adId, Keys().getInterstitialAdUnitId());
}

TEST_F(AdMediationTest, BannerAndRectangleShowOnlyWhenAskedAndAWonLevelAsksNothingOfReadyUnits) {
    Start();
    // Each call flips the banner: the first shows it, the second hides it again.
    manager->ToggleBannerVisibility();
    EXPECT_TRUE(sdk->IsBannerVisible());
    EXPECT_TRUE(manager->isBannerShowing);
    manager->ToggleBannerVisibility();
    EXPECT_FALSE(sdk->IsBannerVisible());
    manager->ShowMrecAds(AdPlayedPage::tripple_reward);
    EXPECT_TRUE(sdk->IsMRecVisible());
    manager->HideMrecAds();
    EXPECT_FALSE(sdk->IsMRecVisible());

    // Every unit is loaded now: a win asks nothing of ready units.
    const auto before = sdk->LoadRequests().size();
    // The preloader checks its units when a level is won, and a ready unit needs no new request.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_WON);
    EXPECT_EQ(sdk->LoadRequests().size(), before);
}

// Every SDK callback reaches its handler: what it raises on the bus, and what the preloader asks for.
TEST_F(AdMediationTest, EachCallbackRaisesItsOwnEventAndTheFullScreenOnesReloadTheirFormat) {
    // Without fill a reload always has two units to ask for, which makes it visible as two new log
    // entries. A loaded notice raised by hand does not make its unit ready either.
    Start(/*fill=*/false);
    using engine::sdk::AdError;
    using engine::sdk::AdInfo;
    const AdInfo info{.adUnitIdentifier = "u", .networkName = "Local", .revenue = 0.5, .revenuePrecision = "exact"};
    const AdError error{.codeName = "NoFill"};
    auto& ads = *sdk;
    // One callback raised by hand, with the bus events it must cause, in order. An empty list
    // means that nothing may be raised.
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<AdEvent> raised;
        bool reloads;  // the preloader asks its format's units again
    };
    const std::string unit = Keys().getInterstitialAdUnitId();
    const std::string rewarded = Keys().getRewardedAdUnitId();
    for (const auto& c : std::vector<Case>{
             {"interstitial loaded", [&] { ads.interstitial.loaded.Raise(unit, info); }, {}, true},
             {"interstitial displayed",
              [&] { ads.interstitial.displayed.Raise(unit, info); },
              {AdEvent::INTERSTITIAL_DISPLAYED},
              false},
             {"interstitial load failed",
              [&] { ads.interstitial.loadFailed.Raise(unit, error); },
              {AdEvent::INTERSTITIAL_FAIL},
              false},
             {"interstitial display failed",
              [&] { ads.interstitial.displayFailed.Raise(unit, error); },
              {AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY},
              true},
             {"interstitial hidden",
              [&] { ads.interstitial.hidden.Raise(unit, info); },
              {AdEvent::INTERSTITIAL_DISMISSED},
              true},
             {"interstitial revenue",
              [&] { ads.interstitial.revenuePaid.Raise(unit, info); },
              {AdEvent::INTERSTITIAL_REVENUE_PAID},
              false},
             {"rewarded loaded", [&] { ads.rewarded.loaded.Raise(rewarded, info); }, {}, true},
             {"rewarded load failed",
              [&] { ads.rewarded.loadFailed.Raise(rewarded, error); },
              {AdEvent::REWARDED_FAIL},
              false},
             {"rewarded display failed",
              [&] { ads.rewarded.displayFailed.Raise(rewarded, error); },
              {AdEvent::REWARDED_FAILED_TO_DISPLAY},
              true},
             {"rewarded displayed",
              [&] { ads.rewarded.displayed.Raise(rewarded, info); },
              {AdEvent::REWARDED_DISPLAYED},
              false},
             {"rewarded clicked", [&] { ads.rewarded.clicked.Raise(rewarded, info); }, {}, false},
             {"rewarded hidden",
              [&] { ads.rewarded.hidden.Raise(rewarded, info); },
              {AdEvent::REWARDED_DISMISSED},
              true},
             {"rewarded reward",
              [&] { ads.rewarded.receivedReward.Raise(rewarded, info); },
              {AdEvent::REWARDED_RECEIVE_REWARD},
              false},
             {"rewarded revenue",
              [&] { ads.rewarded.revenuePaid.Raise(rewarded, info); },
              {AdEvent::REWARDED_REVENUE_PAID},
              false},
             {"banner loaded", [&] { ads.banner.loaded.Raise("b", info); }, {AdEvent::BANNER_LOADED}, false},
             {"banner load failed", [&] { ads.banner.loadFailed.Raise("b", error); }, {AdEvent::BANNER_FAIL}, false},
             {"banner clicked", [&] { ads.banner.clicked.Raise("b", info); }, {}, false},
             {"banner revenue",
              [&] { ads.banner.revenuePaid.Raise("b", info); },
              {AdEvent::BANNER_REVENUE_PAID},
              false},
             {"banner expanded and collapsed",
              [&] {
                  // Both callbacks share a case, since neither raises an event nor asks for a
                  // load.
                  ads.banner.expanded.Raise("b", info);
                  ads.banner.collapsed.Raise("b", info);
              },
              {},
              false},
             {"rectangle loaded", [&] { ads.mrec.loaded.Raise("m", info); }, {AdEvent::MREC_LOADED}, false},
             {"rectangle load failed", [&] { ads.mrec.loadFailed.Raise("m", error); }, {}, false},
             {"rectangle clicked", [&] { ads.mrec.clicked.Raise("m", info); }, {}, false},
             {"rectangle revenue", [&] { ads.mrec.revenuePaid.Raise("m", info); }, {AdEvent::MREC_REVENUE_PAID}, false},
         }) {
        SCOPED_TRACE(c.what);
        bus->ads.clear();
        // The difference taken below needs a log that is not yet full: at its limit the size would
        // stop growing. The six reloading cases add only twelve entries.
        const auto loads = sdk->LoadRequests().size();
        // No frame runs in this loop, so the failures of the reloads it starts do not mix with the
        // events compared next.
        c.raise();
        EXPECT_EQ(bus->AdEvents(), c.raised);
        // Nothing is ready without fill, so a reload asks both units of the format.
        EXPECT_EQ(sdk->LoadRequests().size() - loads, c.reloads ? 2u : 0u);
    }
}

}  // namespace
}  // namespace Quillon::testing
