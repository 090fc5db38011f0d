/*
 * Pins down how GetDynamicDifficultyValue changes a gear for a first session, a return after a
 * day, a last life, unlimited lives and repeated attempts. The fixture supplies lives from two
 * globals and chooses between a first and a later run by storing a time. Tests set these inputs,
 * ask for a gear and compare. Some rules are spent by the call that uses them, so the number and
 * order of calls matter.
 */
#include "board/difficulty/GlobalDifficultyManager.h"

#include <gtest/gtest.h>

#include "board/difficulty/DifficultyFixture.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "engine/storage/Clock.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// Being globals, these need no capture in the lambdas and are read at call time, so a test may
// change them after Open().
int gLives = 3;
bool gUnlimited = false;

class GlobalDifficultyManagerTest : public testing::DifficultyFixture {
protected:
    void SetUp() override {
        DifficultyFixture::SetUp();
        gLives = 3;
        gUnlimited = false;
        GlobalDifficultyManager::lives = {[] { return gLives; }, [] { return gUnlimited; }};
    }
    void TearDown() override {
        GlobalDifficultyManager::lives = {};
        DifficultyFixture::TearDown();
    }
    // A manager past its first frame that has been run before (no first session).
    GlobalDifficultyManager& Open(bool firstRun = false) {
        // Without a readable stored time the manager would see a first session, whose table
        // answers ahead of the other rules.
        if (!firstRun)
            PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::global_difficulty_time, engine::Clock::LocalNow().ToText());
        auto object = engine::Object::Create("Difficulty");
        segmentation = object->Add<PlayerSegmentation>();
        manager = object->Add<GlobalDifficultyManager>();
        engine::World::RunFrames(1);
        return *manager;
    }
    // The count follows the underscore: five attempts are stored as 12_5.
    static void Attempts(int n) { GlobalVariables::noOfAttemptsToCompleteLevel("12_" + std::to_string(n)); }

    engine::Ref<PlayerSegmentation> segmentation;
    engine::Ref<GlobalDifficultyManager> manager;
};

TEST_F(GlobalDifficultyManagerTest, RepeatedAttemptsStepTheGearDownBySegment) {
    auto& difficulty = Open();
    struct Case {
        int highestLevel;  // below 8 is a payer
        int attempts;
        int gear;
    };
    // Limits add up gear by gear. For a non-payer 3, 4, 5 and 6 make the gear drop above 3, 7, 12
    // and 18 attempts; for a payer steps of 7 make it drop above 7, 14, 21 and 28.
    const std::vector<Case> cases{
        // Non-payer, gear 4: 0-3 keep it, 4-7 give 3, 8-12 give 2, 13-18 give 1, then 0.
        {20, 3, 4},
        {20, 4, 3},
        {20, 7, 3},
        {20, 8, 2},
        {20, 12, 2},
        {20, 13, 1},
        {20, 18, 1},
        {20, 19, 0},
        // Payer, gear 4: up to 7 keep it, 8-14 give 3, 15-21 give 2, 22-28 give 1, then 0.
        {5, 7, 4},
        {5, 8, 3},
        {5, 14, 3},
        {5, 15, 2},
        {5, 21, 2},
        {5, 22, 1},
        {5, 28, 1},
        {5, 29, 0},
    };
    for (const auto& c : cases) {
        GlobalVariables::HighestUnlockedLevel = c.highestLevel;
        // Writing the level does not decide the segment; this call does.
        segmentation->DeterminePayerOrNonPayer();
        Attempts(c.attempts);
        EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), c.gear) << c.highestLevel << " / " << c.attempts;
    }
    Attempts(0);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(0), 0);
    Attempts(5);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(0), 0);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(7), 7) << "a gear with no table entry passes";
    GlobalVariables::noOfAttemptsToCompleteLevel("garbage");
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4) << "an unreadable record counts as no attempts";

    GlobalVariables::HighestUnlockedLevel = 20;
    segmentation->DeterminePayerOrNonPayer();
    // Thirty attempts are past 18 and would give gear 0, but the -1 for gear 4 stops the stepping
    // at the start.
    difficulty.attemptNumberDynamicDifficulty.AttemptNo_data_ANDROID_NON_PAYER = {0, 6, 5, 4, -1};
    Attempts(30);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4) << "a negative allowance switches nothing";
}

TEST_F(GlobalDifficultyManagerTest, TheFirstRunUsesTheFirstSessionTableForEveryBoard) {
    gLives = 1;
    auto& difficulty = Open(true);
    EXPECT_TRUE(difficulty.firstTimeOpen);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(3), 1);
    // The same answer again: one board does not use up the first session, unlike the last-life
    // rule.
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(3), 1);
    EXPECT_TRUE(PlayerPrefWrapper::HasKey(Keys::global_difficulty_time));
}

TEST_F(GlobalDifficultyManagerTest, AReturnAfterADayEasesTheNextBoardOnly) {
    auto& difficulty = Open();
    engine::Clock::Advance(25LL * 3600 * 1000);
    difficulty.OnApplicationPause(false);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 1);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4);
    // This is 48 hours after Open() but 23 after the last return, so that return must have moved
    // the time compared against.
    engine::Clock::Advance(23LL * 3600 * 1000);
    difficulty.OnApplicationPause(false);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4) << "23 hours are not a day";
}

TEST_F(GlobalDifficultyManagerTest, AnUnreadableStoredTimeCountsAsAFirstRun) {
    // Open() stores either a valid time or none, so this case builds its object by hand.
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::global_difficulty_time, "not a time");
    auto object = engine::Object::Create("Difficulty");
    auto difficulty = object->Add<GlobalDifficultyManager>();
    engine::World::RunFrames(1);
    EXPECT_TRUE(difficulty->firstTimeOpen);
}

TEST_F(GlobalDifficultyManagerTest, TheLastLifeEasesOncePerRefillAndUnlimitedLivesEaseAlways) {
    auto& difficulty = Open();
    gLives = 1;
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 2);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4) << "once until lives are refilled";
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LIFE_REFILLED);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 2);
    // Five lives rule out the last-life rule, so the 2 below comes from unlimited lives. Gear 0
    // goes up to 2: a rule can raise a gear too.
    gLives = 5;
    gUnlimited = true;
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(0), 2);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(3), 3);
}

TEST_F(GlobalDifficultyManagerTest, RemoteTablesReplaceTheDefaultsAndBadTextKeepsThem) {
    auto& difficulty = Open();
    gLives = 1;
    remote["Release_DynamicDifficultyData_0_0_8"] =
        R"({"IsLastLifeDynamicDiffOn": false, "IsAttemptNumberDynamicDiffOn": false})";
    Fetch();
    // Were the rules on, one life would give gear 2 and 40 attempts gear 0.
    Attempts(40);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 4) << "both rules switched off remotely";
    EXPECT_TRUE(difficulty.difficultyData.IsFirstSessionDynamicDiffOn) << "a missing member keeps its default";

    // This flag is on by default, so its staying false shows that the last good record is kept,
    // not the default.
    for (const char* bad :
         {"{not json", R"({"IsLastLifeDynamicDiffOn": "yes"})", R"({"AttemptNo_data": [1, 2]})", "[]"}) {
        remote["Release_DynamicDifficultyData_0_0_8"] = bad;
        Fetch();
        EXPECT_FALSE(difficulty.difficultyData.IsLastLifeDynamicDiffOn) << bad;
    }

    // An empty object turns both rules on again: a missing member takes its default, not the value
    // of the previous fetch.
    remote["Release_DynamicDifficultyData_0_0_8"] = "{}";
    remote["Release_DynamicDiff_AttemptNumber_1_0_3"] = R"({"AttemptNo_data_ANDROID_PAYER": [0, 1, 1, 1, 1]})";
    Fetch();
    // The last-life rule would also turn gear 4 into 2, so three lives keep it out. With limits of
    // 1 each, 3 attempts exceed 1 and 2 but not 3, and the gear falls twice.
    gLives = 3;
    Attempts(3);
    EXPECT_EQ(difficulty.GetDynamicDifficultyValue(4), 2) << "the payer table from the remote record";
    remote["Release_DynamicDiff_AttemptNumber_1_0_3"] = R"({"AttemptNo_data_ANDROID_PAYER": "none"})";
    Fetch();
    EXPECT_EQ(difficulty.attemptNumberDynamicDifficulty.AttemptNo_data_ANDROID_PAYER, (GearTable{0, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace Quillon
