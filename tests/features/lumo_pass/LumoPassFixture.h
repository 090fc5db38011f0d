#pragma once

// The home window of a launched game with the season pass's windows registered, the counters of the
// storage manager, the timer definitions (a season of one minute) and a tamper-resistant clock, so that
// tests open the pass, credit cups, claim and run a season out.

#include <memory>

#include "economy/home/HomeFixture.h"
#include "engine/storage/Clock.h"
#include "engine/storage/TamperResistantClock.h"
#include "features/lumo_pass/LumoPassMenu.h"
#include "features/lumo_pass/LumoPassScreen.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/timers/TimerManager.h"

namespace Quillon::testing {

class LumoPassFixture : public HomeFixture {
protected:
    using Key = PlayerPrefWrapper::PlayerPrefKeys;
    static constexpr int kSeasonSeconds = 60;

    void SetUp() override {
        HomeFixture::SetUp();
        clock_ = std::make_unique<engine::TamperResistantClock>(Store());
        clock_->MakeShared();
        auto services = engine::Object::Create("PassServices");
        auto timers = services->Add<TimerManager>();
        timers->timerTasksData.TimerList = {{.timerType = TimerType::LumoPass,
                                             .timeStampKey = "LumoPassTimeStamp",
                                             .repeatAfterEnd = true,
                                             .timeInSeconds = kSeasonSeconds}};
        storage = services->Add<StorageManager>();
        Frames(1);
        RegisterLumoPassWindows();
        GlobalVariables::doLumopassClaimAllOnAutoStart = false;
    }
    void TearDown() override {
        GlobalVariables::doLumopassClaimAllOnAutoStart = false;
        HomeFixture::TearDown();
        clock_.reset();
    }

    void SetCups(int credited, int pending) {
        storage->UpdateCurrentTrophyCount(credited);
        storage->ResetCollectedTrophy();
        storage->AddCollectedTrophy(pending);
    }
    engine::Ref<LumoPassScreen> OpenPass() {
        Open(Window::LumoPassScreen, ScreenType::Replace);
        Frames(3);
        return LumoPassScreen::Instance;
    }
    static int Balance(const std::string& id) {
        return PlayerResourceManager::GetNonCollectedBalance(id) + PlayerResourceManager::GetCollectedBalance(id);
    }
    // Seconds pass on the device and in the frame loop alike.
    static void Pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            engine::Clock::Advance(100);
            engine::World::RunFrame(0.1);
        }
    }
    // Every card of the open pass screen, tier by tier.
    std::vector<engine::Ref<LumoPassRewardCard>> Cards() {
        std::vector<engine::Ref<LumoPassRewardCard>> cards;
        for (auto& [tier, row] : LumoPassScreen::Instance->tierItemDict)
            for (auto& card : row->rewardCardList)
                cards.push_back(card);
        return cards;
    }

    engine::Ref<StorageManager> storage;

private:
    std::unique_ptr<engine::TamperResistantClock> clock_;
};

}  // namespace Quillon::testing
