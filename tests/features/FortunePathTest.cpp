/*
 * Follows a win streak from the manager that stores it, through the rule that maps it to a group
 * of three nodes, to the two windows that draw it. The manager tests drive it by timer events and
 * by the service hooks that the level flow and the screens use. The window tests set a streak,
 * open the window and read its nodes, slider and buttons. Global variables, the event table and
 * the engine world outlive a single test, so they are put back after use.
 */
#include <gtest/gtest.h>

#include "board/level/GamePlayManager.h"
#include "board/level/LevelServices.h"
#include "board/screens/LevelEndFixture.h"
#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathExitPopUp.h"
#include "features/fortune_path/FortunePathManager.h"
#include "features/fortune_path/FortunePathPopUp.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/timers/TimerData.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

// Raises the restart event that the manager listens for; the type in the table tells it whose
// timer has restarted.
void RestartTimer(TimerType type) {
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED, PayloadTable{{"timerTaskType", type}});
}

class FortunePathManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // A manager left in the world would keep Instance, since the first one stays, so the world
        // is emptied before this one is created.
        engine::World::Reset();
        first = engine::Object::Create("FortunePathManager")->Add<FortunePathManager>();
        engine::World::RunFrames(1);
    }
    void TearDown() override {
        engine::World::Reset();
        QuillEventHandler::CleanUpTable();
        FrameworkFixture::TearDown();
    }
    engine::Ref<FortunePathManager> first;
};

TEST_F(FortunePathManagerTest, TheStreakIsSavedAndClearedByAGiveUpOrTheWeeksEnd) {
    EXPECT_EQ(FortunePathManager::Instance, first);
    auto later = engine::Object::Create("Another")->Add<FortunePathManager>();
    EXPECT_EQ(FortunePathManager::Instance, first);  // the first one stays

    EXPECT_EQ(first->GetFortunePathProgress(), 0);
    for (int i = 0; i < 4; ++i)
        LevelServices::IncrementFortunePath();  // the level flow's win
    EXPECT_EQ(first->GetFortunePathProgress(), 4);
    Reopen();  // kept over a restart, in the encrypted preference only
    EXPECT_EQ(first->GetFortunePathProgress(), 4);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::fortune_path_win_streak, -1), -1);

    // Timers of other features raise the same event, so the manager has to tell its own type from
    // theirs.
    RestartTimer(TimerType::LuckyBonus);
    RestartTimer(TimerType::LumoPass);
    EXPECT_EQ(first->GetFortunePathProgress(), 4);
    RestartTimer(TimerType::FortunePath);
    EXPECT_EQ(first->GetFortunePathProgress(), 0);

    first->IncrementFortunePath();
    ScreenServices::ResetFortunePath();  // the give-up confirmation reaches the manager
    EXPECT_EQ(ScreenServices::GetFortunePathProgress(), 0);
    first->IncrementFortunePath();
    EXPECT_EQ(ScreenServices::GetFortunePathProgress(), 1);

    // An inactive manager hears no timer.
    first->GetObject().SetActive(false);
    // The second manager is switched off too, so that no active one is left to clear the streak of
    // 1.
    later->GetObject().SetActive(false);
    RestartTimer(TimerType::FortunePath);
    EXPECT_EQ(first->GetFortunePathProgress(), 1);
}

TEST_F(FortunePathManagerTest, OnlyWinsFromTheFortunePathsFirstLevelCount) {
    auto level = engine::Object::Create("Level");
    engine::Ref<GamePlayManager> flow;
    {
        engine::Construction quiet;  // the flow's own hooks are not needed to count a win
        flow = level->Add<GamePlayManager>();
        // Three of the six may count. With a single threshold those are 29, 30 and 31, so 28 is
        // the last value left out.
        for (int highest : {1, 27, 28, 29, 30, 31}) {
            GlobalVariables::HighestUnlockedLevel = highest;
            flow->SetFortunePathWinStreak();
        }
        GlobalVariables::HighestUnlockedLevel = 1;
        engine::Object::Destroy(level);
    }
    EXPECT_EQ(first->GetFortunePathProgress(), 3);
}

// A streak falls into groups of three, and a full group moves on to the next. Streak 5 lies in the
// group from 4 to 6 with two nodes reached, so the slider stands at 2; streak 6 starts the group
// from 7 to 9 with none reached and the slider at 0. A negative streak gives the same as 0.
TEST(FortunePathGroupTest, TheGroupOfThreeFollowsTheStreak) {
    struct Case {
        int streak;
        std::array<int, 3> numbers;
        std::array<bool, 3> unlocked;
        int slider;
    };
    for (const Case& c : {Case{0, {1, 2, 3}, {false, false, false}, 0}, Case{1, {1, 2, 3}, {true, false, false}, 1},
                          Case{5, {4, 5, 6}, {true, true, false}, 2}, Case{6, {7, 8, 9}, {false, false, false}, 0},
                          Case{7, {7, 8, 9}, {true, false, false}, 1}, Case{-3, {1, 2, 3}, {false, false, false}, 0}})
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(FortunePathGroup::NodeNumber(c.streak, i), c.numbers[i]) << c.streak;
            EXPECT_EQ(FortunePathGroup::IsNodeUnlocked(c.streak, i), c.unlocked[i]) << c.streak;
            EXPECT_EQ(FortunePathGroup::SliderValue(c.streak), c.slider) << c.streak;
        }
}

class FortunePathPopUpTest : public FrameworkFixture, public WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        engine::Object::Create("FortunePathManager")->Add<FortunePathManager>();
        RegisterWindowTemplate(Window::FortunePathPopup, FortunePathPopUpTemplate);
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
        // The listener is a member of this fixture, so TearDown has to clear the table before the
        // fixture goes away.
        QuillEventHandler::AddListener(EventID::EVENT_ON_PLAY_BUTTON_TAPPED, {&taps, &Taps::Tapped});
    }
    void TearDown() override {
        StopWorld();
        QuillEventHandler::CleanUpTable();
        GlobalVariables::isPlayButtonTapped = false;
        GlobalVariables::HighestUnlockedLevel = 1;
        FrameworkFixture::TearDown();
    }
    // Writes the streak straight to the encrypted preference, so no wins have to be played. This
    // comes before Open, so that the window finds the streak when it fills itself.
    engine::Ref<FortunePathPopUp> OpenPopup(int streak) {
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::fortune_path_win_streak, streak);
        Open(Window::FortunePathPopup, ScreenType::Additive);
        Settle();
        return WindowOf<FortunePathPopUp>(Window::FortunePathPopup);
    }
    // True only when exactly one of the node's two looks is active, it is the expected one, and
    // its own text holds the number. Each look has a separate label, so the text is read from the
    // one on show.
    static bool Shows(const engine::Ref<FortunePathMilestoneElement>& node, const std::string& number, bool reached) {
        const auto& look = reached ? node->unlocked : node->locked;
        const auto& text = reached ? node->unlockedLevelText : node->lockedLevelText;
        return look->ActiveSelf() && !(reached ? node->locked : node->unlocked)->ActiveSelf() && text->Text() == number;
    }
    struct Taps {
        int count = 0;
        void Tapped(const EventSystem::Payload&) { ++count; }
    } taps;
};

TEST_F(FortunePathPopUpTest, ItShowsTheStreaksGroupAndPlaysTheNextLevelOnce) {
    GlobalVariables::HighestUnlockedLevel = 41;
    auto popup = OpenPopup(7);
    ASSERT_TRUE(popup);
    // Streak 7 is the first step of the third group, 7 to 9: one node reached and the slider at 1.
    EXPECT_TRUE(Shows(popup->milestones[0], "7", true));
    EXPECT_TRUE(Shows(popup->milestones[1], "8", false));
    EXPECT_TRUE(Shows(popup->milestones[2], "9", false));
    EXPECT_FLOAT_EQ(popup->fillSlider->Value(), 1);
    EXPECT_EQ(popup->playButtonTxt->Text(), "Level 41");

    // A level start already under way: the tap does nothing.
    GlobalVariables::isPlayButtonTapped = true;
    popup->OnClickPlayLevel();
    EXPECT_EQ(taps.count, 0);
    GlobalVariables::isPlayButtonTapped = false;
    popup->OnClickPlayLevel();
    EXPECT_EQ(taps.count, 1);

    PressClose(Window::FortunePathPopup);
    Settle();
    EXPECT_FALSE(Live(Window::FortunePathPopup));
    EXPECT_TRUE(Stack().empty());

    popup = OpenPopup(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Shows(popup->milestones[i], std::to_string(i + 1), false));
    EXPECT_FLOAT_EQ(popup->fillSlider->Value(), 0);
}

class FortunePathExitPanelTest : public LevelEndFixture {
protected:
    void SetUp() override {
        LevelEndFixture::SetUp();
        PlayLevel(30);
    }
    // Finds the streak panel inside the open exit confirmation. Yields an empty reference when the
    // window or the group is absent, so a test can assert on it before reading any member.
    engine::Ref<FortunePathExitPopUp> Panel() {
        auto popup = Live(Window::ExitConfirmationPopup);
        auto panel = popup ? popup->FindDeep("StreakGroup") : engine::Ref<engine::Object>();
        return panel ? panel->Get<FortunePathExitPopUp>() : engine::Ref<FortunePathExitPopUp>();
    }
};

TEST_F(FortunePathExitPanelTest, FromSettingsItOffersQuitAndFromAFullTrayTheContinue) {
    streak = 4;
    Open(Window::SettingPopup, ScreenType::Additive);
    Frames(40);
    Open(Window::ExitConfirmationPopup, ScreenType::Additive);
    Frames(60);
    auto panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->quitBtn->ActiveSelf());
    EXPECT_FALSE(panel->payToContinueBtn->ActiveSelf());
    EXPECT_TRUE(panel->milestones[0]->unlocked->ActiveSelf());
    EXPECT_EQ(panel->milestones[0]->unlockedLevelText->Text(), "4");
    EXPECT_FLOAT_EQ(panel->fillSlider->Value(), 1);
    manager->CloseLastAdditiveScreen();
    manager->CloseLastAdditiveScreen();
    Frames(60);

    // The coin round comes first and the video round second. The order matters for the price: the
    // first continue costs 60, the next 90.
    for (bool video : {false, true}) {
        rewardedReady = video;
        OpenOutOfSpace();
        Press(Window::OutOfSpaceScreen, "Panel/give-up");
        Frames(60);
        panel = Panel();
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->quitBtn->ActiveSelf());
        EXPECT_TRUE(panel->payToContinueBtn->ActiveSelf());
        EXPECT_EQ(panel->adImage->ActiveSelf(), video);
        EXPECT_EQ(panel->coinsImage->ActiveSelf(), !video);
        EXPECT_EQ(panel->coinText->GetObject().ActiveSelf(), !video);
        // In the video round the label is hidden but still filled, so its price can be read.
        EXPECT_EQ(panel->coinText->Text(), video ? "90" : "60");  // the second continue costs more
        // The panel's continue is the confirmation's: it goes through the out-of-space screen.
        PlayerResourceManager::Instance->AddCoins(500);
        panel->payToContinueBtn->Get<kit::QuillonButton>()->Press();
        if (video) {
            // The test plays the ad's part: the reward is reported first, then the dismissal, and
            // the frames after them let the continue go through.
            AdState(ScreenServices::AdEvent::REWARDED_RECEIVE_REWARD);
            AdState(ScreenServices::AdEvent::REWARDED_DISMISSED);
        }
        Frames(60);
        EXPECT_EQ(Count(video ? "free continue" : "continue 60"), 1);
        EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    }
    EXPECT_EQ(streak, 4);  // continuing keeps the streak
}

}  // namespace
}  // namespace Quillon::testing
