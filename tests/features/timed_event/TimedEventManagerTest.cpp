/*
 * Checks how a schedule, the clock and the player's level together give the event's state, how
 * wins add up to a chest at 25, and that a chest is paid once. The usual path is Serve(), Start(),
 * Fetched(), then wins, claims or passing time. Each new schedule needs another Fetched() to take
 * effect. Progress is read from the saved preferences, so some tests also close and reopen the
 * store to check what outlives a run.
 */
#include "features/timed_event/TimedEventFixture.h"

namespace Quillon::testing {
namespace {

class TimedEventManagerTest : public TimedEventFixture {};

TEST_F(TimedEventManagerTest, TheScheduleGivesTheStateForPlayersBelowAndAboveTheGate) {
    struct Case {
        const char* name;
        // Offsets in seconds from the current clock, negative for the past.
        std::int64_t startIn, endIn;
        int level;
        TimedEventState state;
        bool haltRaised;
    };
    // The two coming events pin the gate: level 15 is locked and level 16 already passes.
    for (const Case& c : {Case{"running", -kHour, kDay, 20, TimedEventState::EventActive, false},
                          Case{"running, below the gate", -kHour, kDay, 10, TimedEventState::Locked, false},
                          Case{"coming", kHour, kDay, 16, TimedEventState::EventNotActive, false},
                          Case{"coming, below the gate", kHour, kDay, 15, TimedEventState::Locked, false},
                          Case{"over", -kDay, -kHour, 20, TimedEventState::NotAvailable, true}}) {
        SCOPED_TRACE(c.name);
        // Every case needs its own manager. The world reset drops the last one, and clearing the
        // table drops its listeners along with the tally, which is why the tally is added again.
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_HAULTED,
                                                    EventSystem::Callback(&halted, &EventTally::On), 0);
        halted = {};
        Reach(c.level);
        Serve(Now() + c.startIn, Now() + c.endIn);
        auto& event = Start();
        Fetched();
        EXPECT_EQ(event.State(), c.state);
        EXPECT_EQ(halted.count, c.haltRaised ? 1 : 0);
        // Locked and coming events still count as available; of these cases only the one that is
        // over does not.
        EXPECT_EQ(event.IsEventAvailable(), !c.haltRaised);
    }
}

TEST_F(TimedEventManagerTest, AnEmptyValueHaltsTheEventAndClearsItsProgress) {
    RunningEventWith(7);
    ASSERT_EQ(Levels(), 7);
    // Empty text removes the key, so a successful fetch finds no schedule at all. That ends the
    // event, unlike an unreadable value, which leaves the old schedule standing.
    Serve("");
    Fetched();
    EXPECT_FALSE(timedEvent->CanRunTimedEvent());
    EXPECT_EQ(halted.count, 1);
    EXPECT_EQ(Levels(), 0);
}

TEST_F(TimedEventManagerTest, WinsCountUpToTheTwentyFifthAndDailyPuzzlesDoNotCount) {
    RunningEventWith(3);
    EXPECT_EQ(Levels(), 3);
    EXPECT_TRUE(timedEvent->isPlayerProgressed);

    // The game type is looked at when the win is raised, so switching it around the two wins is
    // enough to leave them out.
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    Win(2);
    EXPECT_EQ(Levels(), 3);
    GlobalVariables::SelectedGameType = GameType::LevelMatch;

    // 3 + 21 = 24, one short of the chest. The next win completes it and also clears the progress
    // mark, and a further one leaves the count at 25.
    Win(21);
    EXPECT_EQ(Levels(), 24);
    EXPECT_FALSE(Completed());
    Win();
    EXPECT_EQ(Levels(), 25);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(timedEvent->isPlayerProgressed);
    Win();
    EXPECT_EQ(Levels(), 25);
}

TEST_F(TimedEventManagerTest, ALockedPlayerWhoPassesTheGateIsEvaluatedOnTheNextWinWhichItselfDoesNotCount) {
    Reach(15);
    Serve(Now() - kHour, Now() + kDay);
    auto& event = Start();
    Fetched();
    ASSERT_EQ(event.State(), TimedEventState::Locked);
    // Reach() only changes globals; the manager stays locked until a win makes it look again. That
    // win is used up by the evaluation, so counting begins with the one after it.
    Reach(16);
    Win();
    EXPECT_EQ(event.State(), TimedEventState::EventActive);
    EXPECT_EQ(Levels(), 0);
    Win();
    EXPECT_EQ(Levels(), 1);
}

TEST_F(TimedEventManagerTest, TheStartArrivingMakesTheEventActiveEvenBelowTheGate) {
    Reach(3);
    Serve(Now() + 90, Now() + kDay);
    auto& event = Start();
    Fetched();
    ASSERT_EQ(event.State(), TimedEventState::Locked);
    EXPECT_EQ(event.GetEventStartOrEndTimer(), "1m 30s");
    Play(60, 60);
    EXPECT_EQ(event.GetEventStartOrEndTimer(), "0m 30s");
    // 60 + 31 = 91 seconds, one past the start. The gate is not asked again when the countdown
    // runs out, so even level 3 becomes active.
    Play(31, 31);
    EXPECT_EQ(event.State(), TimedEventState::EventActive);
    // The end was set one day from the first moment and 91 seconds have gone: 86400 - 91 = 86309.
    EXPECT_EQ(event.eventTimer->pRemainingTime(), kDay - 91);
}

TEST_F(TimedEventManagerTest, TheEndGrantsAFinishedChestOnceWithoutTheScreenAndClearsTheProgress) {
    RunningEventWith(25);
    // Taken after the wins and before the end, so the difference is the chest alone.
    const int coins = Coins();
    const int undo = PlayerResourceManager::GetBalance(StoreItems::UNDO_POWERUP_ITEM_ID);
    const auto& contents = tables.timedEventChestRewardsData.chestDataHolder.chestRewardDictionary.at(0);
    // Four long frames bring the clock exactly to the end, and the extra second in short frames
    // carries it past, so the countdown can notice.
    Play(kDay, 4);
    Play(1, 60);
    EXPECT_EQ(timedEvent->State(), TimedEventState::NotAvailable);
    EXPECT_EQ(claimed.count, 1);
    EXPECT_EQ(Coins(), coins + contents.coins);
    EXPECT_EQ(PlayerResourceManager::GetBalance(StoreItems::UNDO_POWERUP_ITEM_ID), undo + contents.undoPowerups);
    EXPECT_TRUE(lives->isUnlimitedLives());
    EXPECT_EQ(Levels(), 0);
    // Both flags are false again after the payout, yet fetching the ended schedule once more must
    // not pay a second time.
    EXPECT_FALSE(Completed());
    EXPECT_FALSE(Claimed());
    Fetched();  // the same schedule again: nothing more is paid
    EXPECT_EQ(claimed.count, 1);
    EXPECT_EQ(Coins(), coins + contents.coins);
}

TEST_F(TimedEventManagerTest, AClaimedChestIsPaidOnceHoweverOftenItIsUnlocked) {
    RunningEventWith(25);
    const int coins = Coins();
    // Each round raises the whole claim, click and then unlock; only the first may pay.
    for (int i = 0; i < 3; ++i) {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_CLAIM_CLICK);
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_CHEST_UNLOCKED);
    }
    EXPECT_EQ(claimed.count, 1);
    EXPECT_TRUE(Claimed());
    // The amount is fixed here and not read from the table, so a change to the shipped chest needs
    // a change here too.
    EXPECT_EQ(Coins(), coins + 250);
}

TEST_F(TimedEventManagerTest, BeforeTheTwentyFifthWinTheClaimOpensNothing) {
    RunningEventWith(24);
    const int coins = Coins();
    // With 24 wins the click must lead neither to a claim nor to coins.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_CLAIM_CLICK);
    EXPECT_EQ(claimed.count, 0);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(TimedEventManagerTest, AFailedFetchOrABadValueKeepsTheScheduleAndTheProgress) {
    RunningEventWith(7);
    // A copy, so the comparison at the end is with the schedule as it was before the bad values.
    const EventTimerData before = timedEvent->pEventTimerData();
    // The key is missing, which would halt the event after a successful fetch; after a failed one
    // the table must not count.
    Serve("");
    Fetched(/*failed=*/true);
    // Each value fails in its own way: broken JSON, a text where a number belongs, a number too
    // large for 64 bits, and an array in place of an object.
    for (const char* bad :
         {"{not json", R"({"startEpoch":"soon","canRun":true})", R"({"endEpoch":1e30,"canRun":true})", "[1,2]"}) {
        SCOPED_TRACE(bad);
        Serve(bad);
        Fetched();
        Fetched(/*failed=*/true);
    }
    EXPECT_EQ(halted.count, 0);
    EXPECT_EQ(Levels(), 7);
    EXPECT_EQ(timedEvent->pEventTimerData(), before);
    EXPECT_EQ(timedEvent->State(), TimedEventState::EventActive);
}

TEST_F(TimedEventManagerTest, ProgressBelongsToOneStartAChangedEndOrArtKeepsIt) {
    RunningEventWith(7);
    // The start is what ties progress to an event, so the next schedule must repeat it exactly
    // while its end and art change.
    const std::int64_t start = timedEvent->pEventTimerData().startEpoch;
    Serve(start, Now() + 2 * kDay, true, 1);
    Fetched();
    EXPECT_EQ(Levels(), 7);
    EXPECT_EQ(timedEvent->artAssetsIndex, 1);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::timed_event_art_assets_index, -1), 1);

    // One minute later is still in the past, so the event goes on running, but it counts as
    // another event. The seven wins are dropped, and nothing is paid for them.
    Serve(start + 60, Now() + 2 * kDay, true, 1);
    Fetched();
    EXPECT_EQ(Levels(), 0);
    EXPECT_EQ(claimed.count, 0);
}

TEST_F(TimedEventManagerTest, AFinishedChestIsPaidOnceWhenItsEventEndedWhileTheGameWasClosed) {
    struct Case {
        const char* name;
        bool nextWeek;  // the next event is served, or the old one again
    };
    for (const Case& c : {Case{"the old schedule", false}, Case{"the next event", true}}) {
        SCOPED_TRACE(c.name);
        RunningEventWith(25);
        const std::int64_t start = timedEvent->pEventTimerData().startEpoch;
        const std::int64_t end = timedEvent->pEventTimerData().endEpoch;
        ASSERT_TRUE(Completed());
        // From here the game is closed: listeners go, the clock moves, and the store is opened
        // again, so the finished chest can only be known from what was saved.
        Quit();
        EventSystem::QuillEventHandler::CleanUpTable();
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED,
                                                    EventSystem::Callback(&claimed, &EventTally::On), 0);
        claimed = {};
        // The clock takes milliseconds. Three days on, an event that had one day left has been
        // over for two.
        engine::Clock::Advance(3 * kDay * 1000);
        Reopen();
        Launch();
        Reach(20);
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        // Read after the relaunch and before any schedule arrives, so only the late payout can
        // change it.
        const int coins = Coins();
        c.nextWeek ? Serve(Now() - kHour, Now() + kDay) : Serve(start, end);
        Start();
        Fetched();
        // The second fetch checks that the late payout does not repeat.
        Fetched();
        EXPECT_EQ(claimed.count, 1);
        EXPECT_EQ(Coins(), coins + 250);
        EXPECT_EQ(Levels(), 0);
        EXPECT_FALSE(Completed());
        EXPECT_EQ(timedEvent->State(), c.nextWeek ? TimedEventState::EventActive : TimedEventState::NotAvailable);
        Quit();
        // Puts the clock back so the next case starts from the same moment and not three days
        // later.
        engine::Clock::UseManual(kStart);
        Launch();
    }
}

TEST_F(TimedEventManagerTest, AnArtIndexOutsideTheListFallsBackAndItsParityGivesTheType) {
    Reach(20);
    auto& event = Start();
    struct Case {
        int index, adopted;
        TimedEventManager::EventType type;
    };
    // Indexes 0 and 1 are the sets in the list, and anything else becomes 1. The type follows the
    // adopted index: 2 is even, but it falls back to 1 and so gives Generic.
    for (const Case& c :
         {Case{0, 0, TimedEventManager::EventType::Festive}, Case{1, 1, TimedEventManager::EventType::Generic},
          Case{5, 1, TimedEventManager::EventType::Generic}, Case{-1, 1, TimedEventManager::EventType::Generic},
          Case{2, 1, TimedEventManager::EventType::Generic}}) {
        SCOPED_TRACE(c.index);
        Serve(Now() - kHour, Now() + kDay, true, c.index);
        Fetched();
        EXPECT_EQ(event.pEventTimerData().index, c.adopted);
        EXPECT_EQ(event.artAssetsIndex, c.adopted);
        EXPECT_EQ(event.GetEventType(), c.type);
        ASSERT_NE(event.CurrentArt(), nullptr);
        EXPECT_EQ(event.CurrentArt()->title, tables.timedEventData.eventPopUpData[c.adopted].title);
    }
    // Views that index the list on their own find a set for any number.
    for (std::int64_t index : {std::int64_t{-7}, std::int64_t{2}, std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(event.ArtAt(index), &event.pTimedEventData().eventPopUpData[1]);
}

TEST_F(TimedEventManagerTest, HugeEpochsSaturateTheCounts) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // The true distance does not even fit in 64 bits, so the count must stop at the 32-bit limit
    // and not wrap to the other sign.
    EXPECT_EQ(LiteTimer::SecondsBetween(kMin, kMax), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LiteTimer::SecondsBetween(kMax, kMin), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LiteTimer::SecondsBetween(0, 90), 90);

    Reach(20);
    Serve(kMin, kMax);
    auto& event = Start();
    Fetched();
    EXPECT_EQ(event.State(), TimedEventState::EventActive);
    EXPECT_EQ(event.eventTimer->pRemainingTime(), std::numeric_limits<std::int32_t>::max());
    Play(5, 300);
    EXPECT_EQ(event.State(), TimedEventState::EventActive);
    EXPECT_GT(event.eventTimer->pRemainingTime(), 0);
    // The sum is simply the largest value, written so that it cannot overflow. The start now lies
    // as far ahead as possible, and its countdown is capped too.
    Serve(Now() + (kMax - Now()), kMax);
    Fetched();
    EXPECT_EQ(event.State(), TimedEventState::EventNotActive);
    EXPECT_EQ(event.eventTimer->pRemainingTimeToStart(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(TimedEventManagerTest, TheCountdownKeepsToTheClockWithSlowFramesAndAfterAPause) {
    Reach(20);
    Serve(Now() - kHour, Now() + 1000);
    auto& event = Start();
    Fetched();
    auto& timer = *event.eventTimer;
    // Frames that take a second of the clock but report half of it.
    for (int i = 0; i < 20; ++i) {
        // After 20 such frames the clock has moved 20 seconds but the frames report only 10.
        // Adding up frame times would leave 990; following the clock leaves 980.
        engine::Clock::Advance(1000);
        engine::World::RunFrame(0.5);
    }
    EXPECT_NEAR(timer.pRemainingTime(), 980, 1);
    // Asleep for ten minutes: the first second after waking catches up.
    engine::Clock::Advance(600 * 1000);
    Play(1, 60);
    // 980 - 600 - 1 = 379, with one second of tolerance.
    EXPECT_NEAR(timer.pRemainingTime(), 379, 1);
    // Over the end while asleep: the end is told once the game runs again.
    engine::Clock::Advance(1000 * 1000);
    Play(1, 60);
    EXPECT_EQ(event.State(), TimedEventState::NotAvailable);
}

TEST_F(TimedEventManagerTest, TheLocalDefaultStandsUntilAScheduleArrives) {
    Reach(20);
    auto& event = Start();
    // Nothing was served or fetched, so the event is unavailable without having been halted, and
    // no halt is raised.
    EXPECT_EQ(event.State(), TimedEventState::NotAvailable);
    EXPECT_FALSE(event.HasSchedule());
    EXPECT_EQ(event.pEventTimerData(), EventTimerData{});
    // The default index is 1, the same set that an index outside the list falls back to.
    EXPECT_EQ(EventTimerData{}.index, 1);
    EXPECT_EQ(halted.count, 0);
}

}  // namespace
}  // namespace Quillon::testing
