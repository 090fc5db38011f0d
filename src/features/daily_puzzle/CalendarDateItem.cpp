/*
 * Drives one day cell of a calendar. A click only broadcasts the date; each enabled cell, the
 * clicked one included, hears that event and selects or deselects itself by comparing dates, so no
 * cell needs to know the others. Upcoming and completed days stay out of this exchange.
 */
#include "features/daily_puzzle/CalendarDateItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {
void Show(const engine::Ref<engine::ui::Image>& image, bool visible) {
    if (image) image->GetObjectRef()->SetActive(visible);
}
}  // namespace

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload of
// another shape, or one without a date, ends as nullopt.
std::optional<engine::DateTime> SelectedDateOf(const EventSystem::Payload& arg) {
    const auto* table = std::any_cast<EventSystem::PayloadTable>(&arg);
    if (!table) return std::nullopt;
    auto found = table->find("Date");
    if (found == table->end()) return std::nullopt;
    if (const auto* date = std::any_cast<engine::DateTime>(&found->second)) return *date;
    return std::nullopt;
}

EventSystem::PayloadTable DateSelectedPayload(const engine::DateTime& date) {
    return {{"Date", date}};
}

void CalendarDateItem::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_CALENDAR_DATE_SELECTED,
                                   {this, &CalendarDateItem::OnCalendarDateSelected});
}

void CalendarDateItem::OnDisable() {
    // Names the same object and method pair as OnEnable(), so that the listener added there is the
    // one removed.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_CALENDAR_DATE_SELECTED,
                                      {this, &CalendarDateItem::OnCalendarDateSelected});
}

void CalendarDateItem::UpdateText(const engine::DateTime& newDate) {
    // Both this and the date received later go through Date(), so a time of day does not upset the
    // comparison.
    date = newDate.Date();
    if (itemTxt) itemTxt->SetText(std::to_string(date.day));
}

// Undoes what the other states changed, so a cell can be used for another day. itemState keeps its
// earlier value until ElapsedDate(), UpcomingDate() or SelectDate() sets it.
void CalendarDateItem::SetDefaultState() {
    SetActive(false);
    if (itemBtn) itemBtn->SetInteractable(true);
    SetTextColor(dateDefaultColor);
    Show(selectedPanel, false);
    Show(completedPanel, false);
    markedComplete = false;
}

void CalendarDateItem::SetActive(bool isVisible) {
    GetObjectRef()->SetActive(isVisible);
}

void CalendarDateItem::ElapsedDate() {
    itemState = DateItemState::Elapsed;
    SetTextColor(dateForwardColor);
}

void CalendarDateItem::UpcomingDate() {
    // This state also makes OnCalendarDateSelected() ignore broadcasts, so the cell keeps its
    // default colour.
    itemState = DateItemState::Upcoming;
    SetTextColor(dateDefaultColor);
    if (itemBtn) itemBtn->SetInteractable(false);
}

void CalendarDateItem::SelectDate() {
    if (markedComplete) return;
    itemState = DateItemState::Selected;
    Show(selectedPanel, true);
    SetTextColor(engine::Color::White());
}

void CalendarDateItem::DeselectDate() {
    if (markedComplete) return;
    Show(selectedPanel, false);
    SetTextColor(dateForwardColor);
}

// Selects itself directly before the broadcast, so it shows as selected even if it is not
// listening yet; hearing its own event afterwards just repeats the same settings.
void CalendarDateItem::DefaultSelectedDate() {
    SelectDate();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_CALENDAR_DATE_SELECTED, DateSelectedPayload(date));
}

void CalendarDateItem::MarkAsComplete() {
    if (itemBtn) itemBtn->SetInteractable(false);
    Show(selectedPanel, false);
    Show(completedPanel, true);
    SetTextColor(dateCompletedColor);
    // From here on SelectDate() and DeselectDate() return at once, so later broadcasts cannot
    // repaint the cell. SetDefaultState() lifts this.
    markedComplete = true;
}

void CalendarDateItem::OnDateItemClick() {
    // A day already done cannot be chosen again, whatever reached the button.
    if (markedComplete) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_CALENDAR_DATE_SELECTED, DateSelectedPayload(date));
}

void CalendarDateItem::OnCalendarDateSelected(const EventSystem::Payload& arg) {
    auto selected = SelectedDateOf(arg);
    // When the 12th is chosen, the 12th selects itself and an elapsed 11th deselects, while an
    // upcoming 20th stops here.
    if (!selected || itemState == DateItemState::Upcoming) return;
    if (selected->Date() == date)
        SelectDate();
    else
        DeselectDate();
}

void CalendarDateItem::SetTextColor(engine::Color color) {
    if (itemTxt) itemTxt->color = color;
}

}  // namespace Quillon
