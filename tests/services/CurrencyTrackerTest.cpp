/*
 * Checks the bookkeeping that splits each currency into a free and a paid bucket and reports each
 * movement as an analytics event. A positive amount is a source and fills the bucket named by the
 * paid flag; a negative one is a sink and may draw on both. The buckets are stored preferences, so
 * the cases seed them, call the tracker and compare both the preferences and the events. Seeding
 * at first launch and the welcome bonus touch the same buckets, so the last cases check that only
 * one of them fills them.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PK = PlayerPrefWrapper::PlayerPrefKeys;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class CurrencyTrackerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Start();
        // The world owns the component; this plain pointer is valid only while the "Tracker"
        // object lives.
        tracker_ = &*engine::Object::Create("Tracker")->Add<QuillonAnalyticsCurrencyTracker>();
    }
    // A missing key reads as 0, so this cannot tell an empty bucket from one that was never
    // written.
    static int Pref(PK key) { return PlayerPrefWrapper::GetPlayerPrefsInt(key, 0); }
    static void SetPref(PK key, int value) { PlayerPrefWrapper::SetPlayerPrefsInt(key, value); }

    QuillonAnalyticsCurrencyTracker* tracker_ = nullptr;
};

// One sink call with the balances before and after. The amount is negative as passed to the
// tracker, while the event values are its positive size.
struct SinkCase {
    int freeCoins, paidCoins, amount;
    bool isPaid;
    int freeAfter, paidAfter;
    std::vector<std::pair<std::string, std::string>> events;  // name, value
};

// The named bucket gives what it has and the other takes the rest, even below zero. With 10 free
// and 25 paid, a free sink of 30 takes 10 free and 20 paid, leaving 0 and 5. A paid sink of 30
// with no paid coins falls wholly on the free bucket: 10 becomes -20.
TEST_F(CurrencyTrackerTest, SinksDrawFromTheNamedBucketFirstAndSplitIntoFreeThenPaid) {
    const std::vector<SinkCase> cases{
        {10, 0, -30, true, -20, 0, {{"sink_free_coins", "30"}}},
        {10, 50, -30, true, 10, 20, {{"sink_paid_coins", "30"}}},
        {10, 25, -30, false, 0, 5, {{"sink_free_coins", "10"}, {"sink_paid_coins", "20"}}},
        {40, 0, -30, false, 10, 0, {{"sink_free_coins", "30"}}},
        {0, 0, -5, false, 0, -5, {{"sink_paid_coins", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.freeCoins << "/" << c.paidCoins << " " << c.amount);
        SetPref(PK::free_coins, c.freeCoins);
        SetPref(PK::paid_coins, c.paidCoins);
        // Events pile up in one file across the cases, so each case looks only at the lines added
        // after this count.
        auto before = Events().size();
        tracker_->UpdateCoins("Purchase_Powerup", c.amount, c.isPaid);
        EXPECT_EQ(Pref(PK::free_coins), c.freeAfter);
        EXPECT_EQ(Pref(PK::paid_coins), c.paidAfter);
        auto events = Events();
        std::vector<std::pair<std::string, std::string>> sent;
        for (auto i = before; i < events.size(); ++i) {
            sent.emplace_back(events[i].name, events[i].params["value"].get<std::string>());
            // Coin texts are lower-cased.
            EXPECT_EQ(events[i].params["spend_on"], "purchase_powerup");
        }
        // Covers order as well as content: when a sink is split, the free part is reported before
        // the paid part.
        EXPECT_EQ(sent, c.events);
    }
}

TEST_F(CurrencyTrackerTest, SourcesFillTheirBucketAndNameTheirEvent) {
    tracker_->UpdateCoins("bank", 100, true);
    tracker_->UpdateCoins("Triple_Reward", 7, false);
    tracker_->UpdateLives("regenerate", 2, false);
    tracker_->UpdateLives("", 3, true);
    tracker_->UpdateBuildCurrency("Golden_Tile", 4, false);
    tracker_->UpdatePowerups("LevelChest", PowerUpType::Super_Undo, 1, false);
    tracker_->UpdatePowerups("", PowerUpType::Mixer, 2, true);
    // An amount of zero is neither source nor sink: eight calls are made but seven events are
    // expected.
    tracker_->UpdateCoins("nothing", 0, false);

    auto events = Events();
    // Event names are matched letter for letter, spelling included, because they are the
    // identifiers written to the event file.
    ASSERT_THAT(EventNames(events),
                ElementsAre("source_paid_coins", "source_free_coins", "source_free_life", "source_paid_lives",
                            "source_free_blue_leaf", "source_free_powerups", "soucre_paid_powerups"));
    // The paid coin source carries its value alone: the text "bank" is not sent.
    EXPECT_EQ(Own(events[0]), (Pairs{{"value", "100"}}));
    EXPECT_EQ(Own(events[1]), (Pairs{{"source", "triple_reward"}, {"value", "7"}}));
    EXPECT_EQ(Own(events[4]), (Pairs{{"source", "golden_tile"}, {"value", "4"}}));
    // For free sources both the power-up's name and the source text are lower-cased.
    EXPECT_EQ(Own(events[5]), (Pairs{{"powerup", "super_undo"}, {"source", "levelchest"}, {"value", "1"}}));
    EXPECT_EQ(Own(events[6]), (Pairs{{"powerup", "mixer"}, {"value", "2"}}));
    EXPECT_EQ(Pref(PK::paid_coins), 100);
    EXPECT_EQ(Pref(PK::free_coins), 7);
    EXPECT_EQ(Pref(PK::paid_life), 3);
    // The preference keys do not follow the enum's names: Super_Undo is kept under the return3 key
    // and Mixer under the suffle key.
    EXPECT_EQ(Pref(PK::free_return3_powerup), 1);
    EXPECT_EQ(Pref(PK::paid_suffle_powerup), 2);
}

TEST_F(CurrencyTrackerTest, SinksOfLivesLotusAndPowerUpsKeepTheCallersText) {
    // With one free undo, a sink of three is split into 1 free and 2 paid, each with its own
    // event.
    SetPref(PK::free_undo_powerup, 1);
    tracker_->UpdatePowerups("On_Level", PowerUpType::Undo, -3, false);
    // Asked for as paid, but the paid bucket is empty, so the life is booked and reported as free;
    // the lotus call below behaves the same way.
    tracker_->UpdateLives("Level_Lost", -1, true);
    tracker_->UpdateBuildCurrency("Room_Decoration", -2, true);
    auto events = Events();
    ASSERT_THAT(EventNames(events),
                ElementsAre("sink_free_powerups", "sink_paid_powerups", "sink_free_life", "sink_free_blue_leaf"));
    EXPECT_EQ(Own(events[0]), (Pairs{{"powerup", "Undo"}, {"spend_on", "On_Level"}, {"value", "1"}}));
    EXPECT_EQ(Own(events[1]), (Pairs{{"powerup", "Undo"}, {"spend_on", "On_Level"}, {"value", "2"}}));
    EXPECT_EQ(events[2].params["spend_on"], "Level_Lost");
}

TEST_F(CurrencyTrackerTest, BucketsSaturateAndSinksOfTheLargestAmountAreExact) {
    // One below the maximum plus 10 would overflow, so the bucket has to stop at the maximum.
    SetPref(PK::free_coins, std::numeric_limits<int>::max() - 1);
    tracker_->UpdateCoins("bonus", 10, false);
    EXPECT_EQ(Pref(PK::free_coins), std::numeric_limits<int>::max());

    SetPref(PK::free_coins, 0);
    SetPref(PK::paid_coins, std::numeric_limits<int>::min() + 1);
    // The size of the smallest int is 2147483648, which does not fit an int. The free bucket is
    // empty, so the paid one takes it all and stops at the minimum, while the event must still
    // give the exact amount.
    tracker_->UpdateCoins("drain", std::numeric_limits<int>::min(), false);
    EXPECT_EQ(Pref(PK::paid_coins), std::numeric_limits<int>::min());
    EXPECT_EQ(Events().back().params["value"], "2147483648");
}

TEST_F(CurrencyTrackerTest, AWonLevelBooksItsCoinsAndLotus) {
    // Gives the tracker a frame to start before the win is raised.
    engine::World::RunFrames(1);
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_WON);
    EXPECT_THAT(EventNames(Events()), ElementsAre("source_free_coins", "source_free_blue_leaf"));
    EXPECT_EQ(Pref(PK::free_coins), QuillonConfig::WIN_REWARD_COIN_COUNT);
}

TEST_F(CurrencyTrackerTest, FirstSessionSeedingOnlyWhenNoBucketExists) {
    // Without this hook the launch books no welcome bonus, which leaves the buckets absent for the
    // seeding under test.
    PlayerDataManager::reportWelcomeBonus = nullptr;
    Launch();
    // Going by these checks, HasKeys is true while no bucket is stored and false once seeding has
    // written them, the reverse of what its name suggests.
    ASSERT_TRUE(QuillonAnalyticsCurrencyTracker::HasKeys());
    tracker_->CheckAndInitFirstTime();
    EXPECT_EQ(Pref(PK::free_coins), QuillonConfig::DEFAULT_COIN_BALANCE);
    EXPECT_EQ(Pref(PK::free_undo_powerup), QuillonConfig::DEFAULT_UNDO_POWERUP_BALANCE);
    EXPECT_FALSE(QuillonAnalyticsCurrencyTracker::HasKeys());

    SetPref(PK::free_coins, 1);
    tracker_->CheckAndInitFirstTime();
    // A second seeding must not touch a stored balance; otherwise the player's 1 coin would jump
    // back to the default.
    EXPECT_EQ(Pref(PK::free_coins), 1);
}

TEST_F(CurrencyTrackerTest, AWelcomeBonusBookedFirstLeavesNothingToSeed) {
    Launch();
    EXPECT_THAT(EventNames(Events()),
                ElementsAre("source_free_coins", "source_free_blue_leaf", "source_free_life", "source_free_powerups",
                            "source_free_powerups", "source_free_powerups"));
    EXPECT_EQ(Events()[2].params["value"], "5");
    tracker_->CheckAndInitFirstTime();
    // Still a single default balance: seeding on top of the bonus would have changed it.
    EXPECT_EQ(Pref(PK::free_coins), QuillonConfig::DEFAULT_COIN_BALANCE);
    EXPECT_EQ(Pref(PK::free_life), 5);
}

TEST_F(CurrencyTrackerTest, WithoutTheFacadeTheBucketsStillMove) {
    engine::Object::Destroy(AllAnalyticsManager::instance->GetObjectRef());
    // Lets a frame pass so that the destruction has taken effect before the tracker looks for the
    // facade.
    engine::World::RunFrames(1);
    tracker_->UpdateCoins("bank", 5, true);
    EXPECT_EQ(Pref(PK::paid_coins), 5);
    EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
}  // namespace Quillon::testing
