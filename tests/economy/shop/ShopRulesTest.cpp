/*
 * Checks the shop, bank and collection rules by calling them as plain functions on small hand-made
 * tables, with no window opened and no shipped content loaded. Where a rule has a threshold, the
 * inputs sit on both sides of it, such as level 19 against 20, so an off-by-one shows up. The
 * collection rules work in stages that share item numbers: Deal gives the numbers to rows,
 * BuildItems turns the journey table into theme and tile lists, and Unlock joins the two for a
 * given level.
 */
#include "economy/collections/CollectionData.h"
#include "economy/collections/CollectionRules.h"
#include "economy/shop/BankPopUp.h"
#include "economy/shop/ShopRules.h"

#include <gtest/gtest.h>

namespace Quillon::testing {
namespace {

TEST(ShopRulesTest, CardsShowWholeHoursAndGrantWholeMinutesHalvesToEven) {
    EXPECT_EQ(ShopRules::LifeHoursText(120), "2 h");
    // Part hours are dropped, not rounded: 90 minutes is 1.5 hours and reads "1 h", and 30 minutes
    // reads "0 h".
    EXPECT_EQ(ShopRules::LifeHoursText(90), "1 h");
    EXPECT_EQ(ShopRules::LifeHoursText(30), "0 h");
    // The pair 2.5 and 3.5 pins the rounding: cutting off the fraction would give 2 and 3,
    // rounding halves up 3 and 4, while halves to even gives 2 and 4.
    EXPECT_EQ(ShopRules::LivesMinutesToGrant(2.5f), 2);
    EXPECT_EQ(ShopRules::LivesMinutesToGrant(3.5f), 4);
    EXPECT_EQ(ShopRules::LivesMinutesToGrant(0), 0);
}

TEST(ShopRulesTest, TheCollapsedListShowsOneBundleFewerFromTheSeasonPassLevel) {
    // The first argument is a position counted from 0 and the second the level: at 19 positions 0
    // and 1 show, at 20 just position 0. Coin packs take no level and keep two.
    EXPECT_TRUE(ShopRules::ShowBundleCollapsed(1, 19));
    EXPECT_FALSE(ShopRules::ShowBundleCollapsed(2, 19));
    EXPECT_TRUE(ShopRules::ShowBundleCollapsed(0, 20));
    EXPECT_FALSE(ShopRules::ShowBundleCollapsed(1, 20));
    EXPECT_TRUE(ShopRules::ShowCoinPackCollapsed(1));
    EXPECT_FALSE(ShopRules::ShowCoinPackCollapsed(2));
}

TEST(ShopRulesTest, OneTimeAndHiddenPacksAreNeverListed) {
    ShopDataholder data;
    data.bundlesList = {{.displayName = "a"},
                        {.displayName = "once", .oneTimePurchase = true},
                        {.displayName = "hidden", .showBundle = false},
                        {.displayName = "b"}};
    // The coin counts 1 to 4 tell the packs apart. Number 2 is a one-time purchase and number 3
    // has the type None, so 1 and 4 remain, in their table order.
    data.coinPacksList = {{.coins = 1, .coinPackType = CoinPackType::CoinPack1},
                          {.oneTimePurchase = true, .coins = 2, .coinPackType = CoinPackType::CoinPack2},
                          {.coins = 3, .coinPackType = CoinPackType::None},
                          {.coins = 4, .coinPackType = CoinPackType::CoinPack6}};
    auto bundles = ShopRules::ListedBundles(data);
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[1].displayName, "b");
    auto packs = ShopRules::ListedCoinPacks(data);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[1].coins, 4);
}

TEST(ShopRulesTest, TheMiniStoreListFollowsPlatformAndCountry) {
    MiniStoreTables tables;
    tables.miniShopDataHolder_Android.packForUS = {{.displayName = "android us"}};
    tables.miniShopDataHolder_Android.nonUS_Packs_ForNonPayer = {{.displayName = "android other"}};
    tables.miniShopDataHolder_Android.nonUS_Packs_ForPayer = {{.displayName = "android payer"}};
    tables.miniShopDataHolder_IOS.packForUS = {{.displayName = "ios us"}};
    // The iOS list for non-payers stays empty, so picking it by mistake for "fr" makes at(0) throw
    // instead of passing unnoticed.
    tables.miniShopDataHolder_IOS.nonUS_Packs_ForPayer = {{.displayName = "ios payer"}};
    struct Case {
        bool android;
        const char* country;
        const char* list;
    };
    // An empty country counts as outside the US. Outside the US, Android reads the non-payer list
    // and iOS the payer list.
    for (auto c : {Case{true, "us", "android us"}, Case{true, "de", "android other"}, Case{true, "", "android other"},
                   Case{false, "us", "ios us"}, Case{false, "fr", "ios payer"}})
        EXPECT_EQ(ShopRules::MiniStoreList(tables, c.android, c.country).at(0).displayName, c.list) << c.country;
}

TEST(BankRulesTest, TheBankFillsByTenALevelUpToItsTarget) {
    struct Case {
        int highest, start, coins;
    };
    // Ten coins for each level past the start, held between 0 and 480: 7 - 1 gives 60, 100 - 40
    // would give 600 and is cut to 480, and a start above the highest level (10 - 12) gives 0, not
    // a debt.
    for (auto c : {Case{7, 1, 60}, Case{30, 1, 290}, Case{100, 40, 480}, Case{10, 12, 0}, Case{1, 1, 0}})
        EXPECT_EQ(BankPopUp::BankCoins(c.highest, c.start), c.coins) << c.highest << " " << c.start;
}

TEST(CollectionRulesTest, ItemsAreDealtToRowsInOrderAndTheRestLeftOut) {
    // Two rows of three theme cells and four themes: the second row gets one.
    auto deal = CollectionRules::Deal({{3, 2}, {3, 2}}, 4, 5);
    // The values are positions in the item lists and run on from row to row. Themes and tiles are
    // counted apart, so row 1 starts at theme 3 but at tile 2.
    EXPECT_EQ(deal[0].themes, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(deal[1].themes, (std::vector<std::size_t>{3}));
    EXPECT_EQ(deal[1].tiles, (std::vector<std::size_t>{2, 3}));  // the fifth tile has no cell
}

TEST(CollectionRulesTest, AJourneyLevelsThemeAndTilesUnlockOnceThatLevelIsWon) {
    CollectionReward journey;
    journey.journeyRewardHolder = {
        {"0", {.tileRewards = {{"Apple", "tiles/Apple.svg"}}, .themeReward = {"bg_1", "themes/thumbs/bg_1.svg"}}},
        {"10", {.tileRewards = {{"Pear", "tiles/Pear.svg"}}, .themeReward = {"bg_2", "themes/thumbs/bg_2.svg"}}}};
    Theme themes;
    Tile tiles;
    CollectionRules::BuildItems(journey, themes, tiles);
    ASSERT_EQ(themes.themeItems.size(), 2u);
    // The journey's text key "10" becomes the number 10, and picture paths gain the "art/" prefix.
    EXPECT_EQ(themes.themeItems[1].unlockLevel, 10);
    EXPECT_EQ(tiles.tileItems[0].tileSprite, "art/tiles/Apple.svg");
    EXPECT_EQ(themes.GetThemeBg("bg_2"), "art/themes/thumbs/bg_2.svg");
    EXPECT_FALSE(themes.GetThemeBg("bg_9"));

    CollectionBgData art{{{.header = "row", .themeAudio = QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES}}};
    auto deal = CollectionRules::Deal({{4, 4}}, 2, 2);
    // Level 10 as the highest unlocked level is open but not yet won, so its rewards wait until
    // 11. The rewards of level 0 are owned in both passes.
    for (int highest : {10, 11}) {
        std::map<std::string, std::shared_ptr<const ThemeItem>> unlockedThemes;
        std::map<std::string, std::string> unlockedTiles;
        CollectionRules::Unlock(deal, art, themes, tiles, highest, unlockedThemes, unlockedTiles);
        EXPECT_EQ(unlockedThemes.contains("bg_2"), highest == 11);
        EXPECT_EQ(unlockedTiles.contains("Pear"), highest == 11);
        EXPECT_EQ(unlockedThemes.at("bg_1")->themeAudio, QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES);
    }
}

TEST(CollectionRulesTest, ARewardTypeWithoutAPictureGivesAnEmptyOne) {
    RewardResourcesData table{{{RewardType::Coin, "art/icons/coins.svg"}}};
    EXPECT_EQ(table.GetSprite(RewardType::Coin), "art/icons/coins.svg");
    EXPECT_EQ(table.GetSprite(RewardType::Tile), "");
}

}  // namespace
}  // namespace Quillon::testing
