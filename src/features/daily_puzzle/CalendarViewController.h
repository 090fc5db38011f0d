#pragma once

// The month calendar of the daily-puzzle page: a header with the month and year, 42 day cells in six
// weeks starting on Monday, the month's bar with its four plants, and the steps to the month before and
// after within the twelve months that end with this one. Laying out a month selects the latest day
// still to do up to today and announces it, or announces that the month is done.

#include <array>
#include <functional>
#include <vector>

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "features/daily_puzzle/DailyPuzzleSlider.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}

class CalendarDateItem;

class CalendarViewController : public engine::Component {
public:
    static constexpr int totalDateNum = 42;

    engine::Ref<engine::ui::Label> yearMonthNumText;
    engine::Ref<UI::Component::QuillonButton> prevMonthBtn;
    engine::Ref<UI::Component::QuillonButton> nextMonthBtn;
    engine::Ref<CalendarDateItem> dateItem;
    // Builds one more day cell under the parent, as the first one was built.
    std::function<engine::Ref<CalendarDateItem>(engine::Ref<engine::Object> parent)> dateItemTemplate;
    std::array<engine::Ref<engine::ui::Image>, 4> disabledPlantImages;
    std::array<engine::Ref<engine::ui::Image>, 4> enabledPlantImages;
    engine::Ref<engine::ui::Label> totalPuzzleText;
    DailyPuzzleNewRewards dailyPuzzleNewRewards;
    DynamicSlider DynamicProgressBar;
    float calendar_date_height = 107;
    engine::Ref<DailyPuzzleSlider> newProgressBar;

    std::vector<engine::Ref<CalendarDateItem>> dateItems;
    engine::DateTime dateTime;
    CompletedDailyPuzzleData completedDailyPuzzleData;
    ProgressKeyValueHolder progressValueHolder;

    const DailyPuzzleNewRewards& GetDailyPuzzleNewRewards() const { return dailyPuzzleNewRewards; }

    void MonthPrev();
    void MonthNext();
    void YearPrev();
    void YearNext();

    void InstantiateDateItems();
    void CreateCalendar();
    void CheckIfAllPuzzlesCompleted();
    bool IsNextMonthAvailable() const;
    bool IsPreviousMonthAvailable() const;
    bool RestrictToMonth() const;
    void UpdateProgressBarAndPlants();
    void InitProgressForThisMonth(const engine::DateTime& date);
    void SetProgressBarValues(int puzzleCompleted, bool isSliderSetAlready);
    void EnablePlantState(int plantCount);
    void UpdateTotalPuzzleText(int daysInMonth);
    // Which column a weekday (0 Sunday) starts in, Monday first.
    static int GetDays(int day);

protected:
    void Start() override;

private:
    void UpdateMonthButtons();
    DailyPuzzleRules::MonthLayout ShownLayout() const;
};

}  // namespace Quillon
