/*
 * Checks how the season pass's widget on the home window reacts to pending cups and to a season's
 * end, and when it may open the pass by itself. The tests set a level and cup counts, open home,
 * let time pass and then read the current window and the stored counts. Much of what decides the
 * outcome outlives a window: the global level and play button values, the cup counts and the mark
 * of an ended season.
 */
#include "features/lumo_pass/LumoPassFixture.h"

namespace Quillon::testing {
namespace {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

class LumoPassMenuTest : public LumoPassFixture {
protected:
    void FromLevel(int level) {
        GlobalVariables::CurrentSelectedLevelIndex = level;
        GlobalVariables::HighestUnlockedLevel = level;
    }
    static void SeasonEnds() {
        // Sends the event of a restarted timer directly, so a test can choose the moment without
        // running the season's 60 seconds.
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED,
                                        PayloadTable{{"timerTaskType", TimerType::LumoPass}});
    }
    engine::Ref<LumoPassMenu> Menu() {
        auto slot = Find("lumoPassWidget");
        // A missing widget gives a null reference, which lets a test stop at its ASSERT_TRUE.
        return slot ? slot->Get<LumoPassMenu>() : engine::Ref<LumoPassMenu>();
    }
};

TEST_F(LumoPassMenuTest, CupsThatReachATierOpenThePassExceptOnTheDecorationLevels) {
    for (int level : {22, 21}) {
        // 3 + 2 = 5 cups is exactly what tier 1 takes, so the pass opens only if the pending cups
        // are counted in.
        SetCups(3, 2);
        // This count is stored and outlives a window, so each round has to start it from zero
        // again.
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, 0);
        FromLevel(level);
        OpenHome(level, false);
        ASSERT_TRUE(Menu()) << level;
        Pass(8);
        if (level == 22) {
            // The pass opened by itself and credited the cups that flew in.
            EXPECT_EQ(manager->GetCurrentScreen(), Window::LumoPassScreen);
            EXPECT_EQ(storage->CurrentTrophyCount(), 5);
        } else {
            EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
            EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, 0), 2);
            // The two cups have been shown on the home window but stay pending, as it is the pass
            // that credits them.
            EXPECT_EQ(storage->CollectedTrophyCount(), 2);
        }
    }
}

TEST_F(LumoPassMenuTest, NoCupsFlyFromALevelBelowTwentyAndTheChainStillEnds) {
    SetCups(0, 3);
    GlobalVariables::CurrentSelectedLevelIndex = 12;
    OpenHome(25);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, 0), 0);
    // A chain with nothing to fly must still finish and make its one request, or whatever waits
    // for it would hang.
    EXPECT_EQ(sequenceRequests.count, 1);
    EXPECT_FALSE(HomeSreenTab::Instance->IsChainRunning());
}

TEST_F(LumoPassMenuTest, ASeasonEndUnderAPopupOpensTheClaimOnceThePopupCloses) {
    FromLevel(25);
    OpenHome(25);
    SetCups(10, 4);
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    SeasonEnds();
    EXPECT_EQ(storage->CollectedTrophyCount(), 0);  // the ended season's pending cups are dropped
    EXPECT_TRUE(LumoPassSeason::HasEnded());
    // The season's end has to wait here: the popup stays on top for as long as it is open.
    Pass(2);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::StorePopup);
    PressClose(Window::StorePopup);
    Pass(1);
    ASSERT_EQ(manager->GetCurrentScreen(), Window::LumoPassScreen);
    EXPECT_EQ(LumoPassScreen::Instance->buttonType, LumoPassScreen::ButtonType::ClaimAll);
    EXPECT_FALSE(GlobalVariables::doLumopassClaimAllOnAutoStart);
}

TEST_F(LumoPassMenuTest, ItNeverTakesThePlaceOfALevelThatIsStarting) {
    FromLevel(25);
    OpenHome(25);
    // From the tap on, a level is about to start, so the season's end may not open the pass even
    // though home is still the current window.
    GlobalVariables::isPlayButtonTapped = true;
    SeasonEnds();
    Pass(2);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    Open(Window::Gameplay, ScreenType::Replace);
    Pass(2);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
    // Back home after the level, the ended season is still waiting to be claimed.
    GlobalVariables::isPlayButtonTapped = false;
    OpenHome(25, false);
    Pass(4);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::LumoPassScreen);
    EXPECT_EQ(LumoPassScreen::Instance->buttonType, LumoPassScreen::ButtonType::ClaimAll);
}

}  // namespace
}  // namespace Quillon::testing
