/*
 * Exercises the static game state in GlobalVariables together with the preferences it is stored
 * in, and the starting balances in QuillonConfig. Statics outlive a single test, so the fixture
 * empties the cached date and lowers the day-change flag before each case. Clearing them again
 * later in a test imitates a new run of the game, because the stored preferences stay in place to
 * be compared with.
 */
#include "framework/state/GlobalVariables.h"

#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

class GlobalVariablesTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        GlobalVariables::TodayDate.clear();
        GlobalVariables::canShowTimedEventOnDayChange = false;
    }
    // A later run of the game on another day: today is taken afresh.
    void StartAgainAfterDays(int days) {
        // The product is taken in 64 bits because it is in milliseconds: 25 days are already
        // 2,160,000,000, more than an int holds.
        engine::Clock::Advance(std::int64_t{days} * 86400 * 1000);
        GlobalVariables::TodayDate.clear();
        GlobalVariables::canShowTimedEventOnDayChange = false;
    }
};

TEST_F(GlobalVariablesTest, TheLevelIsTheNumberBeforeTheFirstUnderscore) {
    struct Case {
        const char* key;
        int level;
    };
    // Text without a leading number gives 0 instead of failing, and in "3_2_1" only the 3 before
    // the first underscore counts.
    for (auto c : {Case{"12_1", 12}, Case{"7", 7}, Case{"", 0}, Case{"x_1", 0}, Case{"3_2_1", 3}}) {
        EXPECT_EQ(GlobalVariables::GetFirstPartOfTheLevelKey(c.key), c.level) << c.key;
    }
    GlobalVariables::HighestUnlockedLevelKey = "8_0";
    GlobalVariables::UpdateHighestUnlockedLevelIndex();
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 8);
}

TEST_F(GlobalVariablesTest, DaysSinceInstallCountsStartsThatMeetANewDate) {
    // SetUp left the flag false, so the read itself notices the new date and raises it.
    EXPECT_EQ(GlobalVariables::DaysSinceInstall(), 0);
    EXPECT_TRUE(GlobalVariables::canShowTimedEventOnDayChange);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Keys::today_date, ""), "2027-01-01");
    EXPECT_TRUE(PlayerPrefWrapper::HasKey(Keys::day_since_install));

    // The same date changes nothing.
    GlobalVariables::canShowTimedEventOnDayChange = false;
    GlobalVariables::CheckForDayChange();
    EXPECT_FALSE(GlobalVariables::canShowTimedEventOnDayChange);

    // A week away counts one.
    StartAgainAfterDays(7);
    // The counter goes from 0 to 1, not to 7, since it counts starts on a new date and not the
    // days between them.
    EXPECT_EQ(GlobalVariables::GetDaysSinceInstall(), 1);
    EXPECT_TRUE(GlobalVariables::canShowTimedEventOnDayChange);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Keys::today_date, ""), "2027-01-08");
    // Within one run the date is not taken again.
    engine::Clock::Advance(86400 * 1000);
    EXPECT_EQ(GlobalVariables::GetDaysSinceInstall(), 1);
}

TEST_F(GlobalVariablesTest, AttemptsDefaultToTheSelectedLevel) {
    GlobalVariables::CurrentSelectedLevelIndex = 7;
    // With nothing stored, the default is the selected level followed by "_0".
    EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), "7_0");
    GlobalVariables::noOfAttemptsToCompleteLevel("7_3");
    Reopen();
    // The stored text wins over the default, which would still be "7_0".
    EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), "7_3");
}

TEST_F(GlobalVariablesTest, RewardMultiplierRecordFallsBackToItsDefaults) {
    auto defaults = GlobalVariables::GetRVRewardMultiplierData();
    EXPECT_EQ(defaults.minimumLevelForRewardMultiplier, 41);
    EXPECT_EQ(defaults.duration, 1200.0);
    EXPECT_EQ(defaults.rewardMultiplier, 3);

    GlobalVariables::CacheRvRewardMultiplierData(
        {.minimumLevelForRewardMultiplier = 30, .duration = 600.5, .rewardMultiplier = 5});
    auto cached = GlobalVariables::GetRVRewardMultiplierData();
    EXPECT_EQ(cached.minimumLevelForRewardMultiplier, 30);
    EXPECT_EQ(cached.duration, 600.5);
    EXPECT_EQ(cached.rewardMultiplier, 5);

    // Three kinds of damage: text that is no JSON, JSON that is no object, and a field of the
    // wrong type. Each replaces the good record of 30 and 5, so reading 41 and 3 shows that the
    // defaults return, not the last good values.
    for (const char* damaged : {"{not json", "[1,2]", R"({"rewardMultiplier":"three"})"}) {
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::rv_reward_multiplier_data, damaged);
        auto read = GlobalVariables::GetRVRewardMultiplierData();
        EXPECT_EQ(read.rewardMultiplier, 3) << damaged;
        EXPECT_EQ(read.minimumLevelForRewardMultiplier, 41) << damaged;
    }
}

TEST_F(GlobalVariablesTest, DebugTogglesSwitchOffOutsideTheDevelopmentBuild) {
    // Set directly, because outside the development build the toggle can only switch off.
    GlobalVariables::pDebugAutoWin = true;
    GlobalVariables::ToggleAutoWin();
    EXPECT_FALSE(GlobalVariables::pDebugAutoWin);
    GlobalVariables::ToggleAutoWin();
    EXPECT_FALSE(GlobalVariables::pDebugAutoWin);

    GlobalVariables::isDevelopmentBuild = true;
    GlobalVariables::ToggleTimedEvent();
    EXPECT_TRUE(GlobalVariables::pDebugTimedEvent);
    GlobalVariables::ToggleTimedEvent();
    EXPECT_FALSE(GlobalVariables::pDebugTimedEvent);
    // The flag is static, so it is put back for the tests that run after this one.
    GlobalVariables::isDevelopmentBuild = false;
}

TEST(QuillonConfigTest, ANewPlayersInventory) {
    EXPECT_EQ(QuillonConfig::DEFAULT_COIN_BALANCE, 100);
    EXPECT_EQ(QuillonConfig::DEFAULT_BUILD_CURRENCY_BALANCE, 1);
    // Only the sum of the three is fixed here, not how it is divided.
    EXPECT_EQ(QuillonConfig::DEFAULT_SHUFFLE_POWERUP_BALANCE + QuillonConfig::DEFAULT_UNDO_POWERUP_BALANCE +
                  QuillonConfig::DEFAULT_RETURN3_POWERUP_BALANCE,
              9);
}

}  // namespace
}  // namespace Quillon
