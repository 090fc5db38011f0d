/*
 * Runs the level-end windows for real while each service they call ends in a lambda that reads or
 * changes a member of the fixture. SetUp starts the world, registers the window templates and
 * connects those lambdas; a test then sets members, opens windows through the helpers, advances
 * frames and looks for lines in `calls`. The lambdas read the members when they are called, so a
 * test can change an answer midway. The log grows for the whole test, so a count covers everything
 * since SetUp.
 */
#pragma once

// A launched economy (player data, resources, storage, lives) with a window manager and the level-end
// windows registered, and the windows' neighbours replaced by a recording stand: analytics calls, ads
// that answer as told, a chest manager that keeps a stack and claims on request, a fortune streak, and a
// level flow that counts its continues.

#include <string>
#include <vector>

#include "board/screens/ExitConfirmationPopup.h"
#include "board/screens/GameOverScreen.h"
#include "board/screens/GoldenTileRewardScreen.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "board/screens/OutOfTimeScreen.h"
#include "board/screens/ScreenServices.h"
#include "economy/EconomyFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/WindowsFixture.h"
#include "services/ads/AdEventData.h"

namespace Quillon::testing {

// The economy base brings the test hooks, while the window world is started and stopped by hand
// inside them. A subclass with its own SetUp has to call this one before it opens a window.
class LevelEndFixture : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartWorld();
        Launch();
        engine::Object::Create("Storage")->Add<StorageManager>();
        engine::Object::Create("Lives")->Add<LivesManager>();
        RegisterWindowTemplate(Window::GameOverScreen, GameOverScreenTemplate);
        RegisterWindowTemplate(Window::OutOfSpaceScreen, OutOfSpaceScreenTemplate);
        RegisterWindowTemplate(Window::OutOfTimePopup, OutOfTimeScreenTemplate);
        RegisterWindowTemplate(Window::ExitConfirmationPopup, ExitConfirmationPopupTemplate);
        RegisterWindowTemplate(Window::GoldenTileRewardScreen, GoldenTileRewardScreenTemplate);
        for (Window window : {Window::MiniStore, Window::ChestRewardScreen})
            RegisterWindowTemplate(window, [window](engine::Ref<engine::Object> parent) {
                return kit::Popup<TestPopup>(
                           parent,
                           {.title = WindowName(window), .close = &TestPopup::OnCloseClick, .name = WindowName(window)})
                    ->GetObjectRef();
            });
        ConnectStand();
        // One frame runs so that the managers just added have had an update before the test body
        // begins.
        engine::World::RunFrames(1);
    }
    void TearDown() override {
        // The connections hold `this` and the event table may hold listeners owned by the test, so
        // both are emptied before the world stops and the fixture is destroyed.
        ScreenServices::Connect({});
        EventSystem::QuillEventHandler::CleanUpTable();
        StopWorld();
        EconomyFixture::TearDown();
    }

    // A level in play at `level`, the player's highest, as the continue and give-up windows expect.
    void PlayLevel(int level) {
        GlobalVariables::HighestUnlockedLevel = level;
        GlobalVariables::CurrentSelectedLevelIndex = level;
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(30);
    }

    void ConnectStand() {
        ScreenServices::Connections c;
        // Operation and arguments are joined with single spaces, such as "RecordOutOfSpace
        // give_up_confirm". Count compares whole lines, so every argument has to be in the
        // expected text.
        c.record = [this](std::string_view operation, const std::vector<std::string>& arguments) {
            std::string line(operation);
            for (const auto& argument : arguments)
                line += " " + argument;
            calls.push_back(line);
        };
        c.currency = [this](std::string_view resource, std::string_view source, int amount, bool) {
            calls.push_back("currency " + std::string(resource) + " " + std::string(source) + " " +
                            std::to_string(amount));
        };
        // The request is logged even when the answer is no, so the log counts requests, not ads
        // shown. The page is written as its enum number, and the interstitial below works the same
        // way.
        c.showRewardedAd = [this](ScreenServices::AdPage page) {
            calls.push_back("rewarded " + std::to_string(static_cast<int>(page)));
            return rewardedReady;
        };
        c.isRewardedAdAvailable = [this] { return rewardedReady; };
        c.showInterstitial = [this](ScreenServices::AdPage page) {
            calls.push_back("interstitial " + std::to_string(static_cast<int>(page)));
            return interstitialShown;
        };
        c.rateUsEligible = [this] { return rateUs; };
        c.showRateUs = [this] { calls.push_back("rate-us"); };
        c.levelChests = [this] { return &levelChests; };
        c.journeyChests = [this] { return &journey; };
        c.fortuneChests = [this] { return &fortuneChests; };
        c.pushChest = [this](ChestType type) { chestStack.push_back(type); };
        c.isChestStackEmpty = [this] { return chestStack.empty(); };
        c.hasChestManager = [] { return true; };
        c.fortunePathProgress = [this] { return streak; };
        c.resetFortunePath = [this] { streak = 0; };
        c.dailyPuzzleDate = [] { return ScreenServices::Date{2026, 12, 24}; };
        c.noOfAttempts = [this] { return attempts; };
        c.collectedGoldenTileCount = [this] { return levelGoldenTiles; };
        c.markLevelFinished = [this] { calls.push_back("level finished"); };
        c.saveGoldenTileCollected = [this] { calls.push_back("golden saved"); };
        // A refusal returns before coins are taken or a line is written. Otherwise the price is
        // read once, and that one value is both charged and logged: the first continue gives
        // "continue 60".
        c.returnThreeForCoins = [this](bool) {
            if (refuseContinue) return false;
            int price = ScreenServices::PlayOnPrice();
            PlayerResourceManager::Instance->DeductCoins(price);
            calls.push_back("continue " + std::to_string(price));
            return true;
        };
        c.freePlayOn = [this] {
            calls.push_back("free continue");
            return true;
        };
        outOfSpaceContinues = outOfTimeContinues = 0;
        // Each price follows its own counter, so continues bought for lack of space do not change
        // the price for lack of time.
        c.playOnPrice = [this] { return ScreenRules::ContinuePrice(outOfSpaceContinues); };
        c.playOnPriceOutOfTime = [this] { return ScreenRules::ContinuePrice(outOfTimeContinues); };
        c.incrementPlayOnCounter = [this] { ++outOfSpaceContinues; };
        c.incrementOutOfTimeCounter = [this] { ++outOfTimeContinues; };
        c.segment = [] { return ScreenRules::SegmentLimits{ScreenRules::PlayerType::ANDROID_NON_PAYER, 6, 3, 6, 5}; };
        ScreenServices::Connect(std::move(c));
    }

    // The level flow's opening of the continue screen.
    void OpenOutOfSpace(OutOfType type = OutOfType::OutOfSpace) {
        // The type is set before the button is initialised, so that the button is set up for the
        // right kind of continue. Both happen in the callback, where the screen's Instance can be
        // used.
        Open(Window::OutOfSpaceScreen, ScreenType::Additive, [type] {
            OutOfSpaceScreen::Instance->SetOutOfType(type);
            OutOfSpaceScreen::Instance->InitPlayOnButton();
        });
        Frames(150);
    }
    // A win of `level` as the level flow leaves it, then the level-complete screen.
    void OpenGameOver(int level) {
        GlobalVariables::CurrentSelectedLevelIndex = level;
        // After a win the player data already names the next level while the selected index still
        // names the one won: for level 13 they are 14 and 13.
        PlayerDataManager::instance->playerData().levelIndex = level + 1;
        Open(Window::GameOverScreen, ScreenType::Replace);
        // Only two frames, so that a test can still see the screen before its reveal has played.
        Frames(2);
    }
    void Press(Window window, const std::string& path) {
        auto object = Live(window) ? Live(window)->Find(path) : engine::Ref<engine::Object>();
        // A closed window or a wrong path fails here with the path in the message. The assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(object) << path;
        object->Get<kit::QuillonButton>()->Press();
        Frames(1);
    }
    // The ad service's report, as it sends it.
    static void AdState(ScreenServices::AdEvent event) {
        AdEventData data;
        // The two enums are separate types converted through their number, so their values must
        // stay in step.
        data.adEvent = static_cast<AdEvent>(static_cast<int>(event));
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, data);
    }
    int Coins() const { return PlayerResourceManager::Instance->GetCoinBalance(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }

    std::vector<std::string> calls;
    // The defaults describe the plainest case: no ad ready, no streak, a first attempt and no
    // tiles at stake. A test changes only what it needs.
    bool rewardedReady = false;
    bool interstitialShown = false;
    bool rateUs = false;
    bool refuseContinue = false;
    // The stand hands out the addresses of these objects, so a chest table filled after SetUp is
    // seen by the windows. Both start with empty tables.
    ChestBase levelChests{ChestType::LevelChest, {}};
    ChestBase fortuneChests{ChestType::FortunePathChest, {}};
    CollectionReward journey;
    std::vector<ChestType> chestStack;
    int streak = 0;
    int attempts = 1;
    int levelGoldenTiles = 0;
    int outOfSpaceContinues = 0;
    int outOfTimeContinues = 0;
};

}  // namespace Quillon::testing
