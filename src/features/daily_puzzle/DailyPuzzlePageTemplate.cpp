/*
 * Builds the daily-puzzle page in code and connects its widgets to the two controllers that run
 * it. The calendar card gets its header, weekday names, first day cell and progress row; the panel
 * under it gets the play button and a text in the same place. Only one day cell is made here, and
 * the calendar controller makes the rest through dateItemTemplate when it starts. Parts that
 * depend on progress start hidden or empty and are filled in by the controllers.
 */
#include "features/daily_puzzle/DailyPuzzlePage.h"

#include "engine/ui/Image.h"
#include "features/daily_puzzle/CalendarDateItem.h"
#include "features/daily_puzzle/CalendarViewController.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "features/daily_puzzle/PuzzleViewController.h"
#include "framework/kit/Kit.h"

namespace Quillon {

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float kCell = 130;
// Replaces the controller's default row height of 107; with cells of 130 this is 10 more than a
// cell is high.
constexpr float kRowHeight = 140;
constexpr Vec2 kFirstCell{-411, 430};
constexpr float kBarWidth = 820;
constexpr float kBarY = -550;
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// A day of the calendar: its number over the selected and the completed look, all one button.
Ref<CalendarDateItem> DateCell(Ref<Object> parent, const std::string& name, Vec2 at) {
    auto root = kit::Place(parent, name, at, {kCell, kCell});
    auto hit = root->Add<engine::ui::Image>();
    // The image is invisible but covers the whole cell, giving the button a graphic of 130 by 130
    // rather than just the number.
    hit->color = engine::Color::Clear();
    auto item = root->Add<CalendarDateItem>();
    // The two panels are created before the label, so the day number lies over them.
    item->selectedPanel =
        kit::Picture(root, {.name = "Selected", .picture = kit::art::Icon("day_selected"), .size = {124, 124}});
    item->completedPanel =
        kit::Picture(root, {.name = "Completed", .picture = kit::art::Icon("day_done"), .size = {124, 124}});
    item->itemTxt = kit::Label(root, {.text = "", .at = {0, -2}, .size = {120, 80}, .fontSize = 54, .name = "Day"});
    item->dateDefaultColor = kit::Rgb(0x7d6148);
    item->dateForwardColor = kit::palette::Ink;
    item->dateCompletedColor = kit::Rgb(0x1f6b34);
    auto button = root->Add<UI::Component::QuillonButton>();
    button->targetGraphic = hit;
    button->onClick.Add(kit::Call(item, &CalendarDateItem::OnDateItemClick), item);
    item->itemBtn = button;
    // Both looks start hidden; the calendar turns them on through the cell's state once a month is
    // laid out.
    item->selectedPanel->GetObjectRef()->SetActive(false);
    item->completedPanel->GetObjectRef()->SetActive(false);
    return item;
}

// The month's bar with its four plants standing where their milestones fall on it.
void ProgressRow(Ref<Object> card, CalendarViewController& calendar, const DailyRewardTables& tables) {
    auto slider = kit::ProgressBar(
        card, {.name = "MonthProgress", .at = {0, kBarY}, .width = kBarWidth, .height = 56, .tone = kit::Tone::Reward});
    // The slider component sits on the same object as the kit's bar and drives it. The calendar
    // talks to this component, not to the kit's bar.
    auto bar = slider->GetObjectRef()->Add<DailyPuzzleSlider>();
    bar->slider = slider;
    // The fill's rounded head stands in for a handle: an empty month hides it, so no day looks done.
    bar->handle = slider->fillRect;
    bar->offset = 0;
    calendar.newProgressBar = bar;

    const auto& sets = tables.rewards.rewardsContainer;
    // The last caption is empty because its label becomes totalPuzzleText, which the controller
    // sets to the number of days in the month.
    const char* captions[] = {"1", "3", "10", ""};
    for (int i = 0; i < 4; ++i) {
        // Plant i takes its place from entry i + 1, passing over the table's first entry. A table
        // that is too short puts the plant at the end of the bar.
        int position = i + 1 < static_cast<int>(tables.dynamicProgressBar.size())
                           ? tables.dynamicProgressBar[i + 1].second
                           : DailyPuzzleRules::kBarLength;
        // Maps a position on the bar to x around the card's centre: half the length gives 0 and
        // the full length gives 410. The next line caps that at 370, so the last plant stays 40
        // short of the bar's end.
        float x = -kBarWidth / 2 + kBarWidth * static_cast<float>(position) / DailyPuzzleRules::kBarLength;
        x = std::min(x, kBarWidth / 2 - 40);
        auto spot = kit::Place(card, "Plant" + std::to_string(i + 1), {x, kBarY + 115}, {150, 150});
        // With fewer reward sets than plants, the picture name is empty and the sets are not read
        // past their end.
        const std::string locked = i < static_cast<int>(sets.size()) ? "art/" + sets[i].disabledReward : "";
        const std::string lit = i < static_cast<int>(sets.size()) ? "art/" + sets[i].enabledReward : "";
        // Both pictures share one spot, and the controller shows one or the other. The lit one
        // starts hidden, as for a month with nothing done.
        calendar.disabledPlantImages[i] = kit::Picture(spot, {.name = "Locked", .picture = locked, .size = {140, 140}});
        calendar.enabledPlantImages[i] = kit::Picture(spot, {.name = "Lit", .picture = lit, .size = {150, 150}});
        calendar.enabledPlantImages[i]->GetObjectRef()->SetActive(false);
        auto caption = kit::Label(card, {.text = captions[i],
                                         .at = {x, kBarY - 70},
                                         .size = {120, 60},
                                         .fontSize = kit::type::Small,
                                         .name = "Milestone" + std::to_string(i + 1)});
        caption->color = kit::palette::InkSoft;
        if (i == 3) calendar.totalPuzzleText = caption;
    }
}

}  // namespace

Ref<NavigationTab> DailyPuzzlePageTemplate(Ref<Object> page, const DailyRewardTables& tables) {
    auto tab = page->Add<DailyPuzzleSreenTab>();
    kit::Ribbon(page, {.name = "Title", .text = "Daily Puzzles", .at = {0, 940}, .width = 760});

    auto card = kit::Card(page, {.name = "Calendar", .at = {0, 110}, .size = {1090, 1500}});
    auto calendar = card->Add<CalendarViewController>();
    // The controller's fields must be filled before its Start runs, since Start reads the first
    // cell, the template and the bar's entries.
    calendar->calendar_date_height = kRowHeight;
    calendar->dailyPuzzleNewRewards = tables.rewards;
    // This is a copy that the controller remaps for each month; the tables stay unchanged, and
    // ProgressRow places the plants from them.
    calendar->DynamicProgressBar.entries = tables.dynamicProgressBar;

    calendar->yearMonthNumText = kit::Label(
        card, {.text = "", .at = {0, 640}, .size = {620, 100}, .fontSize = kit::type::Title, .name = "Month"});
    calendar->prevMonthBtn =
        kit::IconButton(card, {.name = "PrevMonth",
                               .icon = kit::art::Icon("arrow_left"),
                               .at = {-430, 640},
                               .size = 140,
                               .onClick = kit::Call(calendar, &CalendarViewController::MonthPrev)});
    calendar->nextMonthBtn =
        kit::IconButton(card, {.name = "NextMonth",
                               .icon = kit::art::Icon("arrow_right"),
                               .at = {430, 640},
                               .size = 140,
                               .onClick = kit::Call(calendar, &CalendarViewController::MonthNext)});
    // The calendar opens on this month, which has no month after it.
    calendar->nextMonthBtn->GetObjectRef()->SetActive(false);

    for (int column = 0; column < 7; ++column) {
        // Names start at the first cell's x and step by the shared column spacing, so they follow
        // the columns if the grid moves sideways. Their height is fixed, 105 above the centre of
        // the first row.
        auto day = kit::Label(card, {.text = kWeekdays[column],
                                     .at = {kFirstCell.x + DailyPuzzleRules::kColumnSpacing * column, 535},
                                     .size = {130, 60},
                                     .fontSize = kit::type::Small,
                                     .name = std::string("Weekday") + kWeekdays[column]});
        day->color = kit::palette::InkSoft;
    }
    calendar->dateItem = DateCell(card, "Item1", kFirstCell);
    // Every further cell is made on top of the first under a temporary name; InstantiateDateItems
    // then renames it and moves it to its place.
    calendar->dateItemTemplate = [](Ref<Object> parent) { return DateCell(parent, "Item", kFirstCell); };
    ProgressRow(card, *calendar, tables);

    auto panel = kit::Place(page, "PuzzleView", {0, -770}, {1000, 200});
    auto view = panel->Add<PuzzleViewController>();
    view->playBtn = kit::Button(panel, {.name = "DailyPlayBtn",
                                        .label = "Play",
                                        .tone = kit::Tone::Main,
                                        .size = {700, 180},
                                        .onClick = kit::Call(view, &PuzzleViewController::OnClickPlayPuzzle)});
    view->playBtnTxt = kit::LabelOf(view->playBtn);
    // The marker is a child of the play button, so it disappears with it. Its centre lies 50 in
    // from the left edge and 20 below the top, so the plate of 110 sticks out a little over the
    // corner.
    auto marker = kit::Place(view->playBtn->GetObjectRef(), "WatchVideo", {-300, 70}, {110, 110});
    kit::Picture(marker, {.name = "Plate", .picture = kit::art::RoundPlate(kit::Tone::Reward), .size = {110, 110}});
    kit::Picture(marker, {.name = "Video", .picture = kit::art::Icon("play"), .at = {4, 4}, .size = {64, 64}});
    marker->SetActive(false);
    view->watchAdImg = marker;
    // The text shares the panel's centre with the play button, so it starts hidden and the page
    // opens with the button showing.
    view->comeBackText = kit::Body(panel, {.text = "", .size = {960, 160}, .fontSize = 52, .name = "ComeBack"});
    view->comeBackText->GetObjectRef()->SetActive(false);
    return tab;
}

}  // namespace Quillon
