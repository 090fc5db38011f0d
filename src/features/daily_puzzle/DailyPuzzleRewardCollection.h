#pragma once

// The plant history on the collection page's daily tab: one card for each of the last four months in
// which the player won a daily puzzle, oldest first, each with the month's plant as far as it has grown;
// or, with none, one card inviting the player to this month.

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"
#include "features/daily_puzzle/DailyPuzzleData.h"

#include <array>
#include <functional>

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

// One month's card.
class DailyPuzzleRewardCard : public engine::Component {
public:
    engine::Ref<engine::ui::Image> dailyPuzzleRewardImage;
    engine::Ref<engine::ui::Label> currentMonthText;
    engine::Ref<engine::ui::Label> inactiveMonthText;
    engine::Ref<engine::ui::Label> plantNameText;
    std::array<engine::Ref<engine::ui::Image>, 4> rewardProgress;
    PlantRewards plantRewards;
    engine::Ref<engine::Object> activePanel;
    engine::Ref<engine::Object> inactivePanel;

    engine::DateTime dateTime;
    int puzzlesCompleteCount = 0;

    void SetViewActivateState(const engine::DateTime& date, int puzzleCompletedCount);
    void SetViewInActivateState(const engine::DateTime& date);

    void ResetProgress();
    void InitProgressForThisMonth(const engine::DateTime& date);
    void UpdateRewardPlant(int index);
    void UpdatePlantName();
    void UpdateCurrentMonth();
};

class DailyPuzzleRewardCollection : public engine::Component {
public:
    static constexpr int MAX_CARD_COUNT = 3;
    // The months' plants; start-up sets them from the loaded tables.
    static inline PlantRewards plants;

    // Builds one card under the parent (the card template).
    std::function<engine::Ref<DailyPuzzleRewardCard>(engine::Ref<engine::Object> parent)> dailyPuzzleRewardCardPrefab;
    engine::Ref<engine::Object> parent;

    engine::DateTime dateTime;
    CompletedDailyPuzzleData completedDailyPuzzleData;
    int totalCards = 0;

protected:
    void Start() override;
};

// The history's scrolling list of cards, built on the collection page's daily panel.
void DailyPuzzleHistoryTemplate(engine::Ref<engine::Object> panel);

}  // namespace Quillon
