/*
 * Drives the shop, mini store, coin bank, lives and daily prompt windows as a player would: a test
 * opens a window, lets frames run, presses a button, then checks balances, events and the window
 * stack. The fixture loads the built content tables, registers the popup templates and counts
 * purchase and store-close events. Coins lie in two balances, settled and pending, and several
 * checks depend on which one a reward lands in. Levels, country and the bank's start are global or
 * saved state, so they are set before the window that reads them opens. Opening and closing take
 * frames, hence the Settle or Frames calls between an action and its check.
 */
#include "economy/EconomyFixture.h"
#include "economy/popups/DailyPuzzlePromptPopUp.h"
#include "economy/popups/OutOfLivesPopup.h"
#include "economy/resources/RewardHandler.h"
#include "economy/shop/BankPopUp.h"
#include "economy/shop/MiniShopScreen.h"
#include "economy/shop/ShopScreen.h"
#include "economy/tables/GameTables.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/render/Painter.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/DrawPass.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/windows/WindowsFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

// Counts events and ignores their payload. The listener holds this object's address, so it must
// live until the event table is emptied.
struct Counter {
    int count = 0;
    void On(const EventSystem::Payload&) { ++count; }
};

class ShopWindowsTest : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        EventSystem::QuillEventHandler::CleanUpTable();
        StartWorld();
        auto tables = GameTables::Load(LUMO_CONTENT_DIR);
        ShopScreen::catalogue = tables.shop;
        MiniShopScreen::tables = tables.miniStore;
        // Records which window is on top at the moment the level continues, so a test can check
        // both how often this ran and what had already closed by then.
        MiniShopScreen::continueLevel = [this] { continued.push_back(manager->GetCurrentScreen()); };
        // An empty country makes the mini store use its list for players outside the US.
        GlobalVariables::userCountry.clear();
        RegisterWindowTemplate(Window::StorePopup, ShopScreenTemplate);
        RegisterWindowTemplate(Window::MiniStore, MiniShopScreenTemplate);
        RegisterWindowTemplate(Window::CoinBankPopup, BankPopUpTemplate);
        RegisterWindowTemplate(Window::OutOfLivesPopup, OutOfLivesPopupTemplate);
        RegisterWindowTemplate(Window::DailyPuzzlePromptPopUp, DailyPuzzlePromptPopUpTemplate);
        // These two popups only have to take a place in the stack, so a bare test popup does. The
        // lambda copies the enum value because it runs after the loop variable is gone.
        for (Window popup : {Window::OutOfSpaceScreen, Window::ExitConfirmationPopup})
            RegisterWindowTemplate(popup, [popup](engine::Ref<engine::Object> parent) {
                return kit::Popup<TestPopup>(parent, {.title = WindowName(popup), .name = WindowName(popup)})
                    ->GetObjectRef();
            });
        Launch();
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        Frames(1);
        Open(Window::Gameplay, ScreenType::Replace);
        Settle();
        // Added last, so that events raised while the world starts and Gameplay opens are not
        // counted.
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS,
                                                    EventSystem::Callback(&purchases, &Counter::On));
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_CLOSE_STORE,
                                                    EventSystem::Callback(&storeCloses, &Counter::On));
    }
    void TearDown() override {
        StopWorld();
        // The table still holds pointers to this fixture's counters, so it is emptied before they
        // are destroyed. The same goes for continueLevel, whose lambda keeps `this`.
        EventSystem::QuillEventHandler::CleanUpTable();
        MiniShopScreen::continueLevel = {};
        EconomyFixture::TearDown();
    }
    void Press(Window window, const std::string& name, int index = 0) {
        auto root = Live(window);
        ASSERT_TRUE(root) << name;
        std::vector<engine::Ref<kit::QuillonButton>> found;
        for (auto& button : root->GetAllInChildren<kit::QuillonButton>())
            if (button->GetObject().Name() == name) found.push_back(button);
        ASSERT_LT(static_cast<std::size_t>(index), found.size()) << name;
        found[static_cast<std::size_t>(index)]->Press();
    }
    // Settled and pending balances.
    static int Coins() { return PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID); }
    // AddRewardOfType pays into this balance, while AddRewardToMainOfType pays into the one
    // Coins() reads.
    static int PendingCoins() {
        return PlayerResourceManager::GetCollectedBalance(PlayerResourceManager::COINS_ITEM_ID);
    }
    static int PendingUndo() {
        return PlayerResourceManager::GetCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID);
    }
    // A collapsed list still holds a card for each listed pack and only switches some off, so the
    // vector's size says nothing about what the player sees.
    static int Shown(const std::vector<engine::Ref<ShopBuyButton>>& cards) {
        int shown = 0;
        for (const auto& card : cards)
            shown += card->GetObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    engine::Ref<LivesManager> lives;
    Counter purchases;
    Counter storeCloses;
    std::vector<Window> continued;
};

TEST_F(ShopWindowsTest, TheShopListsItsPacksCollapsedAndGrantsABundleAtOnce) {
    // One pass on each side of the season pass level. Both build six bundle cards, but from level
    // 20 one fewer is active while the list is collapsed.
    for (int level : {19, 20}) {
        GlobalVariables::HighestUnlockedLevel = level;
        Open(Window::StorePopup, ScreenType::Additive);
        Settle();
        auto shop = ShopScreen::Instance;
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->bundlePack.size(), 6u);
        EXPECT_EQ(shop->coinPack.size(), 6u);
        EXPECT_EQ(Shown(shop->bundlePack), level == 19 ? 2 : 1);
        EXPECT_EQ(Shown(shop->coinPack), 2);
        EXPECT_EQ(shop->bundlePack[1]->productId, "lumo_bundle");
        EXPECT_EQ(shop->bundlePack[1]->priceTxt->Text(), "Free");
        shop->CloseThis();
        Settle();
        EXPECT_FALSE(ShopScreen::Instance);
    }
    // One close event for each of the two passes.
    EXPECT_EQ(storeCloses.count, 2);

    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    auto shop = ShopScreen::Instance;
    // The level is still 20, so the card bought below, at position 1, stays hidden until the list
    // is expanded.
    shop->ShowMoreCards();
    EXPECT_EQ(Shown(shop->bundlePack), 6);
    EXPECT_FALSE(shop->moreButton->ActiveSelf());
    // Lumo Bundle: 1200 coins, 2 super-undo, 3 undo, 3 mixers, 60 minutes of unlimited lives.
    const auto& card = shop->bundlePack[1];
    EXPECT_EQ(card->lifeTxt->Text(), "1 h");
    // Both balances are added up because the purchase is checked against the settled one alone:
    // coins that were pending before must have moved there too. The undo count is compared within
    // the pending balance.
    const int coins = Coins() + PendingCoins();
    const int undo = PendingUndo();
    card->buyButton->Press();
    Frames(30);
    EXPECT_EQ(Coins(), coins + 1200);
    EXPECT_EQ(PendingUndo(), undo + 3);
    EXPECT_TRUE(lives->isUnlimitedLives());
    EXPECT_EQ(purchases.count, 1);
    EXPECT_TRUE(ShopScreen::Instance);  // the shop stays open
}

TEST_F(ShopWindowsTest, AMiniStorePackOverTheQuitConfirmationClosesBothAndContinuesOnce) {
    // Builds the stack from the bottom up: out of space, quit confirmation, mini store. A purchase
    // has to take off the upper two and leave the first.
    Open(Window::OutOfSpaceScreen, ScreenType::Additive);
    Settle();
    Open(Window::ExitConfirmationPopup, ScreenType::Additive);
    Settle();
    Open(Window::MiniStore, ScreenType::Additive);
    Frames(30);  // the description shows after 0.2 s, over a level's popup
    auto store = MiniShopScreen::Instance;
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->buyPackDescriptionTextHolder->ActiveSelf());
    // Not "us": the non-payer list; its second pack is discounted and its coins have no label.
    const auto& card = store->bundlePacks[1];
    EXPECT_EQ(card->productId, "nonpayerplatinum_rush");
    EXPECT_TRUE(card->discountSticker->ActiveSelf());
    EXPECT_EQ(card->discountText->Text(), "20");
    EXPECT_FALSE(store->bundlePacks[0]->discountSticker->ActiveSelf());
    EXPECT_EQ(card->undoPowerUps->Text(), "x1");

    const int coins = Coins() + PendingCoins();
    card->buyButton->Press();
    // No frame runs between the two taps, so the first must block the second at once and cannot
    // leave that to the window closing.
    card->buyButton->Press();
    Settle();
    EXPECT_EQ(Coins(), coins + 500);  // one pack for two taps
    EXPECT_EQ(purchases.count, 1);
    EXPECT_EQ(Stack(), std::vector<Window>{Window::OutOfSpaceScreen});
    // A single entry shows the level continued once. Its value shows that the store and the quit
    // confirmation had already gone when the callback ran.
    EXPECT_EQ(continued, std::vector<Window>{Window::OutOfSpaceScreen});
}

TEST_F(ShopWindowsTest, AMiniStoreFromTheLevelItselfOnlyClosesAndItsCloseCountsOnce) {
    Open(Window::MiniStore, ScreenType::Additive);
    Settle();
    auto store = MiniShopScreen::Instance;
    ASSERT_TRUE(store);
    // With no popup of the level underneath there is nothing to continue, so the description stays
    // hidden and the purchase below must not call continueLevel.
    EXPECT_FALSE(store->buyPackDescriptionTextHolder->ActiveSelf());
    store->bundlePacks[0]->buyButton->Press();
    Settle();
    // Gameplay was opened with Replace and does not count here: the stack lists the additive
    // windows.
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(continued.empty());

    Open(Window::OutOfSpaceScreen, ScreenType::Additive);
    Settle();
    Open(Window::MiniStore, ScreenType::Additive);
    Settle();
    MiniShopScreen::Instance->OnCloseClick();
    // The store is still there, as no frame has run since the first close. Were this second call
    // to count, it would take OutOfSpaceScreen off the stack as well.
    MiniShopScreen::Instance->OnCloseClick();
    Settle();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::OutOfSpaceScreen});
}

TEST_F(ShopWindowsTest, TheBankOpensFromHalfFullAndShowsEmptyAfterCollecting) {
    // Nothing has been collected yet, so the bank counts from level 1: (7 - 1) * 10 = 60 coins.
    // That is below 240, half of the 480 target, so the picture is closed and the button off.
    GlobalVariables::HighestUnlockedLevel = 7;
    Open(Window::CoinBankPopup, ScreenType::Additive);
    Settle();
    auto bank = WindowOf<BankPopUp>(Window::CoinBankPopup);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->currentCoinsVisualMain->Text(), "60");
    EXPECT_FALSE(bank->collectButton->Interactable());
    EXPECT_EQ(bank->bankImage->picture, bank->closedBankSprite);
    bank->BackButton();
    Settle();

    // (30 - 1) * 10 = 290 is past the half, so the bank can be collected without being full.
    GlobalVariables::HighestUnlockedLevel = 30;
    Open(Window::CoinBankPopup, ScreenType::Additive);
    // Two frames are enough to build the window but not to fill the bar, which lets the checks
    // catch the state in between.
    Frames(2);
    bank = WindowOf<BankPopUp>(Window::CoinBankPopup);
    EXPECT_EQ(bank->bankImage->picture, bank->openBankSprite);  // at once
    EXPECT_FALSE(bank->collectButton->Interactable());          // until the bar is full
    Frames(120);
    EXPECT_TRUE(bank->collectButton->Interactable());
    EXPECT_FLOAT_EQ(bank->fillSlider->Value(), 290);

    const int coins = Coins() + PendingCoins();
    bank->collectButton->Press();
    Frames(30);
    EXPECT_EQ(Coins(), coins + 290);
    // Collecting saves the current level as the new start, which is what empties the bank: 30 - 30
    // gives 0, and level 31 brings the first 10 again.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::start_level, 0), 30);
    EXPECT_EQ(bank->currentCoinsVisualMain->Text(), "0");
    EXPECT_FALSE(bank->collectButton->Interactable());
    EXPECT_FLOAT_EQ(bank->fillSlider->Value(), 0);
    EXPECT_EQ(BankPopUp::GetCurrentCoinsInBank(), 0);
    GlobalVariables::HighestUnlockedLevel = 31;
    EXPECT_EQ(BankPopUp::GetCurrentCoinsInBank(), 10);
}

TEST_F(ShopWindowsTest, TheBankOpensItselfInTheSequenceOnlyWhenFull) {
    BankPopUp member;
    GlobalVariables::HighestUnlockedLevel = 100;
    // (100 - 40) * 10 is cut to 480, a full bank. With a start of 53 it holds 470, one level
    // short, and must not open itself.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::start_level, 40);
    EXPECT_TRUE(member.ShowPopup());
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::start_level, 53);
    EXPECT_FALSE(member.ShowPopup());
}

TEST_F(ShopWindowsTest, RefillingLivesTakesSettledCoinsFirst) {
    for (int i = 0; i < 5; ++i)
        lives->looseOneLife();
    // Clears the settled coins so that the split is known: 300 settled and 200 pending. The refill
    // costs 400, so it uses up the 300 and takes 100 of the pending ones.
    PlayerResourceManager::Instance->DeductCoins(Coins());
    RewardHandler::AddRewardToMainOfType(RewardType::Coin, 300);
    RewardHandler::AddRewardOfType(RewardType::Coin, 200);
    Open(Window::OutOfLivesPopup, ScreenType::Additive);
    Settle();
    auto popup = WindowOf<OutOfLivesPopup>(Window::OutOfLivesPopup);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->timerMessageTxt->Text(), "Next life in:");
    EXPECT_EQ(popup->currentLifeCountTxt->Text(), "0");
    EXPECT_TRUE(popup->IsRefreshing());
    EXPECT_EQ(popup->refillButton->picture, popup->commonActiveButtonSprite);

    popup->OnClickRefill();
    Frames(2);
    EXPECT_EQ(lives->getCurrentLives(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PendingCoins(), 100);
    // The notifications bring the popup to full lives.
    EXPECT_EQ(popup->timerMessageTxt->Text(), "Your Lives are:");
    EXPECT_EQ(popup->nextLifeTimerTxt->Text(), "Full");
    EXPECT_EQ(popup->refillButton->picture, popup->commonInActiveButtonSprite);
    EXPECT_FALSE(popup->IsRefreshing());
    popup->OnClickRefill();  // full: nothing
    EXPECT_EQ(PendingCoins(), 100);
}

TEST_F(ShopWindowsTest, TooFewCoinsForARefillOpensTheStore) {
    // Some lives must be missing, since a refill does nothing when they are full.
    lives->looseOneLife();
    lives->looseOneLife();
    PlayerResourceManager::Instance->DeductCoins(Coins());
    // One coin short of the price. The tap must change neither coins nor lives, and lead to the
    // shop instead.
    RewardHandler::AddRewardToMainOfType(RewardType::Coin, 399);
    Open(Window::OutOfLivesPopup, ScreenType::Additive);
    Settle();
    WindowOf<OutOfLivesPopup>(Window::OutOfLivesPopup)->OnClickRefill();
    Settle();
    EXPECT_EQ(manager->GetCurrentScreen(), Window::StorePopup);
    EXPECT_EQ(lives->getCurrentLives(), 3);
    EXPECT_EQ(Coins(), 399);
}

TEST_F(ShopWindowsTest, TheDailyPromptShowsAtLevelTwelveAndAgainOnlyWhenReArmedWithoutLives) {
    DailyPuzzlePromptPopUp member;
    GlobalVariables::IsTaskTimerRestarted = false;
    GlobalVariables::HighestUnlockedLevel = 11;
    EXPECT_FALSE(member.ShowPopup());
    GlobalVariables::HighestUnlockedLevel = 12;
    EXPECT_TRUE(member.ShowPopup());
    // The default of -1 would show that nothing was saved. The first showing stores 99, which lets
    // the prompt come once more; that second showing stores 0, which holds it back until a life is
    // regained.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::daily_puzzle_prompt, -1), 99);
    Settle();
    EXPECT_TRUE(Live(Window::DailyPuzzlePromptPopUp));
    int closes = 0;
    PopupBase::onPopupClosed = [&] { ++closes; };
    WindowOf<DailyPuzzlePromptPopUp>(Window::DailyPuzzlePromptPopUp)->CloseThisPopUp();
    Settle();
    EXPECT_EQ(closes, 1);

    for (int i = 0; i < 5; ++i)
        lives->looseOneLife();
    EXPECT_FALSE(member.ShowPopup());  // no timer restarted in this run
    // Now both conditions hold: a task timer was restarted and no life is left.
    GlobalVariables::IsTaskTimerRestarted = true;
    EXPECT_TRUE(member.ShowPopup());
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::daily_puzzle_prompt, -1), 0);
    Settle();
    manager->CloseLastAdditiveScreen();
    Settle();
    // The flag is still set and there are still no lives, so the saved 0 alone holds the prompt
    // back.
    EXPECT_FALSE(member.ShowPopup());  // not re-armed yet
    lives->refillOneLife();            // a life regained re-arms it
    EXPECT_FALSE(member.ShowPopup());  // but a life is left
    // The flag is global and would otherwise carry over into later tests of the same process.
    GlobalVariables::IsTaskTimerRestarted = false;
}

// A picture of the mini store for a person to look at: written only when LUMO_SHOTS_DIR names a folder.
TEST_F(ShopWindowsTest, MiniStoreLook) {
    const char* dir = std::getenv("LUMO_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "LUMO_SHOTS_DIR names no folder";
    Open(Window::OutOfSpaceScreen, ScreenType::Additive);
    Settle();
    Open(Window::MiniStore, ScreenType::Additive);
    Settle();
    // Declared before the canvas because statics are destroyed in reverse order: the font library
    // outlives the canvas.
    static engine::sdl::FontLibrary libraries;
    static engine::sdl::OffscreenCanvas canvas(
        585, 1266, engine::content::ContentSystem::Locator(engine::LocateIn(LUMO_CONTENT_DIR, {".svg", ".png"})));
    engine::render::DrawList frame;
    engine::ui::DrawPass::Record(frame, engine::render::Painter::Current());
    auto image = canvas.Draw(frame);
    ASSERT_TRUE(image);
    ASSERT_TRUE(engine::sdl::SavePng(*image, std::filesystem::path(dir) / "mini_store.png"));
}

}  // namespace
}  // namespace Quillon::testing
