/*
 * Runs the daily puzzle calendar, its play button, the history panel and the plant window inside
 * the home window, from the saved days to what the player sees and is paid. A test sets the clock
 * and the stored days first and then opens home, since the calendar takes its month, its selected
 * day and its progress from them. Objects are looked up by name and pressed, or a controller is
 * called directly where its button is locked or hidden. Hooks, store and game variables are
 * static, so the fixture resets its own at both ends.
 */
#include <gtest/gtest.h>

#include "board/level/LevelServices.h"
#include "economy/collections/CollectionsPage.h"
#include "economy/home/HomeFixture.h"
#include "economy/home/TopBarUi.h"
#include "economy/settings/SettingPopupServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "features/daily_puzzle/CalendarViewController.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/daily_puzzle/DailyPuzzleRewardCollection.h"
#include "features/daily_puzzle/DailyPuzzleWindows.h"
#include "features/daily_puzzle/PlantRewardScreen.h"
#include "features/daily_puzzle/PuzzleViewController.h"
#include "services/ads/AdEventData.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// The real home window with the daily puzzles registered; the clock starts on Friday 1 January 2027, so
// January's day d is the cell named Item(d + 4).
class DailyPuzzlePageTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        DailyPuzzleData::Reset();
        HomePages::RegisterPage(TabType::Collections,
                                [](engine::Ref<engine::Object> page) -> engine::Ref<NavigationTab> {
                                    auto tab = page->Add<CollectionsTab>();
                                    CollectionsPageTemplate(page);
                                    return tab;
                                });
        // Registered before a test calls OpenHome, so that the home page is built with the
        // calendar in it.
        RegisterDailyPuzzleWindows(LUMO_CONTENT_DIR);
        PuzzleViewController::dailyPuzzleCount = [] { return 31; };
    }
    void TearDown() override {
        // These hooks are static functions and would outlive the test, so they are emptied before
        // the home fixture is taken down.
        PuzzleViewController::dailyPuzzleCount = {};
        dailyPanelBuilder = {};
        LevelServices::DailyPuzzle() = {};
        SettingPopupServices::SelectedDailyPuzzleDate = {};
        TopBarUi::dailyPuzzleDateText = {};
        DailyPuzzleData::Reset();
        HomeFixture::TearDown();
    }

    // Saves a store that holds one month and replaces whatever was saved before. Months are
    // numbered from 1 but kept from 0, so January goes to months[0]. The text is made by the
    // store's own writer, which keeps it in the form a read expects.
    static void StoreDays(int year, int month, std::vector<int> days) {
        CompletedDailyPuzzleData data;
        data.Add(year).months[month - 1].days = std::move(days);
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::daily_puzzle_completed_data,
                                                  DailyPuzzleData::ToStoredText(data));
    }
    // Noon keeps the date away from the edges of the day. Called before OpenHome, because the
    // calendar picks its month and day from the clock as it opens.
    static void SetDay(int day, int month = 1, int year = 2027) {
        engine::Clock::UseManual(engine::DateTime{year, month, day, 12}.ToEpoch());
    }
    engine::Ref<CalendarViewController> Calendar() { return Find("Calendar")->Get<CalendarViewController>(); }
    engine::Ref<PuzzleViewController> View() { return Find("PuzzleView")->Get<PuzzleViewController>(); }
    // "Item5/Completed": a path below the first object of the first name.
    engine::Ref<engine::Object> Find(const std::string& path) {
        // "Item13/Selected" is split into "Item13" for the search over the whole page and
        // "Selected" for the search below it. A name without a slash goes to the fixture's own
        // Find as it is, and a first object that is not found ends the search with null.
        auto slash = path.find('/');
        auto first = HomeFixture::Find(path.substr(0, slash));
        if (!first || slash == std::string::npos) return first;
        return first->Find(path.substr(slash + 1));
    }
    std::string Text(const std::string& name) {
        auto object = Find(name);
        auto label = object ? object->GetInChildren<engine::ui::Label>(true) : engine::Ref<engine::ui::Label>();
        return label ? label->Text() : "<none>";
    }
    bool Shown(const std::string& name) {
        // Not found counts as not shown. The whole chain of parents has to be active too, so an
        // active object inside a hidden panel is not shown either.
        auto object = Find(name);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(DailyPuzzlePageTest, TheCalendarOpensOnTodayAndNamesItOnThePlayButton) {
    OpenHome(12);
    EXPECT_EQ(Text("Month"), "January 2027");
    EXPECT_EQ(View()->playBtnTxt->Text(), "Play January 1");
    EXPECT_TRUE(View()->playBtn->Interactable());
    EXPECT_FALSE(Shown("WatchVideo")) << "today costs no video";
    EXPECT_EQ(DailyPuzzleData::selectedDateTime, (engine::DateTime{2027, 1, 1}));
    // The key has the day first and then the month: 9 January is 9_1 in a later test.
    EXPECT_EQ(GlobalVariables::CurrentDailyPuzzleKey, "1_1");
    EXPECT_EQ(SettingPopupServices::SelectedDailyPuzzleDate(), "2027-01-01");
    EXPECT_TRUE(Shown("PrevMonth"));
    EXPECT_FALSE(Shown("NextMonth"));
    // The cells start with Item0 on a Sunday, so Friday the 1st is Item5 and the five cells before
    // it stay blank.
    EXPECT_FALSE(Shown("Item4")) << "January 2027 starts on a Friday";
    EXPECT_EQ(Text("Item5"), "1");
    // Six weeks of seven cells hold even a 31-day month that starts on a Saturday: 6 blanks + 31
    // days = 37.
    EXPECT_EQ(Calendar()->dateItems.size(), 42u);
    EXPECT_EQ(Text("Milestone4"), "31");
}

TEST_F(DailyPuzzlePageTest, ThePuzzlesOpenAtLevelEleven) {
    OpenHome(10);
    auto plate = View()->playBtn->GetObject().Get<engine::ui::Image>();
    EXPECT_FALSE(View()->playBtn->Interactable());
    EXPECT_TRUE(plate->greyscale) << "a locked button does not look tappable";
    EXPECT_EQ(View()->playBtnTxt->Text(), "Unlocks at level 11");
    // Called directly, past the locked button, so the handler itself has to refuse as well.
    View()->OnClickPlayPuzzle();
    Frames(30);
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch);
    // The button takes in the new level when its view is updated, so the call after this one is
    // needed.
    GlobalVariables::HighestUnlockedLevel = 11;
    View()->UpdatePlayBtnView();
    EXPECT_TRUE(View()->playBtn->Interactable());
    EXPECT_FALSE(plate->greyscale);
}

TEST_F(DailyPuzzlePageTest, APastDayIsChosenByTapAndCostsAVideo) {
    SetDay(15);
    OpenHome(12);
    EXPECT_EQ(View()->playBtnTxt->Text(), "Play January 15");
    Press("Item13");  // 9 January
    EXPECT_EQ(View()->playBtnTxt->Text(), "Play January 9");
    EXPECT_TRUE(Shown("WatchVideo"));
    EXPECT_EQ(GlobalVariables::CurrentDailyPuzzleKey, "9_1");
    EXPECT_TRUE(Shown("Item13/Selected"));
    EXPECT_FALSE(Shown("Item19/Selected")) << "one day is selected at a time";
    // Item20 is day 16, one day ahead of the clock.
    auto tomorrow = Find("Item20")->Get<kit::QuillonButton>();
    EXPECT_FALSE(tomorrow->Interactable()) << "16 January is still to come";
}

TEST_F(DailyPuzzlePageTest, AVideoDismissedWithoutItsRewardStartsNothing) {
    SetDay(15);
    OpenHome(12);
    Press("Item13");
    auto view = View();
    // Sends the ad states by hand, in the order a test wants, so no video has to run.
    auto ad = [](AdEvent event) {
        AdEventData data;
        data.adEvent = event;
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, data);
    };
    // Set by hand as though the view had begun a video; the dismissal has to clear it again.
    view->playingAdd = true;
    ad(AdEvent::REWARDED_DISMISSED);
    EXPECT_FALSE(view->playingAdd);
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch);

    view->playingAdd = true;
    ad(AdEvent::REWARDED_RECEIVE_REWARD);
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch) << "the puzzle waits for the dismissal";
    // The same event that started nothing before starts the puzzle now, because the reward was
    // noted in between.
    ad(AdEvent::REWARDED_DISMISSED);
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::DailyPuzzle);
    EXPECT_TRUE(GlobalVariables::ifPreviousGameDailyPuzzle);
    Frames(180);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
}

TEST_F(DailyPuzzlePageTest, WithoutAVideoThePastDayIsPlayedAtOnce) {
    SetDay(15);
    OpenHome(12);
    Press("Item13");
    // The test arranges no video, so the press has to lead straight to the puzzle and not wait for
    // one.
    Press("DailyPlayBtn");
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::DailyPuzzle);
    Frames(180);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
}

TEST_F(DailyPuzzlePageTest, TheMonthStepsStayInsideTheTwelveMonths) {
    SetDay(31, 3, 2027);
    OpenHome(12);
    auto calendar = Calendar();
    // Eleven steps back from March 2027 reach April 2026, which makes twelve months with both ends
    // counted.
    for (int step = 0; step < 11; ++step)
        Press("PrevMonth");
    EXPECT_EQ(Text("Month"), "April 2026");
    EXPECT_FALSE(Shown("PrevMonth"));
    // Called on the calendar itself, since the button for it is hidden by now; the limit must hold
    // there too.
    calendar->MonthPrev();
    EXPECT_EQ(Text("Month"), "April 2026") << "a stale step does not leave the window";
    // A past month with nothing done opens on its last day.
    EXPECT_EQ(View()->playBtnTxt->Text(), "Play April 30");
    for (int step = 0; step < 11; ++step)
        calendar->MonthNext();
    EXPECT_EQ(Text("Month"), "March 2027");
    EXPECT_FALSE(Shown("NextMonth"));
    EXPECT_TRUE(Shown("PrevMonth"));
    // Carrying day 31 into February would run over into March, so the step has to go by the month
    // and not by the date.
    calendar->MonthPrev();
    EXPECT_EQ(Text("Month"), "February 2027") << "from the 31st to a 28-day month";
    EXPECT_EQ(Text("Milestone4"), "28");
}

TEST_F(DailyPuzzlePageTest, TheBarAndPlantsFollowTheDaysDone) {
    SetDay(20);
    StoreDays(2027, 1, {1, 2, 3, 4, 5});
    OpenHome(12);
    auto calendar = Calendar();
    // Five days read as 10.857 on the bar, so its value does not follow the number of days one to
    // one.
    EXPECT_NEAR(calendar->newProgressBar->slider->Value(), 10.857f, 0.01f);
    EXPECT_TRUE(calendar->newProgressBar->slider->fillRect->ActiveInHierarchy());
    // Plants are reached at 1, 3 and 10 days, so five days light the second and not yet the third.
    EXPECT_TRUE(Shown("Plant2/Lit"));
    EXPECT_FALSE(Shown("Plant2/Locked"));
    EXPECT_FALSE(Shown("Plant3/Lit"));
    EXPECT_TRUE(Shown("Item5/Completed"));
    EXPECT_FALSE(Find("Item5")->Get<kit::QuillonButton>()->Interactable());
    calendar->MonthPrev();
    EXPECT_FALSE(Shown("Plant1/Lit")) << "December 2026 has no entry";
    EXPECT_EQ(calendar->newProgressBar->slider->Value(), 0) << "and shows an empty bar";
    // At zero the fill is switched off altogether, and the step back to January has to switch it
    // on again.
    EXPECT_FALSE(calendar->newProgressBar->slider->fillRect->ActiveInHierarchy());
    calendar->MonthNext();
    EXPECT_TRUE(calendar->newProgressBar->slider->fillRect->ActiveInHierarchy());
}

TEST_F(DailyPuzzlePageTest, AMonthDoneSaysSoInPlaceOfThePlayButton) {
    SetDay(2);
    // Both days up to today are done, stored out of order. That is enough for the month to count
    // as done, although 29 of its days are still to come.
    StoreDays(2027, 1, {2, 1});
    OpenHome(12);
    EXPECT_FALSE(Shown("DailyPlayBtn"));
    EXPECT_TRUE(Shown("ComeBack"));
    EXPECT_EQ(View()->comeBackText->Text(), "Come back tomorrow for next puzzle");
    // The button is hidden, so the handler is called directly; it has to do nothing while no day
    // is selected.
    View()->OnClickPlayPuzzle();
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch) << "no day is selected, nothing is played";
    Calendar()->MonthPrev();
    EXPECT_TRUE(Shown("DailyPlayBtn")) << "December's last day is there to play";
    EXPECT_EQ(View()->playBtnTxt->Text(), "Play December 31");
}

TEST_F(DailyPuzzlePageTest, TheHistoryShowsTheMonthsBegunOldestFirst) {
    SetDay(20, 5, 2027);
    CompletedDailyPuzzleData data;
    // The indexes 1, 3 and 4 stand for February, April and May. Each Add(2027) after the first has
    // to give back the same year's entry, or the three months would not end up together. March has
    // no days and gets no card.
    data.Add(2027).months[1].days = {1, 2};
    data.Add(2027).months[3].days = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    data.Add(2027).months[4].days = {3};
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::daily_puzzle_completed_data, DailyPuzzleData::ToStoredText(data));
    OpenHome(12);
    // The panel is switched on after the store has been saved, and two frames let it build its
    // cards.
    Find("DailyPanel")->SetActive(true);
    Frames(2);
    auto cards = Find("DailyPanel")->GetAllInChildren<DailyPuzzleRewardCard>();
    ASSERT_EQ(cards.size(), 3u);
    std::vector<std::string> months;
    std::vector<int> marks;
    for (auto& card : cards) {
        months.push_back(card->currentMonthText->Text());
        int shown = 0;
        for (auto& mark : card->rewardProgress)
            shown += mark->GetObjectRef()->ActiveSelf() ? 1 : 0;
        marks.push_back(shown);
    }
    EXPECT_EQ(months, (std::vector<std::string>{"February 2027", "April 2027", "May 2027"}));
    // The marks follow the milestones: 2 days have passed the one at 1, 12 days those at 1, 3 and
    // 10, and a single day again the first.
    EXPECT_EQ(marks, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(cards[0]->plantNameText->Text(), "Monstera Deliciosa");
    // Oldest first, from the top of the panel.
    auto top = Find("DailyPanel")->Rect().WorldRect();
    EXPECT_NEAR(cards[0]->GetObjectRef()->Rect().WorldRect().y + 340, top.y + top.height - 60, 1);
    // World y grows upwards, so the first card stands above the second.
    EXPECT_GT(cards[0]->GetObjectRef()->Rect().WorldRect().y, cards[1]->GetObjectRef()->Rect().WorldRect().y);
}

TEST_F(DailyPuzzlePageTest, WithNothingBegunTheHistoryInvitesToThisMonth) {
    OpenHome(12);
    Find("DailyPanel")->SetActive(true);
    Frames(2);
    auto cards = Find("DailyPanel")->GetAllInChildren<DailyPuzzleRewardCard>();
    // An empty store still gives one card, for the current month, and it uses its inactive panel.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->inactiveMonthText->Text(), "Complete January 2027");
    EXPECT_TRUE(cards[0]->inactivePanel->ActiveSelf());
    EXPECT_FALSE(cards[0]->activePanel->ActiveSelf());
}

TEST_F(DailyPuzzlePageTest, AWholeMonthCardShowsEveryMarkAndTheLastPlant) {
    // The lookup with at(3) further down throws when March has no plants, so this is asserted
    // first.
    ASSERT_TRUE(DailyPuzzleRewardCollection::plants.monthlyPlants.count(3));
    auto card = engine::Object::Create("Card");
    auto view = card->Add<DailyPuzzleRewardCard>();
    // The card is made by hand here, so its plants, marks and image have to be in place before the
    // state is set and drawn from them.
    view->plantRewards = DailyPuzzleRewardCollection::plants;
    for (auto& mark : view->rewardProgress)
        mark = engine::Object::Create("Mark", card)->Add<engine::ui::Image>();
    view->dailyPuzzleRewardImage = engine::Object::Create("Plant", card)->Add<engine::ui::Image>();
    // 31 days are the whole of March, so the four milestones are reached and the picture is the
    // plant at index 3.
    view->SetViewActivateState({2027, 3, 1}, 31);
    for (auto& mark : view->rewardProgress)
        EXPECT_TRUE(mark->GetObjectRef()->ActiveSelf());
    EXPECT_EQ(view->dailyPuzzleRewardImage->picture,
              "art/" + DailyPuzzleRewardCollection::plants.monthlyPlants.at(3).unlockedplants[3]);
}

// The plant window pays its milestone's set as it opens.
TEST_F(DailyPuzzlePageTest, ThePlantWindowPaysTheMilestoneOnce) {
    const auto& sets = PlantRewardScreen::rewardSets.rewardsContainer;
    ASSERT_EQ(sets.size(), 4u);
    OpenHome(12);
    // Pairs of days done and the index of the reward set then due. The last case is the full month
    // of January with its 31 days.
    const std::vector<std::pair<int, int>> cases{{1, 0}, {3, 1}, {10, 2}, {31, 3}};
    for (const auto& [count, set] : cases) {
        std::vector<int> days;
        for (int d = 1; d <= count; ++d)
            days.push_back(d);
        StoreDays(2027, 1, days);
        DailyPuzzleData::CheckForCompletedDailyPuzzleData();
        // The store has just been read again to hold this pass's days; the selected day is the
        // last of them, as it would be after a win.
        DailyPuzzleData::SelectDate({2027, 1, count});
        // Taken before the window opens, because the payment comes with the opening and not with
        // the claim.
        int coins = PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID);
        Open(Window::PlantRewardScreen, ScreenType::Additive);
        Frames(60);
        auto window = Live(Window::PlantRewardScreen);
        ASSERT_TRUE(window) << count << " " << WindowName(manager->GetCurrentScreen());
        auto screen = window->Get<PlantRewardScreen>();
        EXPECT_EQ(screen->PaidSet(), set);
        EXPECT_EQ(PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID),
                  coins + sets[set].rewardDataHolder[0].rewardAmount)
            << count;
        EXPECT_EQ(screen->plantImage->picture, "art/" + sets[set].enabledReward);
        int rows = 0;
        // Rows the set does not need stay in the panel but are inactive, so the active ones are
        // counted.
        for (auto& row : screen->rewardPanel->Children())
            rows += row->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(rows, static_cast<int>(sets[set].rewardDataHolder.size()));
        screen->OnClaimClicked();
        // Claiming closes the window and pays nothing, so even two presses must leave the balance
        // as it was after the opening.
        screen->OnClaimClicked();
        Frames(60);
        EXPECT_FALSE(Live(Window::PlantRewardScreen));
        EXPECT_EQ(PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID),
                  coins + sets[set].rewardDataHolder[0].rewardAmount);
    }
}

TEST_F(DailyPuzzlePageTest, TheLevelFlowReachesTheStore) {
    // No window is opened here: the hooks of the level flow, in place since the set-up, have to
    // lead to the same store that the calendar reads.
    DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    DailyPuzzleData::SelectDate({2027, 1, 1});
    EXPECT_TRUE(LevelServices::MarkDailyPuzzleAsComplete());
    EXPECT_FALSE(LevelServices::MarkDailyPuzzleAsComplete()) << "a day won twice pays no milestone again";
    EXPECT_EQ(LevelServices::GetCurrentMonthCompletedCount(), 1);
    EXPECT_EQ(LevelServices::DaysInSelectedMonth(), 31);
    auto rewards = LevelServices::MonthChestRewards();
    // The month's chest has to pay the last set, the one that belongs to the full month.
    const auto& last = PlantRewardScreen::rewardSets.rewardsContainer.back().rewardDataHolder;
    ASSERT_EQ(rewards.size(), last.size());
    EXPECT_EQ(rewards[0].rewardAmount, last[0].rewardAmount);
    EXPECT_EQ(TopBarUi::dailyPuzzleDateText(), "January 1");
}

}  // namespace
}  // namespace Quillon::testing
