/*
 * Sends ad-state events over the event bus and checks what the analytics facade makes of them. The
 * facade turns an event into named entries for its own event list and for the backend, attribution
 * and social logs, which the tests read back through the fixture's helpers. It also keeps counts
 * of watched ads in the shared preferences and remembers the network and placement of earlier
 * callbacks. The facade has to be started and active for a frame before an event is raised. The
 * last test checks the text conversions of the ad types without a facade.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdAnalyticsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        facade_ = &Start();
        engine::World::RunFrames(1);  // the facade listens once active
    }
    // The tests run no frame between raising and checking, so they rely on the facade handling the
    // event inside TriggerEvent.
    static void Raise(AdEvent event, double revenue = 0.01, std::string network = "net") {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE,
                                                     AdEventData("unit", event, network, revenue, "exact", "unit-id"));
    }
    static int Pref(std::string_view key, int fallback) {
        return engine::PreferenceStore::Shared().GetInt(key, fallback);
    }

    // Borrowed from the fixture: SetUp stores the address of what Start returns.
    AllAnalyticsManager* facade_ = nullptr;
};

TEST_F(AdAnalyticsTest, ImpressionsAndRevenueGoToEveryServiceWithTheFormatOfTheLastCallback) {
    facade_->UpdateAdPlayedPage(AdPlayedPage::level_victory);
    Raise(AdEvent::INTERSTITIAL_DISPLAYED);
    // The network and precision stay at Raise's defaults; only the revenue differs from the
    // display's 0.01, so a value in a log shows which of the two events it came from.
    Raise(AdEvent::BANNER_REVENUE_PAID, 0.0025);

    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("ad_impression", "ad_conversion"));
    EXPECT_EQ(Own(events[0]), (std::vector<std::pair<std::string, std::string>>{{"ad_format", "interstitial"},
                                                                                {"network_name", "net"},
                                                                                {"revenue", "0.01"},
                                                                                {"precision", "exact"},
                                                                                {"page", "level_victory"}}));
    EXPECT_EQ(events[1].params["ad_format"], "banner");
    EXPECT_EQ(events[1].params["revenue"], "0.0025");

    auto backend = Lines("backend.jsonl");
    // The display gives the backend only its milestone; the backend's ad_impression comes from the
    // banner's revenue event.
    ASSERT_THAT(EventNames(backend), ElementsAre("interstitial_watched_1", "ad_impression"));
    const auto& revenue = backend[1].params;
    // Key order counts: the common parameters come first, then the six ad ones.
    auto keys = kCommon;
    for (auto key : {"ad_platform", "ad_format", "ad_unit_name", "ad_source", "value", "currency"})
        keys.push_back(key);
    EXPECT_EQ(Keys(revenue), keys);
    EXPECT_EQ(revenue["ad_platform"], "local_mediation");
    EXPECT_EQ(revenue["ad_unit_name"], "unit-id");
    EXPECT_DOUBLE_EQ(revenue["value"].get<double>(), 0.0025);
    EXPECT_EQ(revenue["currency"], "USD");

    auto attribution = Lines("attribution.jsonl");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].name, "ad_conversion");
    EXPECT_EQ(attribution[0].params["af_revenue"], "0.0025");
    EXPECT_EQ(attribution[0].params["af_content_id"], "banner");
    EXPECT_EQ(attribution[0].params["af_content_type"], "ad");
    EXPECT_EQ(attribution[0].params["page"], "level_victory");

    auto social = Lines("social.jsonl");
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0].name, "fb_ad_impression");
    EXPECT_DOUBLE_EQ(social[0].params["valueToSum"].get<double>(), 0.0025);
    EXPECT_EQ(social[0].params["EVENT_PARAM_AD_TYPE"], "banner");
}

TEST_F(AdAnalyticsTest, RewardedMilestonesStopAfterTheFifth) {
    for (int i = 0; i < 6; ++i)
        Raise(AdEvent::REWARDED_DISPLAYED);
    EXPECT_THAT(Names("backend.jsonl"),
                ElementsAre("rv_watched_1", "rv_watched_2", "rv_watched_3", "rv_watched_4", "rv_watched_5"));
    // The stored number is that of the next ad, so it starts at 1: five displays bring it to 6 and
    // the sixth leaves it there.
    EXPECT_EQ(Pref("rvWatchedPrefKey", 0), 6);
}

TEST_F(AdAnalyticsTest, InterstitialMilestonesAtOneFiveTenFifteenTwentyAndCountingStopsAfterTwentyOne) {
    for (int i = 0; i < 25; ++i)
        Raise(AdEvent::INTERSTITIAL_DISPLAYED);
    EXPECT_THAT(Names("backend.jsonl"),
                ElementsAre("interstitial_watched_1", "interstitial_watched_5", "interstitial_watched_10",
                            "interstitial_watched_15", "interstitial_watched_20"));
    // After the twentieth display the stored number is 21, and the remaining five no longer raise
    // it.
    EXPECT_EQ(Pref("interstitialWatchedPrefKey", 0), 21);
}

TEST_F(AdAnalyticsTest, MilestonesCountWhileTheBackendIsDown) {
    ThirdPartyInitializer::isBackendReady = false;
    Raise(AdEvent::REWARDED_DISPLAYED);
    EXPECT_THAT(Names("backend.jsonl"), IsEmpty());
    // One display moves the stored number from 1 to 2 although no milestone was sent.
    EXPECT_EQ(Pref("rvWatchedPrefKey", 0), 2);
}

TEST_F(AdAnalyticsTest, RevenueThatIsNotANumberSendsZeroValuesAndKeepsItsText) {
    AdEventData data("unit", AdEvent::MREC_REVENUE_PAID, "net", 0, "", "u");
    // Raise takes a number, so text that cannot be parsed has to be set on the data directly.
    data.adRevenue = "n/a";
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, data);
    EXPECT_EQ(Events().back().params["revenue"], "n/a");
    EXPECT_EQ(Lines("attribution.jsonl").back().params["af_revenue"], "n/a");
    EXPECT_EQ(Lines("backend.jsonl").back().params["value"].get<double>(), 0.0);
    EXPECT_EQ(Lines("social.jsonl").back().params["valueToSum"].get<double>(), 0.0);
}

TEST_F(AdAnalyticsTest, DismissalsAndFailuresOnlyUpdateTheStoredTexts) {
    Raise(AdEvent::INTERSTITIAL_DISMISSED, 0.5, "other");
    Raise(AdEvent::REWARDED_FAIL);
    Raise(AdEvent::REWARDED_RECEIVE_REWARD);
    EXPECT_THAT(Events(), IsEmpty());
    // The later events replace "other" with "net", while the placement still reads interstitial
    // after two rewarded events.
    EXPECT_EQ(facade_->adNetworkName, "net");
    EXPECT_EQ(facade_->currentAdPlacement, AdPlacement::interstitial);
}

TEST_F(AdAnalyticsTest, AnInactiveFacadeHearsNoAds) {
    facade_->GetObject().SetActive(false);
    Raise(AdEvent::INTERSTITIAL_DISPLAYED);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST(AdEventDataTest, RevenueTextKeepsSixDecimalsAndReadsZeroPointZeroFromOneUp) {
    EXPECT_EQ(AdEventData::RevenueText(0), "0");
    // Rounded at the sixth decimal; trailing zeros are dropped, so 0.5 stays "0.5".
    EXPECT_EQ(AdEventData::RevenueText(0.0123456), "0.012346");
    EXPECT_EQ(AdEventData::RevenueText(0.5), "0.5");
    EXPECT_EQ(AdEventData::RevenueText(1), "0.0");
    EXPECT_EQ(AdEventData::RevenueText(1.5), "0.0");
    EXPECT_EQ(AdEventData::RevenueText(-1), "-1");
    EXPECT_EQ(AdEventData::RevenueText(std::numeric_limits<double>::quiet_NaN()), "0.0");
    EXPECT_EQ(AdPlayedPageName(AdPlayedPage::tripple_reward), "tripple_reward");
    EXPECT_EQ(AdPlacementName(AdPlacement::rv), "rv");
}

}  // namespace
}  // namespace Quillon::testing
