/*
 * Checks the golden tile meter: how newly won tiles enter it, how a full stage is claimed and how
 * a new period restarts it. Two stored counts drive it, the tiles in the meter and those won but
 * not yet added, together with a saved stage number. Meter() writes all three and then builds the
 * view; NewGoldenTileCollected plays the addition and calls back when the sequence is over. A full
 * stage passes through the reward screen, whose claim moves the counts and the stage.
 */
#include "board/screens/GoldenTileCollectionView.h"
#include "board/screens/LevelEndFixture.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/timers/TimerData.h"
#include "framework/timers/TimerHandler.h"
#include "framework/timers/TimerManager.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

class GoldenTileMeterTest : public LevelEndFixture {
protected:
    void SetUp() override {
        LevelEndFixture::SetUp();
        // Each row gives stage, tiles needed, reward and amount: stage 1 takes 20 tiles and pays
        // 100 coins. The table is static, so it is written afresh for every test.
        GoldenTileRewardScreen::stages.rewardData = {{1, 20, RewardType::Coin, 100},
                                                     {2, 30, RewardType::LifeUnlimitedForMin, 30},
                                                     {3, 40, RewardType::UndoPowerups, 2}};
        Open(Window::MainNavigation, ScreenType::Replace);
        Frames(20);
    }
    void Meter(int inMeter, int collected, int stage = 1) {
        auto storage = StorageManager::Instance();
        storage->UpdatedCurrentGoldenTileCount(inMeter);
        // The count is reset before the addition, so exactly `collected` tiles wait, whatever was
        // there. The view is built last because it shows the stored values from the start.
        storage->ResetCollectedGoldenTile();
        storage->AddCollectedGoldenTile(collected);
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::goldentile_collection_stage, stage);
        view = BuildGoldenTileCollectionView(Live(Window::MainNavigation), {0, 0});
        Frames(2);
    }
    // Gives an empty reference while the reward screen is not open, which the tests use to see
    // that it has come or gone.
    engine::Ref<GoldenTileRewardScreen> RewardScreen() {
        return WindowOf<GoldenTileRewardScreen>(Window::GoldenTileRewardScreen);
    }
    engine::Ref<GoldenTileCollectionView> view;
    int done = 0;
    // A member and not a local, so that it also lives through TearDown.
    std::unique_ptr<engine::TamperResistantClock> clock;  // for the tests that run the period's timer
};

TEST_F(GoldenTileMeterTest, NothingWonContinuesAtOnce) {
    Meter(5, 0);
    view->NewGoldenTileCollected([this] { ++done; });
    // No frame has run since the call, so the callback must come at once when there is nothing to
    // add.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(view->progressValueText->Text(), "5 / 20");
}

TEST_F(GoldenTileMeterTest, APartialAdditionMovesTheTilesIntoTheMeter) {
    Meter(5, 4);
    view->NewGoldenTileCollected([this] { ++done; });
    Frames(120);
    EXPECT_EQ(done, 1);
    // 5 + 4 = 9 stays below 20, so no reward screen opens. The tiles are moved, not copied: the
    // waiting count drops to 0.
    EXPECT_EQ(StorageManager::Instance()->CurrentGoldenTileCount(), 9);
    EXPECT_EQ(StorageManager::Instance()->CollectedGoldenTileCount(), 0);
    EXPECT_EQ(view->progressValueText->Text(), "9 / 20");
}

TEST_F(GoldenTileMeterTest, AFilledStagePaysOnceAtTheClaimAndKeepsTheSurplus) {
    // 15 + 8 = 23 fills the 20 of stage 1 and leaves 3, which must reappear in stage 2 as "3 /
    // 30".
    Meter(15, 8);
    int coins = Coins();
    view->NewGoldenTileCollected([this] { ++done; });
    Frames(120);
    ASSERT_TRUE(RewardScreen());
    // Until the claim nothing is spent, so a quit now keeps the tiles for the next sequence.
    EXPECT_EQ(StorageManager::Instance()->CurrentGoldenTileCount(), 15);
    EXPECT_EQ(StorageManager::Instance()->CollectedGoldenTileCount(), 8);
    EXPECT_EQ(done, 0);
    Frames(90);
    RewardScreen()->OnClickClaimBtn();
    RewardScreen()->OnClickClaimBtn();
    Frames(70);
    // Two claims pay 100 once. Counts and stage are already saved at this point, before the reward
    // screen is seen to close.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(StorageManager::Instance()->CurrentGoldenTileCount(), 3);
    EXPECT_EQ(StorageManager::Instance()->CollectedGoldenTileCount(), 0);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::goldentile_collection_stage, 0), 2);
    Frames(4 * 60);
    EXPECT_FALSE(RewardScreen());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(view->currentStage, 2);
    EXPECT_EQ(view->progressValueText->Text(), "3 / 30");
    // The reward of stage 2 is a time of 30 minutes, so the label shows a clock and not a count.
    EXPECT_EQ(view->rewardCountText->Text(), "30:00");
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(GoldenTileMeterTest, ASavedStageThatNoStageCarriesCountsAsTheFirst) {
    // The table has stages 1 to 3, so a saved 9 finds no row and the view falls back to stage 1.
    // The claim goes on from that stage and saves 2, not 10.
    Meter(15, 8, 9);
    EXPECT_EQ(view->currentStage, 1);
    EXPECT_EQ(view->progressValueText->Text(), "15 / 20");
    int coins = Coins();
    view->NewGoldenTileCollected([this] { ++done; });
    Frames(210);
    ASSERT_TRUE(RewardScreen());
    RewardScreen()->OnClickClaimBtn();
    Frames(5 * 60);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::goldentile_collection_stage, 0), 2);
    EXPECT_EQ(view->progressValueText->Text(), "3 / 30");
}

TEST_F(GoldenTileMeterTest, TheLastStageStartsTheCycleAgainEmpty) {
    // A period of three days, nearly over when the cycle completes: completing it starts a new one.
    clock = std::make_unique<engine::TamperResistantClock>(Store());
    clock->MakeShared();
    auto timers = engine::Object::Create("Timers")->Add<TimerManager>();
    timers->timerTasksData.TimerList = {{.timerType = TimerType::GoldenTileReward,
                                         .timeStampKey = "GoldenTileRewardTimeStamp",
                                         .timeInSeconds = 259200}};
    TimerCountdown period;
    period.timeStampKey = "GoldenTileRewardTimeStamp";
    // Times are in milliseconds, so one minute of the period is left.
    period.WriteTimestamp(TimerCountdown::Now() + 60'000);
    // 38 + 5 = 43 passes the 40 of the last stage. Here the 3 left over are dropped and the meter
    // starts at "0 / 20", unlike the change from stage 1 to 2.
    Meter(38, 5, 3);
    view->NewGoldenTileCollected([this] { ++done; });
    Frames(210);
    RewardScreen()->OnClickClaimBtn();
    Frames(5 * 60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(view->currentStage, 1);
    EXPECT_EQ(StorageManager::Instance()->CurrentGoldenTileCount(), 0);
    EXPECT_EQ(view->progressValueText->Text(), "0 / 20");
    EXPECT_EQ(Count("RecordGoldenTileCompletion UndoPowerups"), 1);
    // A new period ends 259,200 seconds ahead, or 259,200,000 ms. The bound is 200 seconds lower
    // to allow for time passed in the test, and a missing timestamp counts as 0 and fails.
    EXPECT_GT(TimerCountdown::ReadTimestamp("GoldenTileRewardTimeStamp").value_or(0),
              TimerCountdown::Now() + 259'000'000);
}

TEST_F(GoldenTileMeterTest, ANewPeriodRestartsTheMeterButKeepsTilesNotYetAdded) {
    Meter(7, 2, 3);
    // The restart of another timer must leave the meter alone, so stage 3 is still there.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED,
                                    EventSystem::PayloadTable{{"timerTaskType", TimerType::LuckyBonus}});
    EXPECT_EQ(view->currentStage, 3);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED,
                                    EventSystem::PayloadTable{{"timerTaskType", TimerType::GoldenTileReward}});
    // The record carries the old values, 7 of 40, so it must be made before the meter is reset.
    EXPECT_EQ(Count("RecordGoldenTileProgress 7 40"), 1);
    EXPECT_EQ(view->currentStage, 1);
    EXPECT_EQ(view->progressValueText->Text(), "0 / 20");
    EXPECT_EQ(StorageManager::Instance()->CollectedGoldenTileCount(), 2);
}

}  // namespace
}  // namespace Quillon::testing
