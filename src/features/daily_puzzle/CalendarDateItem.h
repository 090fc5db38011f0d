#pragma once

// One day cell of the daily-puzzle calendar. It shows its day number in the colour of its state
// (elapsed, selected, upcoming, completed); a tap announces its date on the bus, and every active cell
// follows that announcement, so exactly one cell shows the selected look. A completed day can never be
// tapped or selected.

#include <optional>

#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}

using DateItemState = DailyPuzzleRules::CellState;

class CalendarDateItem : public engine::Component {
public:
    engine::Ref<UI::Component::QuillonButton> itemBtn;
    engine::Ref<engine::ui::Image> selectedPanel;
    engine::Ref<engine::ui::Image> completedPanel;
    engine::Ref<engine::ui::Label> itemTxt;
    engine::Color dateDefaultColor;
    engine::Color dateCompletedColor;
    engine::Color dateForwardColor;

    DateItemState itemState = DateItemState::Elapsed;
    engine::DateTime date;
    bool markedComplete = false;

    void UpdateText(const engine::DateTime& date);
    void SetDefaultState();
    void SetActive(bool isVisible);
    void ElapsedDate();
    void UpcomingDate();
    void SelectDate();
    void DeselectDate();
    // Selects the cell and announces its date.
    void DefaultSelectedDate();
    void MarkAsComplete();
    bool IsMarkedComplete() const { return markedComplete; }
    void OnDateItemClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCalendarDateSelected(const EventSystem::Payload& arg);
    void SetTextColor(engine::Color color);
};

// The date carried by EVENT_ON_CALENDAR_DATE_SELECTED's table under "Date"; none for another payload.
std::optional<engine::DateTime> SelectedDateOf(const EventSystem::Payload& arg);
EventSystem::PayloadTable DateSelectedPayload(const engine::DateTime& date);

}  // namespace Quillon
