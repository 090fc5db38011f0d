/*
 * Checks how lives are lost, regained, stored and made unlimited, on a clock the tests move
 * themselves. A test usually writes what an earlier session left behind, opens the manager so that
 * its first frame catches up, lets time pass, and compares the manager's answers with the stored
 * values. Due times are stored as text instants in seconds, with "0" for nothing due, while the
 * life count sits in the secure preferences. The stored state must therefore be written before the
 * manager is opened.
 */
#include "economy/resources/LivesManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy/EconomyFixture.h"
#include "economy/resources/LivesRules.h"
#include "engine/storage/Clock.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// Listens through a member function, so the event table holds a pointer to this object; the
// fixture empties the table in TearDown while the counter is still alive.
struct RefillCounter {
    int count = 0;
    void OnRefilled(const EventSystem::Payload&) { ++count; }
};

class LivesManagerTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        EventSystem::QuillEventHandler::CleanUpTable();
        // The listener must be there before Open(), whose first frame can already raise the refill
        // event. Emptying the table first keeps listeners of other tests out of the count.
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_LIFE_REFILLED,
                                                    EventSystem::Callback(&refills, &RefillCounter::OnRefilled));
    }
    void TearDown() override {
        EventSystem::QuillEventHandler::CleanUpTable();
        EconomyFixture::TearDown();
    }

    // Starts the game's lives; the first frame runs the first check.
    LivesManager& Open() {
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        engine::World::RunFrames(1);
        return *lives;
    }
    // Time passes while the game runs: the clocks move and a frame runs the checks that fell due.
    void Play(double seconds) {
        // The clock moves before the frame, so the checks run by that frame see the new time. Both
        // get the same span; the clock drops what is below a millisecond.
        engine::Clock::Advance(static_cast<std::int64_t>(seconds * 1000));
        engine::World::RunFrame(seconds);
    }
    static double Now() { return static_cast<double>(engine::Clock::NowMilliseconds()) / 1000.0; }
    // A missing key comes back as "?", so it cannot pass for the stored "0" that means nothing
    // due.
    static std::string Stored(std::string_view key) { return PlayerPrefWrapper::GetPlayerPrefsString(key, "?"); }
    // Seconds until the stored instant. It makes sense only while a life is due: with "0" stored
    // the result would be far below zero.
    static double StoredDueIn() {
        return LivesRules::ReadInstant(Stored(LivesManager::ID_REGENERATION_TIMESTAMP)) - Now();
    }
    // A player who left with `count` lives and the next one due `dueIn` seconds later.
    static void Left(int count, double dueIn) {
        // Marks the player as returning; without it the manager would treat the start as a first
        // launch and fill the lives whatever count is stored.
        PlayerPrefWrapper::SetPlayerPrefsInt(LivesManager::ID_FIRST_TIME, 1);
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::lm_current_lives, count);
        PlayerPrefWrapper::SetPlayerPrefsAsString(LivesManager::ID_REGENERATION_TIMESTAMP,
                                                  LivesRules::WriteInstant(Now() + dueIn));
        PlayerPrefWrapper::SetPlayerPrefsAsString(LivesManager::ID_UNLIMITED_TIMESTAMP, "0");
    }

    RefillCounter refills;
    engine::Ref<LivesManager> lives;
};

TEST_F(LivesManagerTest, AFirstLaunchFillsTheFiveLivesAtTheFirstCheck) {
    auto& manager = Open();
    EXPECT_EQ(manager.getCurrentLives(), 5);
    EXPECT_EQ(refills.count, 1);
    EXPECT_EQ(Stored(LivesManager::ID_REGENERATION_TIMESTAMP), "0");
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::lm_current_lives, -1), 5);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(LivesManager::ID_FIRST_TIME, 0), 1);
    EXPECT_EQ(manager.getTimeLeftMsg(), "Full");
    EXPECT_EQ(manager.getCurrentLivesMsg(), "5");
    Play(5);
    EXPECT_EQ(refills.count, 1) << "the check stops once lives are full";
}

TEST_F(LivesManagerTest, LosingLivesStartsOneRegenerationThatKeepsItsDueInstant) {
    auto& manager = Open();
    std::vector<std::string> messages;
    LivesManager::onLivesChanged.Add([&](const std::string& message) { messages.push_back(message); });
    manager.looseOneLife();
    EXPECT_EQ(manager.getCurrentLives(), 4);
    // A life takes 30 minutes, 1800 s. The loss from full lives is what starts the countdown.
    EXPECT_NEAR(StoredDueIn(), 1800, 1e-3);
    Play(100);
    manager.looseOneLife();
    EXPECT_EQ(manager.getCurrentLives(), 3);
    // The second loss does not restart the countdown: 1800 - 100 = 1700 s remain, shown as 28:20.
    EXPECT_NEAR(StoredDueIn(), 1700, 1e-3);
    EXPECT_EQ(manager.getTimeLeftMsg(), "28:20");
    EXPECT_EQ(messages, (std::vector<std::string>{"4", "3"}));

    Play(1700);
    EXPECT_EQ(manager.getCurrentLives(), 4);
    // One life is back and two more are missing at this point at most, so the next countdown
    // begins with a full 1800 s.
    EXPECT_NEAR(StoredDueIn(), 1800, 1.5);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::lm_current_lives, -1), 4);
    // Four losses use up the four lives; the fifth, after the loop, must leave the count at 0 and
    // not below.
    for (int i = 0; i < 4; ++i)
        manager.looseOneLife();
    manager.looseOneLife();
    EXPECT_EQ(manager.getCurrentLives(), 0);
    EXPECT_FALSE(manager.canPlay());
}

TEST_F(LivesManagerTest, LivesCatchUpAcrossARestartWithAMovedClock) {
    struct Case {
        const char* what;
        int lives;
        double dueIn;
        double away;  // how far the device clock moved while the game was closed
        int after;
        double nextDueIn;  // -1: full, nothing due
    };
    // Each 1800 s past the due instant gives one more life. In the second case lives fall due at
    // 100 s and 1900 s, so 2 become 4 after 2100 s, and the next is due at 3700, 1600 s away. A
    // clock set back a day would put the due instant 86500 s off, so the wait is cut to 1800 s. A
    // year forward still stops at five lives.
    for (const auto& c : {
             Case{"closed for 4000 s", 3, 100, 4000, 5, -1},
             Case{"overdue 2000 s", 2, 100, 2100, 4, 1600},
             Case{"clock set back a day", 3, 100, -86400, 3, 1800},
             Case{"clock set forward a year", 1, 1000, 365 * 86400.0, 5, -1},
         }) {
        SCOPED_TRACE(c.what);
        Left(c.lives, c.dueIn);
        engine::Clock::SetDevice(engine::Clock::Now() + static_cast<std::int64_t>(c.away));
        auto& manager = Open();
        EXPECT_EQ(manager.getCurrentLives(), c.after);
        if (c.nextDueIn < 0) {
            EXPECT_EQ(Stored(LivesManager::ID_REGENERATION_TIMESTAMP), "0");
        } else {
            EXPECT_NEAR(StoredDueIn(), c.nextDueIn, 1.0);
        }
        Quit();
    }
}

TEST_F(LivesManagerTest, AnUnreadableStoredInstantCountsAsNothingStored) {
    Left(2, 0);
    PlayerPrefWrapper::SetPlayerPrefsAsString(LivesManager::ID_REGENERATION_TIMESTAMP, "soon");
    // C's strtod accepts "nan" as a number, so a successful parse alone is not enough to take the
    // text as an instant.
    PlayerPrefWrapper::SetPlayerPrefsAsString(LivesManager::ID_UNLIMITED_TIMESTAMP, "nan");
    auto& manager = Open();
    // With no usable due instant the two stored lives are filled up to five.
    EXPECT_EQ(manager.getCurrentLives(), 5);
    EXPECT_FALSE(manager.isUnlimitedLives());
    EXPECT_EQ(manager.getTimeLeftMsg(), "Full");
}

TEST_F(LivesManagerTest, UnlimitedMinutesRefillFirstAndExtendARunningPeriod) {
    Left(2, 900);
    auto& manager = Open();
    int notices = 0;
    LivesManager::onLivesChanged.Add([&](const std::string&) { ++notices; });
    manager.getUnlimitedLivesFor_Min(30);
    EXPECT_EQ(manager.getCurrentLives(), 5);
    EXPECT_EQ(notices, 3 + 1 + 1);  // each regained life, the refill, and the grant
    EXPECT_TRUE(manager.IsUnlimitedLivesRewarded());
    EXPECT_EQ(manager.getCurrentLivesMsg(), "∞");
    // One second later 29:59 is left of the 30 minutes.
    Play(1);
    EXPECT_EQ(manager.getTimeLeftMsg(), "29:59");

    // Losing a level costs nothing meanwhile.
    manager.looseOneLife();
    EXPECT_EQ(manager.getCurrentLives(), 5);

    // Together with the earlier second 20 minutes have passed, so 10 are left; 30 more are added
    // to the running end and give 40:00.
    Play(20 * 60 - 1);
    manager.ResetUnlimitedLivesRewardedData();
    manager.getUnlimitedLivesFor_Min(30);
    // The flag was reset just before, and extending a running period does not set it again; only
    // the grant that started the period did.
    EXPECT_FALSE(manager.IsUnlimitedLivesRewarded());
    EXPECT_EQ(manager.getTimeLeftMsg(), "40:00");

    Play(40 * 60);
    EXPECT_FALSE(manager.isUnlimitedLives());
    EXPECT_EQ(Stored(LivesManager::ID_UNLIMITED_TIMESTAMP), "0");
    // Zero minutes must not start a period.
    manager.getUnlimitedLivesFor_Min(0);
    EXPECT_FALSE(manager.isUnlimitedLives());
}

TEST_F(LivesManagerTest, RegainingALifeRearmsTheDailyPuzzlePromptOnlyWhenItExists) {
    Left(3, 10);
    Open();
    // The fourth life comes back while the key is absent, and regaining it must not create the
    // key.
    Play(10);
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Keys::daily_puzzle_prompt));
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::daily_puzzle_prompt, 1);
    // The fifth life comes back with the key present, and this time its value changes from 1 to
    // 99.
    Play(1800);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::daily_puzzle_prompt, 0), 99);
}

TEST_F(LivesManagerTest, FixedUnlimitedPeriodsRefillAndNeverCutARunningOneShort) {
    struct Case {
        const char* what;
        std::function<void(LivesManager&)> grant;
        double seconds;
        // Lives expected right after the grant. The last case overrides it with 2, because that
        // grant does not refill.
        int lives = 5;  // the quarter of an hour only sets the end
    };
    for (const auto& c : {
             // Days other than 1, 7 and 30 count as a single day, so 3 gives 86400 s and not
             // 259200.
             Case{"the short period", [](LivesManager& m) { m.getUnlimitedLives(); }, 30},
             Case{"a day", [](LivesManager& m) { m.getUnlimitedLives(1); }, 86400},
             Case{"a week", [](LivesManager& m) { m.getUnlimitedLives(7); }, 604800},
             Case{"a month", [](LivesManager& m) { m.getUnlimitedLives(30); }, 2592000},
             Case{"any other number of days", [](LivesManager& m) { m.getUnlimitedLives(3); }, 86400},
             Case{"a quarter of an hour", [](LivesManager& m) { m.getUnlimitedLivesFor15Min(); }, 900, 2},
         }) {
        SCOPED_TRACE(c.what);
        Left(2, 100);
        auto& manager = Open();
        int notices = 0;
        LivesManager::onLivesChanged.Add([&](const std::string&) { ++notices; });
        c.grant(manager);
        EXPECT_EQ(manager.getCurrentLives(), c.lives);
        EXPECT_TRUE(manager.isUnlimitedLives());
        EXPECT_GT(notices, 0);
        EXPECT_NEAR(LivesRules::ReadInstant(Stored(LivesManager::ID_UNLIMITED_TIMESTAMP)) - Now(), c.seconds, 1e-3);
        // One second past the end, the period must be over and its stored instant back at "0".
        Play(c.seconds + 1);
        EXPECT_FALSE(manager.isUnlimitedLives());
        EXPECT_EQ(Stored(LivesManager::ID_UNLIMITED_TIMESTAMP), "0");
        Quit();
    }
    // While a long period runs, the short ones change nothing.
    Left(2, 100);
    auto& manager = Open();
    manager.getUnlimitedLives(7);
    // The week's end is kept as text and compared exactly, so a grant that moved it even slightly
    // would show. The permanent grant is refused too while the week runs, and leaves its flag at
    // 0.
    const auto end = Stored(LivesManager::ID_UNLIMITED_TIMESTAMP);
    manager.getUnlimitedLives();
    manager.getUnlimitedLives(1);
    manager.getUnlimitedLivesPermanent();
    EXPECT_EQ(Stored(LivesManager::ID_UNLIMITED_TIMESTAMP), end);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(LMConfig::PERMANENT_FULL_LIVES, 0), 0);
}

TEST_F(LivesManagerTest, PermanentLivesOutlastTheirFirstThirtySeconds) {
    Left(1, 100);
    auto& manager = Open();
    manager.getUnlimitedLivesPermanent();
    EXPECT_EQ(manager.getCurrentLives(), 5);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(LMConfig::PERMANENT_FULL_LIVES, 0), 1);
    // An hour is far beyond the first thirty seconds, yet the lives stay unlimited. There is no
    // end to count down to, so the time text is empty.
    Play(3600);
    EXPECT_TRUE(manager.isUnlimitedLives());
    EXPECT_EQ(manager.getTimeLeftMsg(), "");
    manager.looseOneLife();
    EXPECT_EQ(manager.getCurrentLives(), 5);
}

TEST_F(LivesManagerTest, AnAdsEnergyGivesAtLeastTwoLivesAndTheNextOneComesBack) {
    struct Case {
        int lives, after;
    };
    // The result is the larger of the count and 2: 0 and 1 become 2, while 4 and 5 stay.
    for (const auto& c : {Case{0, 2}, Case{1, 2}, Case{4, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.lives);
        Left(c.lives, 100);
        auto& manager = Open();
        std::vector<std::string> messages;
        LivesManager::onLivesChanged.Add([&](const std::string& message) { messages.push_back(message); });
        manager.GiveEnergyOnWatchAds();
        EXPECT_EQ(manager.getCurrentLives(), c.after);
        EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::lm_current_lives, -1), c.after);
        // Exactly one message is sent, even where the count did not change.
        EXPECT_EQ(messages, std::vector<std::string>{std::to_string(c.after)});
        Quit();
    }
    // Given with no life due (lives had been full), the regeneration starts from now.
    Left(5, 0);
    // Left() has just written an instant, so it is overwritten with "0" to get a state with no
    // life due.
    PlayerPrefWrapper::SetPlayerPrefsAsString(LivesManager::ID_REGENERATION_TIMESTAMP, "0");
    auto& manager = Open();
    // The field is set directly, past looseOneLife(), so no countdown has started. The grant has
    // to start one, or no further life would come back; after 1801 s the 2 lives have become 3.
    manager.currentLives = 0;
    manager.GiveEnergyOnWatchAds();
    EXPECT_NEAR(StoredDueIn(), 1800, 1e-3);
    Play(1801);
    EXPECT_EQ(manager.getCurrentLives(), 3);
}

TEST_F(LivesManagerTest, TheStoredLifeSlotsAndTheRewardOfTenLives) {
    Left(2, 100);
    auto& manager = Open();
    int notices = 0;
    LivesManager::onLivesChanged.Add([&](const std::string&) { ++notices; });
    manager.SetLifeSlots(3);
    EXPECT_EQ(manager.GetLifeSlots(), 5);
    // Changing the slots leaves the count held in memory as it was.
    EXPECT_EQ(manager.currentLives, 2);
    // A negative amount of this size ends at 0, not below.
    manager.SetLifeSlots(-7);
    EXPECT_EQ(manager.GetLifeSlots(), 0);

    // Sets the field and the slots to 10 without telling the listeners, so a display that waits
    // for onLivesChanged does not hear of it.
    manager.UpdateReward();
    EXPECT_EQ(manager.currentLives, 10);
    EXPECT_EQ(manager.GetLifeSlots(), 10);
    EXPECT_EQ(notices, 0);
    // The getter reports no more than five, so code that reads currentLives directly sees 10 where
    // callers of the getter see 5.
    EXPECT_EQ(manager.getCurrentLives(), 5);
}

}  // namespace
}  // namespace Quillon
