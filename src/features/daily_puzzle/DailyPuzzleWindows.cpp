/*
 * Connects the daily puzzles to the rest of the game at start-up. RegisterDailyPuzzleWindows loads
 * the shared tables, hands the reward sets and plants to the classes that show them, then installs
 * the store callbacks, the window template, the page and the history builder. The callbacks read
 * DailyPuzzleData when they are called, so they report the selection of that moment.
 */
#include "features/daily_puzzle/DailyPuzzleWindows.h"

#include <fmt/format.h>

#include "board/level/LevelServices.h"
#include "economy/collections/CollectionsPage.h"
#include "economy/home/HomePages.h"
#include "economy/home/TopBarUi.h"
#include "economy/settings/SettingPopupServices.h"
#include "economy/tables/GameTables.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/daily_puzzle/DailyPuzzlePage.h"
#include "features/daily_puzzle/DailyPuzzleRewardCollection.h"
#include "features/daily_puzzle/PlantRewardScreen.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// The level flow, the level-end windows, the top bar and analytics read the selected day and the
// completed days from the store.
void ConnectTheStore(std::shared_ptr<const DailyRewardTables> tables) {
    auto& calls = LevelServices::DailyPuzzle();
    calls.markComplete = [] { return DailyPuzzleData::MarkDailyPuzzleAsComplete(); };
    calls.monthCompletedCount = [] { return DailyPuzzleData::GetCurrentMonthCompletedCount(); };
    calls.daysInSelectedMonth = [] { return DailyPuzzleData::DaysInSelectedMonth(); };
    calls.monthChestRewards = [tables] {
        // The chest takes the last reward set, the one paid for a whole month; with no sets the
        // list is empty.
        std::vector<LevelServices::MonthReward> rewards;
        const auto& sets = tables->rewards.rewardsContainer;
        if (!sets.empty())
            for (const auto& reward : sets.back().rewardDataHolder)
                rewards.push_back({reward.rewardType, reward.rewardAmount});
        return rewards;
    };
    SettingPopupServices::SelectedDailyPuzzleDate = [] {
        // Without a selected date the text is empty, so a leftover selectedDateTime is never
        // shown.
        return DailyPuzzleData::hasSelectedDate ? DailyPuzzleData::selectedDateTime.ToDateText() : std::string();
    };
    TopBarUi::dailyPuzzleDateText = [] {
        const auto& day = DailyPuzzleData::selectedDateTime;
        if (!DailyPuzzleData::hasSelectedDate) return std::string();
        return fmt::format("{} {}", engine::DateTime::MonthName(day.month), day.day);
    };
}

}  // namespace

void RegisterDailyPuzzleWindows(const std::filesystem::path& contentDir) {
    // The game's one copy of the tables; the daily puzzles keep it alive for as long as they read it.
    auto all = GameTables::Shared(contentDir);
    // This pointer aims at the dailyRewards member but shares ownership of the whole table object,
    // so the lambdas that capture it keep all of the tables alive.
    std::shared_ptr<const DailyRewardTables> tables(all, &all->dailyRewards);
    // PlantRewardScreenTemplate copies these sets into each window it builds, so they must be in
    // place before the first one opens.
    PlantRewardScreen::rewardSets = tables->rewards;
    DailyPuzzleRewardCollection::plants = tables->plants;
    ConnectTheStore(tables);

    RegisterWindowTemplate(Window::PlantRewardScreen, PlantRewardScreenTemplate);
    HomePages::RegisterPage(TabType::DailyPuzzle, [tables](engine::Ref<engine::Object> page) {
        return DailyPuzzlePageTemplate(page, *tables);
    });
    dailyPanelBuilder = DailyPuzzleHistoryTemplate;
}

}  // namespace Quillon
