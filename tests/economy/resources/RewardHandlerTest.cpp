/*
 * Grants rewards through RewardHandler against running managers and checks where they end up. A
 * plain grant stays in the pending part of an item, a grant to main leaves the whole item settled,
 * and life rewards act on the lives manager. The last test counts file writes to show that grants
 * made as a group are saved as one.
 */
#include "economy/resources/RewardHandler.h"

#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/shop/ShopRules.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Clock.h"
#include "framework/save/DataSerializer.h"

namespace Quillon {
namespace {

class RewardHandlerTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Launch();
        auto object = engine::Object::Create("Managers");
        object->Add<RewardHandler>();
        lives = object->Add<LivesManager>();
        engine::World::RunFrames(1);  // the lives manager's first check fills the five lives
    }
    static int Settled(const std::string& id) { return PlayerResourceManager::GetNonCollectedBalance(id); }
    static int Pending(const std::string& id) { return PlayerResourceManager::GetCollectedBalance(id); }

    engine::Ref<LivesManager> lives;
};

TEST_F(RewardHandlerTest, APlainGrantStaysPendingAndAGrantToMainSettlesTheWholeItem) {
    ASSERT_TRUE(RewardHandler::Instance());
    RewardHandler::AddRewardOfType(RewardType::Coin, 50);
    EXPECT_EQ(Settled("COIN_CURRENCY"), 100);
    EXPECT_EQ(Pending("COIN_CURRENCY"), 50);
    // The fold takes the whole item, not just the new grant: 100 settled, 50 pending from before
    // and 50 now make 200.
    RewardHandler::AddRewardToMainOfType(RewardType::Coin, 50);
    EXPECT_EQ(Settled("COIN_CURRENCY"), 200);
    EXPECT_EQ(Pending("COIN_CURRENCY"), 0);

    PlayerResourceManager::Give("UNDO_POWERUP", 2);
    RewardHandler::AddRewardToMainOfType(RewardType::UndoPowerups, 1);
    // The item starts with 3 settled; the 2 given before and the 1 rewarded are folded together.
    EXPECT_EQ(Settled("UNDO_POWERUP"), 3 + 3);

    struct Case {
        RewardType type;
        const char* item;
    };
    for (auto c :
         {Case{RewardType::BuildCurrency, "BUILD_CURRENCY"}, Case{RewardType::Return3Powerups, "RETUR3_POWERUP"},
          Case{RewardType::ShufflePowerups, "SHUFFLE_POWERUP"}}) {
        int before = PlayerResourceManager::GetBalance(c.item);
        RewardHandler::AddRewardOfType(c.type, 4);
        EXPECT_EQ(Pending(c.item), 4) << c.item;
        EXPECT_EQ(PlayerResourceManager::GetBalance(c.item), before + 4) << c.item;
    }
}

TEST_F(RewardHandlerTest, TypesWithoutAnEffectChangeNothing) {
    // Both snapshots walk the same table, so equal vectors mean that no balance changed. Lives are
    // not part of it.
    auto snapshot = [] {
        std::vector<int> balances;
        for (const auto& [id, item] : PlayerResourceManager::StoreInventory)
            balances.push_back(item->GetBalance());
        return balances;
    };
    auto before = snapshot();
    for (auto type : {RewardType::Theme, RewardType::Tile, RewardType::GoldenTile, RewardType::Chest,
                      static_cast<RewardType>(42)}) {
        RewardHandler::AddRewardOfType(type, 5);
        RewardHandler::AddRewardToMainOfType(type, 5);
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RewardHandlerTest, LifeRewardsRefillOrGrantUnlimitedMinutes) {
    // Two of the five lives are lost first, so that a refill can be told from no effect.
    lives->looseOneLife();
    lives->looseOneLife();
    ASSERT_EQ(lives->getCurrentLives(), 3);
    // Zero minutes start no unlimited period and do not refill either.
    RewardHandler::AddRewardOfType(RewardType::LifeUnlimitedForMin, 0);
    EXPECT_EQ(lives->getCurrentLives(), 3);
    EXPECT_FALSE(lives->isUnlimitedLives());
    // The refill ignores the amount: even 0 brings the lives back to 5.
    RewardHandler::AddRewardOfType(RewardType::Lifeinfinity, 0);
    EXPECT_EQ(lives->getCurrentLives(), 5);

    RewardHandler::AddRewardToMainOfType(RewardType::LifeUnlimitedForMin, 15);
    EXPECT_TRUE(lives->isUnlimitedLives());
    // The clock moves in milliseconds: 15 minutes are 900000, and one more goes past the end of
    // the period.
    engine::Clock::Advance(15 * 60 * 1000 + 1);
    EXPECT_FALSE(lives->isUnlimitedLives());
}

// Grants made together reach the save file in one write, so a kill in their midst keeps all or none of them.
TEST_F(RewardHandlerTest, GrantsMadeTogetherAreWrittenOnce) {
    int writes = 0;
    ASSERT_TRUE(DataSerializer::Flush());  // only the grants' writes are counted
    // One finished write renames one file into place, so counting that step counts writes.
    engine::AtomicFile::SetStepHook([&](engine::AtomicFile::Step step) {
        if (step == engine::AtomicFile::Step::Rename) ++writes;
    });
    const std::pair<const char*, std::function<void()>> groups[] = {
        {"a chest's contents",
         [&] {
             // Saves are held while this object lives, so the count is checked inside its scope,
             // before the held changes can be written.
             PlayerDataManager::HeldSaves together;
             RewardHandler::AddRewardOfType(RewardType::Coin, 30);
             RewardHandler::AddRewardOfType(RewardType::UndoPowerups, 1);
             EXPECT_EQ(writes, 0) << "nothing is written while the grants are held";
         }},
        {"a pack", [] { ShopRules::Grant(ButtonPurchaseData(500, 1, 2, 1, 0)); }},
    };
    // The pack is granted without a hold from the test and must still end in a single write.
    for (const auto& [name, grant] : groups) {
        writes = 0;
        int coins = Settled("COIN_CURRENCY") + Pending("COIN_CURRENCY");
        grant();
        // Flushing first makes sure that no write is still outstanding when the count is read.
        EXPECT_TRUE(DataSerializer::Flush());
        EXPECT_EQ(writes, 1) << name;
        EXPECT_GT(Settled("COIN_CURRENCY") + Pending("COIN_CURRENCY"), coins) << name;
    }
    // The hook refers to the local counter and must not outlive it.
    engine::AtomicFile::SetStepHook({});
    // Read into a separate object, so the comparison is between the file and the live table.
    PlayerDataFile reloaded;
    reloaded.LoadOrCreate(2);
    EXPECT_EQ(reloaded.data.storeInventory.at("UNDO_POWERUP")->GetBalance(),
              PlayerResourceManager::GetBalance("UNDO_POWERUP"));
    EXPECT_EQ(reloaded.data.storeInventory.at("COIN_CURRENCY")->GetBalance(),
              PlayerResourceManager::GetBalance("COIN_CURRENCY"));
}

}  // namespace
}  // namespace Quillon
