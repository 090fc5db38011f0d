/*
 * Fills the history panel with a vertical list and gives its collection component a function that
 * builds one month card on demand. No card is built here: the collection gets the parent to put
 * them under and the factory to call. Each card carries two faces of the same size, one for a
 * month under way and one for a month not begun, and starts out hidden.
 */
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/daily_puzzle/DailyPuzzleRewardCollection.h"
#include "framework/kit/Kit.h"

namespace Quillon {

using engine::Object;
using engine::Ref;

namespace {

constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 340;

// One month's card: the plant as far as it grew, the month, the plant's name and four milestone marks;
// or, for a month not begun, an invitation.
Ref<DailyPuzzleRewardCard> MonthCard(Ref<Object> parent, const PlantRewards& plants, const std::string& locked) {
    auto card = kit::Card(parent, {.name = "MonthCard", .size = {kCardWidth, kCardHeight}});
    // The card's size is repeated as its preferred size, which is what the vertical group reads
    // when it lays out the list.
    auto element = card->Add<engine::ui::LayoutElement>();
    element->preferredWidth = kCardWidth;
    element->preferredHeight = kCardHeight;
    auto view = card->Add<DailyPuzzleRewardCard>();
    view->plantRewards = plants;

    auto active = kit::Place(card, "Active", {0, 0}, {kCardWidth, kCardHeight});
    kit::Picture(active, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {-300, 0}, .size = {300, 300}});
    // The locked picture is a starting value; the view keeps the reference so that it can be
    // replaced by the plant's own stage.
    view->dailyPuzzleRewardImage =
        kit::Picture(active, {.name = "Plant", .picture = locked, .at = {-300, 0}, .size = {260, 260}});
    view->currentMonthText = kit::Label(
        active, {.text = "", .at = {150, 95}, .size = {600, 90}, .fontSize = kit::type::Heading, .name = "Month"});
    view->plantNameText = kit::Body(active, {.text = "", .at = {150, 15}, .size = {600, 70}, .name = "PlantName"});
    for (int i = 0; i < 4; ++i) {
        // The four marks stand 120 apart, at x = -30, 90, 210 and 330.
        auto at = engine::Vec2{-30.0f + 120.0f * static_cast<float>(i), -85};
        kit::Picture(
            active,
            {.name = "Step" + std::to_string(i + 1), .picture = kit::art::Icon("lock"), .at = at, .size = {70, 70}});
        // The reached mark shares its lock's centre and is larger, 110 against 70, so it covers
        // the lock once shown. It starts hidden, which leaves the lock visible.
        view->rewardProgress[i] = kit::Picture(active, {.name = "Reached" + std::to_string(i + 1),
                                                        .picture = kit::art::Icon("day_done"),
                                                        .at = at,
                                                        .size = {110, 110}});
        view->rewardProgress[i]->GetObjectRef()->SetActive(false);
    }
    view->activePanel = active;

    auto inactive = kit::Place(card, "Inactive", {0, 0}, {kCardWidth, kCardHeight});
    kit::Picture(inactive, {.name = "Plant", .picture = locked, .at = {-300, 0}, .size = {250, 250}});
    view->inactiveMonthText = kit::Label(
        inactive, {.text = "", .at = {150, 70}, .size = {600, 90}, .fontSize = kit::type::Heading, .name = "Month"});
    kit::Body(inactive, {.text = "Win a daily puzzle to plant this month's seed.",
                         .at = {150, -55},
                         .size = {600, 140},
                         .name = "Hint"});
    // The inactive face and the whole card are switched off, so nothing shows until a card is
    // given its month and activated.
    inactive->SetActive(false);
    view->inactivePanel = inactive;
    card->SetActive(false);
    return view;
}

}  // namespace

void DailyPuzzleHistoryTemplate(Ref<Object> panel) {
    // Four cards at most, so the list needs no scrolling.
    auto content = kit::Fill(panel, "Content");
    auto layout = content->Add<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 30;
    layout->padding = {0, 0, 60, 20};
    layout->childAlignment = engine::ui::Align::UpperCenter;

    auto history = content->Add<DailyPuzzleRewardCollection>();
    history->parent = content;
    // This copies the static plant table, so the table has to be filled before the template runs.
    // Later changes to it do not reach the cards.
    const auto plants = DailyPuzzleRewardCollection::plants;
    std::string locked;
    // The last locked picture of month 1 serves for every card. If that month is missing or has no
    // locked pictures, the name stays empty; the emptiness check must come before back().
    if (auto first = plants.monthlyPlants.find(1);
        first != plants.monthlyPlants.end() && !first->second.lockedPlants.empty())
        locked = "art/" + first->second.lockedPlants.back();
    // Both values are captured by copy because the collection keeps the factory after this
    // function has returned.
    history->dailyPuzzleRewardCardPrefab = [plants, locked](Ref<Object> parent) {
        return MonthCard(parent, plants, locked);
    };
}

}  // namespace Quillon
