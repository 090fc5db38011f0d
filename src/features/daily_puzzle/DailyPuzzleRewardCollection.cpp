/*
 * Builds the history cards and fills each one. Start takes the months to visit from
 * DailyPuzzleRules, counts the stored days of each, and has the prefab function make a card for a
 * month with at least one win; if no month qualifies, it makes a single inactive card for today's
 * month. A card's update methods read the card's own date and count, so the activation calls store
 * what they need before drawing.
 */
#include "features/daily_puzzle/DailyPuzzleRewardCollection.h"

#include <fmt/format.h>

#include "engine/storage/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void DailyPuzzleRewardCard::SetViewActivateState(const engine::DateTime& date, int puzzleCompletedCount) {
    // The marks are cleared first because UpdateRewardPlant only switches marks on; otherwise a
    // card filled again with a smaller count would keep its old ones.
    ResetProgress();
    dateTime = date;
    puzzlesCompleteCount = puzzleCompletedCount;
    InitProgressForThisMonth(date);
    UpdatePlantName();
    UpdateCurrentMonth();
    Show(activePanel, true);
    Show(inactivePanel, false);
}

void DailyPuzzleRewardCard::SetViewInActivateState(const engine::DateTime& date) {
    dateTime = date;
    UpdateCurrentMonth();
    Show(inactivePanel, true);
    Show(activePanel, false);
}

void DailyPuzzleRewardCard::ResetProgress() {
    for (auto& mark : rewardProgress)
        if (mark) mark->GetObjectRef()->SetActive(false);
}

void DailyPuzzleRewardCard::InitProgressForThisMonth(const engine::DateTime& date) {
    const int days = engine::DateTime::DaysInMonth(date.year, date.month);
    // The calls run in rising order and each may replace the picture, so the highest milestone
    // reached wins. With 12 wins in a 30-day month, indexes 0, 1 and 2 run: the picture ends on
    // plant 2 and three marks are lit.
    if (puzzlesCompleteCount > 0) UpdateRewardPlant(0);
    if (puzzlesCompleteCount > 2) UpdateRewardPlant(1);
    if (puzzlesCompleteCount > 9) UpdateRewardPlant(2);
    if (puzzlesCompleteCount == days) UpdateRewardPlant(3);
}

void DailyPuzzleRewardCard::UpdateRewardPlant(int index) {
    auto found = plantRewards.monthlyPlants.find(dateTime.month);
    if (found != plantRewards.monthlyPlants.end() && dailyPuzzleRewardImage && index >= 0 &&
        index < static_cast<int>(found->second.unlockedplants.size()))
        dailyPuzzleRewardImage->picture = "art/" + found->second.unlockedplants[index];
    // The marks up to the index light even when the month has no plant entry or no picture for it;
    // the checks above guard only the picture.
    for (int i = 0; i <= index && i < static_cast<int>(rewardProgress.size()); ++i)
        if (rewardProgress[i]) rewardProgress[i]->GetObjectRef()->SetActive(true);
}

void DailyPuzzleRewardCard::UpdatePlantName() {
    auto found = plantRewards.monthlyPlants.find(dateTime.month);
    if (found == plantRewards.monthlyPlants.end() || !plantNameText) return;
    plantNameText->SetText(std::string(PlantDisplayName(found->second.Plantname)));
}

void DailyPuzzleRewardCard::UpdateCurrentMonth() {
    auto month = DailyPuzzleRules::MonthYearText(dateTime.year, dateTime.month);
    if (currentMonthText) currentMonthText->SetText(month);
    if (inactiveMonthText) inactiveMonthText->SetText("Complete " + month);
}

void DailyPuzzleRewardCollection::Start() {
    const auto now = engine::Clock::LocalNow();
    dateTime = DailyPuzzleRules::AddMonths(now, -3);
    completedDailyPuzzleData = DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    for (const auto& [year, month] : DailyPuzzleRules::HistoryMonths(now)) {
        // The day is cut to the month's length: on 31 May the February card gets 28 or 29.
        dateTime = {year, month, std::min(now.day, engine::DateTime::DaysInMonth(year, month))};
        if (!completedDailyPuzzleData.Find(year)) continue;
        const int count = static_cast<int>(completedDailyPuzzleData.DaysOf(year, month).size());
        QuillonUtils::Log(fmt::format("Month : {} count : {}", engine::DateTime::MonthName(month), count));
        if (count <= 0 || !dailyPuzzleRewardCardPrefab) continue;
        ++totalCards;
        if (auto card = dailyPuzzleRewardCardPrefab(parent)) {
            card->SetViewActivateState(dateTime, count);
            card->GetObjectRef()->SetActive(true);
        }
    }
    if (totalCards == 0 && dailyPuzzleRewardCardPrefab)
        if (auto card = dailyPuzzleRewardCardPrefab(parent)) {
            card->SetViewInActivateState(now);
            card->GetObjectRef()->SetActive(true);
        }
    // The cards came after the list was laid out.
    if (parent) parent->Rect().MarkLayoutDirty();
}

}  // namespace Quillon
