/*
 * Builds the grid of day cells once, then lays a month out on it again whenever the shown month
 * changes. Start makes the cells, copies in the stored won days, and fills the grid, the bar and
 * the plants. The field dateTime decides which month is shown: the month steps move it, then redo
 * grid, bar and arrows from it. What each cell should show is worked out by ShownLayout, and
 * CreateCalendar applies that plan to the cells.
 */
#include "features/daily_puzzle/CalendarViewController.h"

#include "engine/storage/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/daily_puzzle/CalendarDateItem.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

namespace Rules = DailyPuzzleRules;
using EventSystem::QuillEventHandler;

namespace {

void Show(const engine::Ref<engine::ui::Image>& image, bool visible) {
    if (image) image->GetObjectRef()->SetActive(visible);
}

template <class T>
void ShowButton(const engine::Ref<T>& button, bool visible) {
    if (button) button->GetObjectRef()->SetActive(visible);
}

}  // namespace

void CalendarViewController::Start() {
    // The order matters: CreateCalendar needs the cells, the month in dateTime and the won days,
    // so all three are set before it. The assignment copies the store, and the layout then reads
    // this controller's own copy.
    InstantiateDateItems();
    dateTime = engine::Clock::LocalNow();
    completedDailyPuzzleData = DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    CreateCalendar();
    progressValueHolder = {};
    UpdateProgressBarAndPlants();
}

void CalendarViewController::InstantiateDateItems() {
    dateItems.clear();
    // Without a first cell the list stays empty, and the loops in CreateCalendar then have nothing
    // to do.
    if (!dateItem) return;
    dateItems.push_back(dateItem);
    auto first = dateItem->GetObjectRef();
    auto parent = first->Parent();
    // The other cells are placed relative to the first one, so moving that cell moves the whole
    // grid.
    const engine::Vec2 origin = first->Rect().AnchoredPosition();
    for (int k = 1; k < totalDateNum; ++k) {
        engine::Ref<CalendarDateItem> cell = dateItemTemplate ? dateItemTemplate(parent) : nullptr;
        // A missing template or a failed build ends the grid early. The list may then hold fewer
        // than 42 cells, which is why CreateCalendar goes by its size.
        if (!cell) break;
        auto object = cell->GetObjectRef();
        // Names count from one: the first cell is index 0, so index 1 becomes "Item2" and the
        // last, index 41, "Item42".
        object->SetName("Item" + std::to_string(k + 1));
        object->Rect().SetLocalScale(1);
        object->Rect().SetLocalRotation(0);
        auto [dx, dy] = Rules::CellOffset(k, calendar_date_height);
        object->Rect().SetAnchoredPosition({origin.x + dx, origin.y + dy});
        dateItems.push_back(cell);
    }
}

Rules::MonthLayout CalendarViewController::ShownLayout() const {
    // DaysOf gives an empty list both for a year without an entry and for a month without wins, so
    // the presence of the year is passed on separately.
    const bool hasYear = completedDailyPuzzleData.Find(dateTime.year) != nullptr;
    return Rules::LayOutMonth(dateTime.year, dateTime.month, engine::Clock::LocalNow(),
                              completedDailyPuzzleData.DaysOf(dateTime.year, dateTime.month), hasYear);
}

void CalendarViewController::CreateCalendar() {
    const auto layout = ShownLayout();
    // Every cell is reset first, because cells the new month does not use are skipped below and
    // would otherwise keep the look of the month shown before.
    for (auto& cell : dateItems)
        if (cell) cell->SetDefaultState();
    for (int k = 0; k < static_cast<int>(dateItems.size()); ++k) {
        const auto& planned = layout.cells[k];
        auto& cell = dateItems[k];
        if (!cell || !planned.visible) continue;
        cell->SetActive(true);
        // The cell gets its date here, before it can be selected further down, since selecting
        // announces that date.
        cell->UpdateText({dateTime.year, dateTime.month, planned.day});
        if (planned.state == Rules::CellState::Elapsed) cell->ElapsedDate();
        if (planned.state == Rules::CellState::Upcoming) cell->UpcomingDate();
        // A completed day also has an elapsed or upcoming state, so this mark comes after both.
        if (planned.completed) cell->MarkAsComplete();
    }
    // Selection waits until all cells are filled, because every active cell reacts to the
    // announced date. The size check covers a grid that was cut short.
    if (layout.selectedCell && *layout.selectedCell < static_cast<int>(dateItems.size()))
        if (auto cell = dateItems[*layout.selectedCell]) cell->DefaultSelectedDate();
    CheckIfAllPuzzlesCompleted();
    if (yearMonthNumText) yearMonthNumText->SetText(Rules::MonthYearText(dateTime.year, dateTime.month));
}

void CalendarViewController::CheckIfAllPuzzlesCompleted() {
    const auto layout = ShownLayout();
    // An empty allCompleted means the month is not finished, so it is read below only past this
    // check.
    if (!layout.allCompleted) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_ALL_PUZZLES_COMPLETED,
                                    EventSystem::PayloadTable{{"puzzles_completed_this_month", *layout.allCompleted}});
}

bool CalendarViewController::IsNextMonthAvailable() const {
    // The month is tested from the shown one and against the clock at the time of the call, so the
    // answer can change while the page stays open.
    auto target = Rules::AddMonths(dateTime, 1);
    return Rules::IsMonthReachable(target.year, target.month, engine::Clock::LocalNow());
}

bool CalendarViewController::IsPreviousMonthAvailable() const {
    auto target = Rules::AddMonths(dateTime, -1);
    return Rules::IsMonthReachable(target.year, target.month, engine::Clock::LocalNow());
}

bool CalendarViewController::RestrictToMonth() const {
    return Rules::RestrictToMonth(dateTime.year, dateTime.month);
}

void CalendarViewController::MonthPrev() {
    // A stale button never leads out of the twelve months.
    if (!IsPreviousMonthAvailable() || RestrictToMonth()) {
        // The refused step still refreshes the arrows, so a button that no longer applies
        // disappears.
        UpdateMonthButtons();
        return;
    }
    dateTime = Rules::AddMonths(dateTime, -1);
    CreateCalendar();
    UpdateProgressBarAndPlants();
    UpdateMonthButtons();
}

void CalendarViewController::MonthNext() {
    if (!IsNextMonthAvailable()) {
        UpdateMonthButtons();
        return;
    }
    dateTime = Rules::AddMonths(dateTime, 1);
    CreateCalendar();
    UpdateProgressBarAndPlants();
    UpdateMonthButtons();
}

void CalendarViewController::YearPrev() {
    dateTime = Rules::AddMonths(dateTime, -12);
    CreateCalendar();
}

void CalendarViewController::YearNext() {
    dateTime = Rules::AddMonths(dateTime, 12);
    CreateCalendar();
}

void CalendarViewController::UpdateMonthButtons() {
    // Start does not call this. Until the first month step the arrows keep the state that the page
    // template gave them, with the next arrow hidden.
    ShowButton(prevMonthBtn, IsPreviousMonthAvailable() && !RestrictToMonth());
    ShowButton(nextMonthBtn, IsNextMonthAvailable());
}

void CalendarViewController::UpdateProgressBarAndPlants() {
    // The range is set before any value. All four plants are put back to locked because
    // EnablePlantState can light plants but not darken them.
    if (newProgressBar) newProgressBar->SetMaxValue(Rules::kBarLength);
    for (int i = 0; i < 4; ++i) {
        Show(disabledPlantImages[i], true);
        Show(enabledPlantImages[i], false);
    }
    InitProgressForThisMonth(dateTime);
}

void CalendarViewController::InitProgressForThisMonth(const engine::DateTime& date) {
    const int days = engine::DateTime::DaysInMonth(date.year, date.month);
    // The map is replaced by its version for this month's length, so each call starts from the
    // result of the previous one. It must happen before the bar and plants read the entries.
    DynamicProgressBar.entries = Rules::MapForMonth(DynamicProgressBar.entries, days);
    UpdateTotalPuzzleText(days);
    if (!completedDailyPuzzleData.Find(date.year)) {
        // A year the store has never seen has nothing done: an empty bar.
        if (newProgressBar) newProgressBar->SetMinValue();
        return;
    }
    const int completed = static_cast<int>(completedDailyPuzzleData.DaysOf(date.year, date.month).size());
    SetProgressBarValues(completed, false);
    EnablePlantState(Rules::LitPlants(DynamicProgressBar.entries, completed));
}

void CalendarViewController::SetProgressBarValues(int puzzleCompleted, bool isSliderSetAlready) {
    // The early exits rely on entries sorted by rising key. With keys 1, 3 and 10 and 5 puzzles
    // done, 1 and then 3 become the low base, and 10 becomes the high base and ends the loop. With
    // 3 done, the entry for 3 sets the slider directly.
    for (const auto& [key, value] : DynamicProgressBar.entries) {
        if (key == puzzleCompleted) {
            if (newProgressBar) newProgressBar->SetSliderValue(static_cast<float>(value));
            isSliderSetAlready = true;
            break;
        }
        if (key > puzzleCompleted) {
            progressValueHolder.highBaseKey = key;
            progressValueHolder.highBaseValue = value;
            break;
        }
        progressValueHolder.lowBaseKey = key;
        progressValueHolder.lowBaseValue = value;
    }
    // An exact match, or a caller passing true, ends here without the computed value. A count of
    // zero is put at the bar's minimum.
    if (isSliderSetAlready) {
        if (puzzleCompleted == 0 && newProgressBar) newProgressBar->SetMinValue();
        return;
    }
    // Counts between two keys get their value from the entries, not from progressValueHolder. When
    // BarValue gives none, the bar stays as it is.
    if (auto value = Rules::BarValue(DynamicProgressBar.entries, puzzleCompleted); value && newProgressBar)
        newProgressBar->ChangeSliderValue(*value);
}

void CalendarViewController::EnablePlantState(int plantCount) {
    // Counts above four are cut to the four plants, and zero or less lights none.
    for (int i = 0; i < plantCount && i < 4; ++i) {
        Show(enabledPlantImages[i], true);
        Show(disabledPlantImages[i], false);
    }
}

void CalendarViewController::UpdateTotalPuzzleText(int daysInMonth) {
    if (totalPuzzleText) totalPuzzleText->SetText(std::to_string(daysInMonth));
}

int CalendarViewController::GetDays(int day) {
    // Sunday (0) goes to the last column, 6, and Wednesday (3) to column 2. A day outside 0 to 6
    // gives 0, the same as Monday.
    static constexpr int kColumns[] = {6, 0, 1, 2, 3, 4, 5};
    return day >= 0 && day < 7 ? kColumns[day] : 0;
}

}  // namespace Quillon
