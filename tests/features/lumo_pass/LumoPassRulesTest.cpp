/*
 * Checks the pass's rules that need no window: a player's place on the tier ladder, the names of
 * the saved card values, the contents of chests and the tooltip sentences. They are called as
 * static functions on the real reward table, so a change to that table can fail these tests
 * without any change to the code.
 */
#include <gtest/gtest.h>

#include "features/lumo_pass/LumoPassData.h"
#include "features/lumo_pass/LumoPassRewardCard.h"
#include "features/lumo_pass/LumoPassToolTip.h"

namespace Quillon::testing {
namespace {

TEST(LumoPassRulesTest, CupsPlaceThePlayerOnTheLadder) {
    const auto& table = LumoPassData::Table();
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(LumoPassRules::TotalCups(table), 130);
    struct Case {
        int cups, unlocked, progress;
        bool all;
    };
    // Progress is the tier after the unlocked one: 15 cups unlock tier 3 and work towards 4. At
    // 130 no tier is left, so the 7 passed in below comes back unchanged.
    for (auto [cups, unlocked, progress, all] :
         {Case{0, 0, 1, false}, Case{4, 0, 1, false}, Case{5, 1, 2, false}, Case{15, 3, 4, false},
          Case{129, 9, 10, false}, Case{130, 10, 7, true}, Case{500, 10, 7, true}}) {
        auto standing = LumoPassRules::StandingFor(table, cups, 7);
        EXPECT_EQ(standing.unlockedTier, unlocked) << cups;
        EXPECT_EQ(standing.progressTier, progress) << cups;  // kept from before once all are reached
        EXPECT_EQ(standing.allReached, all) << cups;
    }
    // The cups of the tiers before 4 add up to 15, the same 15 that unlock tier 3 above.
    EXPECT_EQ(LumoPassRules::CupsBelow(table, 4), 15);
    EXPECT_EQ(LumoPassRules::CupsBelow(table, 0), 0);
    EXPECT_EQ(LumoPassRules::CupsToReach(table, 10), 130);
}

TEST(LumoPassRulesTest, CardKeysAndChestContentsFollowTheTable) {
    // Tier and card index are joined without a separator, so tier 10, card 2 reads 102. Claims are
    // saved under these names, and a new format would lose those already stored.
    EXPECT_EQ(LumoPassRewardCard::ClaimedKey(2, 1), "LumoPassReward_21");
    EXPECT_EQ(LumoPassRewardCard::ClaimTypeKey(10, 2), "LumoPassReward_102_reward_to_claim_type");
    EXPECT_EQ(LumoPassRewardCard::ClaimValueKey(3, 1), "LumoPassReward_31_reward_to_claim_value");
    // Tier 9's chest lists its coins, super-undo, mixer and undo, in that order; tier 0 only its mixer.
    auto chest = LumoPassRewardCard::ChestContents(LumoPassData::Table()[9]);
    ASSERT_EQ(chest.size(), 4u);
    EXPECT_EQ(chest[0].rewardType, RewardType::Coin);
    EXPECT_EQ(chest[0].value, 80);
    EXPECT_EQ(chest[1].rewardType, RewardType::Return3Powerups);
    EXPECT_EQ(chest[2].rewardType, RewardType::ShufflePowerups);
    EXPECT_EQ(chest[3].rewardType, RewardType::UndoPowerups);
    EXPECT_EQ(LumoPassRewardCard::ChestContents(LumoPassData::Table()[0]).size(), 1u);
}

TEST(LumoPassRulesTest, TooltipSentencesDependOnTheCardsState) {
    using T = ToolTipType;
    EXPECT_STREQ(LumoPassToolTip::DialogueFor(T::progressTier, false, false),
                 "Collect cups to move\n to the next stage");
    // A claimed card says so whether or not its tier is reached.
    EXPECT_STREQ(LumoPassToolTip::DialogueFor(T::reward, true, false), "You have already claimed\n this reward");
    EXPECT_STREQ(LumoPassToolTip::DialogueFor(T::reward, true, true), "You have already claimed\n this reward");
    // The second argument says whether the card is claimed and the third whether its tier is
    // reached; the third matters only while the card is unclaimed.
    EXPECT_STREQ(LumoPassToolTip::DialogueFor(T::reward, false, false), "Collect cups to earn\n this reward");
    EXPECT_STREQ(LumoPassToolTip::DialogueFor(T::reward, false, true), "Collect to earn\n this reward");
    // A chest has no sentence, so callers must be ready for null; its tooltip lists the parts
    // instead.
    EXPECT_EQ(LumoPassToolTip::DialogueFor(T::chest, false, true), nullptr);
}

}  // namespace
}  // namespace Quillon::testing
