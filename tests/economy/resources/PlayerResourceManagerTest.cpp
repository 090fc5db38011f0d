/*
 * Runs the inventory through PlayerResourceManager's static calls and checks three views of it:
 * the live StoreInventory table, the player data file and the store-give listeners. For currencies
 * and power-ups a balance has two parts. Give adds to the pending part, UpdateToPlayerData folds
 * that into the settled part, and GetBalance reads the sum. Most tests call Launch first, because
 * Instance and the items they look up exist only after it.
 */
#include "economy/resources/PlayerResourceManager.h"

#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/resources/Consumable.h"
#include "economy/resources/Upgradable.h"
#include "framework/save/DataSerializer.h"

namespace Quillon {
namespace {

class PlayerResourceManagerTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Added before any manager exists, so raises during start-up count too. Tests that launch
        // therefore set storeGives back to 0 before they check it.
        PlayerResourceManager::onStoreGiveCallback.Add([this] { ++storeGives; });
    }
    // The inventory as the player data file holds it now.
    static Inventory Saved() {
        // With no loadable file the result is an empty inventory, so a lookup by at() fails there
        // instead of reading through a null pointer.
        auto data = DataSerializer::Load<PlayerData>("playerData.dat");
        return data ? data->storeInventory : Inventory{};
    }
    // For currency ids only: the cast is to a reference, so it throws on an item of another kind.
    // The balance is copied out before the temporary inventory is destroyed.
    static int SavedSettled(const std::string& id) { return dynamic_cast<const Currency&>(*Saved().at(id)).balance; }

    int storeGives = 0;
};

TEST_F(PlayerResourceManagerTest, GrantsStayPendingUntilFoldedAndEveryChangeIsSaved) {
    Launch();
    ASSERT_TRUE(PlayerResourceManager::Instance);
    auto& manager = *PlayerResourceManager::Instance;
    EXPECT_EQ(manager.GetCoinBalance(), 100);
    storeGives = 0;

    // The 50 land in the pending part: settled stays 100 and the sum is 150. The file already
    // holds the pending 50 before any fold, and the listeners hear the grant once.
    manager.AddCoins(50);
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance("COIN_CURRENCY"), 100);
    EXPECT_EQ(PlayerResourceManager::GetCollectedBalance("COIN_CURRENCY"), 50);
    EXPECT_EQ(manager.GetCoinBalance(), 150);
    EXPECT_EQ(dynamic_cast<const Currency&>(*Saved().at("COIN_CURRENCY")).collectedBalance, 50);
    EXPECT_EQ(storeGives, 1);

    // The fold moves the pending 50 over, 100 + 50 = 150, and saves the result itself.
    PlayerResourceManager::UpdateToPlayerData("COIN_CURRENCY");
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance("COIN_CURRENCY"), 150);
    EXPECT_EQ(PlayerResourceManager::GetCollectedBalance("COIN_CURRENCY"), 0);
    EXPECT_EQ(SavedSettled("COIN_CURRENCY"), 150);

    // Spending takes the settled coins first, then the pending ones, and stops at zero.
    auto& coins = CurrencyItem("COIN_CURRENCY");
    // The fields are set directly, past Give. Taking 8 from 5 + 10 uses the 5 settled and 3 of the
    // pending, which leaves 7; taking 20 from those 7 then leaves 0.
    coins.balance = 5;
    coins.collectedBalance = 10;
    manager.DeductCoins(8);
    EXPECT_EQ(coins.balance, 0);
    EXPECT_EQ(coins.collectedBalance, 7);
    manager.DeductCoins(20);
    EXPECT_EQ(manager.GetCoinBalance(), 0);
    EXPECT_EQ(SavedSettled("COIN_CURRENCY"), 0);

    // A power-up folds without a bound and is usable only once settled.
    auto& undo = PowerUpItem("UNDO_POWERUP");
    // Cleared so that only the grant below can make the power-up available. While its 5 are
    // pending, GetBalance already counts them but isAvailable does not.
    undo.balance = 0;
    PlayerResourceManager::Give("UNDO_POWERUP", 5);
    EXPECT_FALSE(undo.isAvailable());
    EXPECT_EQ(PlayerResourceManager::GetBalance("UNDO_POWERUP"), 5);
    PlayerResourceManager::UpdateToPlayerData("UNDO_POWERUP");
    EXPECT_TRUE(undo.isAvailable());
    EXPECT_EQ(undo.balance, 5);
}

TEST_F(PlayerResourceManagerTest, FoldingCoinsAboveTheBoundDropsTheRest) {
    Launch();
    auto& coins = CurrencyItem("COIN_CURRENCY");
    coins.balance = 9999990;
    coins.collectedBalance = 50;
    // 9999990 + 50 is 10000040, which is 41 above the bound. The sum still shows those 41; the
    // fold is what drops them.
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), 9999999 + 41);
    PlayerResourceManager::UpdateToPlayerData("COIN_CURRENCY");
    EXPECT_EQ(coins.balance, 9999999);
    EXPECT_EQ(coins.collectedBalance, 0);

    // Sums saturate instead of wrapping round to a debt.
    PlayerResourceManager::Give("COIN_CURRENCY", INT_MAX);
    // The first grant fills the pending part to INT_MAX, so this one would overflow it. The total
    // has the same problem, since 9999999 settled coins are added on top.
    PlayerResourceManager::Give("COIN_CURRENCY", INT_MAX);
    EXPECT_EQ(coins.collectedBalance, INT_MAX);
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), INT_MAX);
}

TEST_F(PlayerResourceManagerTest, UnknownIdsAndNegativeTakesChangeNothing) {
    Launch();
    storeGives = 0;
    PlayerResourceManager::Give("GEM_CURRENCY", 10);
    PlayerResourceManager::Take("GEM_CURRENCY", 10);
    PlayerResourceManager::UpdateToPlayerData("GEM_CURRENCY");
    // Taking -40 must not turn into a grant of 40: the coins stay at 100 and no listener is
    // called.
    PlayerResourceManager::Take("COIN_CURRENCY", -40);
    EXPECT_EQ(storeGives, 0);
    // Looked up with count, because operator[] would itself add the missing id to the table.
    EXPECT_EQ(PlayerResourceManager::StoreInventory.count("GEM_CURRENCY"), 0u);
    // An id that is not in the table reads as -1, which keeps it apart from an item whose balance
    // is 0.
    EXPECT_EQ(PlayerResourceManager::GetBalance("GEM_CURRENCY"), -1);
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), 100);
}

TEST_F(PlayerResourceManagerTest, AnItemOfAKindItDoesNotGrantIsToldSoAndTheListenersStillHear) {
    // The save holds only the five items, so this runs without the player data file.
    engine::Object::Create("PlayerResourceManager")->Add<PlayerResourceManager>();
    engine::World::RunFrames(1);
    PlayerResourceManager::StoreInventory["CASTLE"] = std::make_shared<Upgradable>("CASTLE", "COIN_CURRENCY");
    PlayerResourceManager::Give("CASTLE", 1);
    EXPECT_EQ(storeGives, 1);
    EXPECT_EQ(PlayerResourceManager::GetBalance("CASTLE"), 0);
    EXPECT_EQ(PlayerResourceManager::GetMaxBalance("CASTLE"), 5);
    EXPECT_FALSE(PlayerResourceManager::Buy("CASTLE")) << "no coins to pay for the first level";
    // These coins are still pending when Buy runs, so a purchase can be paid from coins that were
    // never folded. The first level uses up all 300.
    PlayerResourceManager::Give("COIN_CURRENCY", 300);
    EXPECT_TRUE(PlayerResourceManager::Buy("CASTLE"));
    EXPECT_EQ(PlayerResourceManager::GetBalance("CASTLE"), 1);
    EXPECT_EQ(PlayerResourceManager::GetPurchaseValue("CASTLE"), 1000);
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), 0);

    // Only currencies and power-ups have a pending balance.
    PlayerResourceManager::StoreInventory["HINT"] = std::make_shared<Consumable>("HINT", "COIN_CURRENCY", 30, 2);
    // Here -1 comes from an item that is in the table, so from these two getters it does not prove
    // that the id is unknown.
    EXPECT_EQ(PlayerResourceManager::GetCollectedBalance("HINT"), -1);
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance("HINT"), -1);
    EXPECT_EQ(PlayerResourceManager::GetMaxBalance("HINT"), 999999);
    EXPECT_FALSE(PlayerResourceManager::Buy("HINT"));
    // One unit costs 30: 40 coins become 10, and the stock of 2 becomes 3.
    PlayerResourceManager::Give("COIN_CURRENCY", 40);
    EXPECT_TRUE(PlayerResourceManager::Buy("HINT"));
    EXPECT_EQ(PlayerResourceManager::GetBalance("HINT"), 3);
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), 10);
}

TEST_F(PlayerResourceManagerTest, ItemsMissingFromTheLoadedFileAreAddedWhicheverManagerStartsFirst) {
    // Each round writes its own file before launching and ends with Quit, so that the next start
    // order begins with new managers.
    for (auto order : {Order::DataFirst, Order::ResourcesFirst, Order::SameFrame}) {
        PlayerData data;
        data.levelKey = "7_0";
        data.levelIndex = 7;
        auto coins = std::make_shared<Currency>("COIN_CURRENCY");
        coins->balance = 640;
        coins->collectedBalance = 12;
        data.storeInventory["COIN_CURRENCY"] = coins;
        auto undo = std::make_shared<PowerUp>("UNDO_POWERUP", "COIN_CURRENCY", 20);
        undo->balance = 4;
        data.storeInventory["UNDO_POWERUP"] = undo;
        ASSERT_TRUE(DataSerializer::Save("playerData.dat", data));

        Launch(order);
        SCOPED_TRACE(static_cast<int>(order));
        // Two items come from the file and three are added. The loaded ones must keep their
        // amounts, including the 12 pending coins, and must not be replaced by defaults.
        EXPECT_EQ(PlayerResourceManager::StoreInventory.size(), 5u);
        EXPECT_EQ(CurrencyItem("COIN_CURRENCY").balance, 640);
        EXPECT_EQ(CurrencyItem("COIN_CURRENCY").collectedBalance, 12);
        EXPECT_EQ(PowerUpItem("UNDO_POWERUP").balance, 4);
        EXPECT_EQ(CurrencyItem("BUILD_CURRENCY").balance, 0);
        EXPECT_EQ(CurrencyItem("BUILD_CURRENCY").collectedBalance, 0);
        EXPECT_EQ(PowerUpItem("SHUFFLE_POWERUP").purchasePrice, 10);

        // The live table is what the file stores from now on.
        PlayerResourceManager::Give("BUILD_CURRENCY", 2);
        EXPECT_EQ(dynamic_cast<const Currency&>(*Saved().at("BUILD_CURRENCY")).collectedBalance, 2);
        EXPECT_EQ(SavedSettled("COIN_CURRENCY"), 640);
        Quit();
    }
}

TEST_F(PlayerResourceManagerTest, ASecondManagerLeavesThePublishedOneAlone) {
    Launch();
    auto first = PlayerResourceManager::Instance;
    auto second = engine::Object::Create("Another")->Add<PlayerResourceManager>();
    engine::World::RunFrames(1);
    // After one frame the reference to the second manager reads as empty, while Instance still
    // refers to the first.
    EXPECT_FALSE(second);
    EXPECT_TRUE(PlayerResourceManager::Instance == first);
}

TEST_F(PlayerResourceManagerTest, AListenerRemovedDuringARaiseStillRunsThatOnce) {
    Launch();
    int later = 0;
    ListenerList<>::Token token = 0;
    // The token is captured by reference because its value only arrives with the next Add. The
    // first raise removes the second listener yet still runs it, so later becomes 1. The second
    // raise skips it and calls Remove with a token already used, which must do no harm.
    PlayerResourceManager::onStoreGiveCallback.Add([&] { PlayerResourceManager::onStoreGiveCallback.Remove(token); });
    token = PlayerResourceManager::onStoreGiveCallback.Add([&] { ++later; });
    PlayerResourceManager::Give("COIN_CURRENCY", 1);
    PlayerResourceManager::Give("COIN_CURRENCY", 1);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Quillon
