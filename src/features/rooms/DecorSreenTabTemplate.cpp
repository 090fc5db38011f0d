/*
 * Builds the decor page in code and wires its parts to each other. The handler, with the room's
 * parent and the blocker, is made first, then the tab, the progress widget, the two buttons and
 * the picker with one panel for colours and one for placement. Buttons call the handler, the tab,
 * the widget or the picker directly, while the handler and the tab reach the rest through the
 * references set here. The handler and the progress widget share one read-only room list.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "features/rooms/BottomDecorUI.h"
#include "features/rooms/DecorSreenTab.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomPages.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kPanelHeight = 660;
// Comes to -660 - 120 = -780, more than one panel height, so a panel placed there does not overlap
// the bar it belongs to.
constexpr float kPanelHidden = -kPanelHeight - 120;

// One option of a panel: a lifted swatch (or the item's picture) over its name, with a soft light
// behind the chosen one.
Ref<DecorColorItem> Option(Ref<Object> panel, int index, bool picture, Ref<engine::ui::ToggleGroup> group) {
    // With index 0, 1 and 2 the x position becomes -340, 0 and 340, which centres three options on
    // the panel; a fourth would land at 680, beyond the 1150 wide card.
    auto root =
        kit::Place(panel, "option" + std::to_string(index), {static_cast<float>(index - 1) * 340, 20}, {300, 330});
    // An invisible image as large as the whole option, used as the toggle's target graphic, so the
    // tappable area is not limited to the swatch.
    auto face = root->Add<engine::ui::Image>();
    face->color = engine::Color::Clear();
    auto glow =
        kit::Picture(root, {.name = "Chosen", .picture = kit::art::Kit("glow"), .at = {0, 40}, .size = {330, 330}});
    auto toggle = root->Add<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = glow;
    // The group belongs to one panel, so choosing an option there releases the one chosen before
    // and leaves the other panel alone.
    toggle->SetGroup(group);
    auto swatch = kit::Place(root, "Swatch", {0, 40}, {230, 230});
    // The picture hangs from this inner object, which the item gets as decorColorObject; moving it
    // leaves the glow and the name where they are.
    auto lift = kit::Place(swatch, "Lift", {0, 0}, {230, 230});
    auto image = kit::Picture(lift, {.name = "Colour",
                                     .picture = picture ? std::string() : std::string("art/rooms/swatch.svg"),
                                     .size = picture ? Vec2{220, 220} : Vec2{190, 190}});
    auto name = kit::Label(
        root, {.text = "", .at = {0, -130}, .size = {300, 60}, .fontSize = kit::type::Small, .name = "OptionName"});
    auto item = root->Add<DecorColorItem>();
    // Counts from 0, like the colour lists that the handler indexes with the chosen option.
    item->Index = index;
    item->buttonToggle = toggle;
    item->decorColorObject = lift;
    item->colorImg = image;
    item->colorName = name;
    item->isNewRoomObject = picture;
    return item;
}

// A panel of the picker: its card, its title, the price, the close button, three options and the
// confirm button.
Ref<Object> Panel(Ref<Object> bar, Ref<RoomDecorHandler> handler, Ref<BottomDecorUI> picker, bool placement) {
    // Both panels are built at the same hidden spot under the bar, so the picker can raise either
    // of them to the same place.
    auto root = kit::Place(bar, placement ? "ObjectPanel" : "ColorPanel", {0, kPanelHidden}, {1170, kPanelHeight});
    kit::Card(root, {.name = "Plate", .at = {0, -20}, .size = {1150, kPanelHeight + 40}});
    kit::Heading(root, {.text = placement ? "Pick a Piece" : "Pick a Colour",
                        .at = {0, 250},
                        .size = {620, 80},
                        .fontSize = kit::type::Heading,
                        .name = "PanelTitle"});
    auto panel = root->Add<DecorItemSelectionPanel>();
    auto cost = kit::Counter(root, {.name = "cost", .icon = kit::art::Icon("lotus"), .at = {-380, 250}, .width = 260});
    panel->costPanel = cost.root;
    panel->colorCostTxt = cost.value;
    panel->lotusIconRef = cost.icon ? cost.icon->GetObjectRef() : Ref<Object>();
    kit::IconButton(root, {.name = "close",
                           .icon = kit::art::Icon("close"),
                           .at = {470, 250},
                           .tone = kit::Tone::Leave,
                           .size = 140,
                           .onClick = kit::Call(handler, &RoomDecorHandler::OnClickClose)});
    auto group = root->Add<engine::ui::ToggleGroup>();
    for (int i = 0; i < kRoomOptionCount; ++i)
        panel->decorColorItems.push_back(Option(root, i, placement, group));
    // The two confirm buttons take different ways. "Place It" goes to the picker's handler for
    // placement rooms, because the lotus flight and the fall of the pieces come before
    // RoomDecorHandler::OnClickOk. "Paint" calls OnClickOk at once. Wiring both to OnClickOk would
    // save a placed piece without its fall.
    if (placement) {
        kit::Button(root, {.name = "buy",
                           .label = "Place It",
                           .at = {0, -235},
                           .icon = kit::art::Icon("check"),
                           .size = {480, 160},
                           .onClick = kit::Call(picker, &BottomDecorUI::OnClickOkayForNewRoom)});
        auto hand = kit::Picture(
            root, {.name = "Hint", .picture = kit::art::Icon("hand"), .at = {250, -290}, .size = {150, 150}});
        // The hand moves from -290 up to -260 in half a second and back again, without end. It is
        // built for the placement panel alone.
        engine::tween::AnchorPosY(hand->GetObjectRef(), -260, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        picker->handAnimation = hand->GetObjectRef();
    } else {
        kit::Button(root, {.name = "paint",
                           .label = "Paint",
                           .at = {0, -235},
                           .icon = kit::art::Icon("check"),
                           .size = {480, 160},
                           .onClick = kit::Call(handler, &RoomDecorHandler::OnClickOk)});
    }
    return root;
}

}  // namespace

Ref<NavigationTab> BuildDecorPage(Ref<Object> page, std::shared_ptr<const RoomData> rooms) {
    // The handler comes first, so its first frame loads the room before the page's looks at it.
    auto control = kit::Fill(page, "RoomDecorHandler");
    auto handler = control->Add<RoomDecorHandler>();
    handler->roomData = rooms;
    // The room is instantiated under this object by LoadCurrentRoom, and the blocker below is made
    // after it as a later sibling, so it lies over the room.
    handler->roomParent = kit::Place(control, "RoomParent", kRoomOffset, kRoomCanvas);

    auto blocker = kit::Fill(control, "RoomBlocker");
    auto block = blocker->Add<engine::ui::Image>();
    block->color = engine::Color::Clear();
    // Nothing here switches the blocker off. OnNavigationChanged does so shortly after the decor
    // page is reached, provided the room is unfinished.
    handler->screenBlocker = blocker;

    auto tab = page->Add<DecorSreenTab>();
    tab->prevTab = TabType::Home;

    // The progress widget over the room.
    auto progressRoot = kit::Place(page, "RoomProgress", {0, 905}, {940, 200});
    auto progress = progressRoot->Add<RoomProgressView>();
    progress->roomData = rooms;
    auto current = kit::Card(progressRoot, {.name = "CurrentRoom", .size = {940, 200}});
    progress->currentRoomProgressPanel = current;
    progress->currentRoomNo = kit::Label(
        current,
        {.text = "ROOM1", .at = {-300, 0}, .size = {260, 70}, .fontSize = kit::type::Heading, .name = "RoomNumber"});
    progress->progressSlider =
        kit::ProgressBar(current, {.name = "RoomBar", .at = {120, 0}, .width = 560, .tone = kit::Tone::Main});
    progress->progressText =
        kit::Heading(progress->progressSlider->GetObjectRef(),
                     {.text = "0/8", .size = {400, 60}, .fontSize = kit::type::Small, .name = "RoomCount"});
    auto claimed = kit::Card(progressRoot, {.name = "NextRoom", .size = {940, 200}});
    progress->newRoomTextPanel = claimed;
    progress->newroomText =
        kit::Label(claimed, {.text = "Room finished!", .at = {-190, 0}, .size = {480, 70}, .name = "NextRoomText"});
    auto next = kit::Button(claimed, {.name = "nextRoom",
                                      .label = "Next",
                                      .at = {270, 0},
                                      .size = {320, 150},
                                      .onClick = kit::Call(progress, &RoomProgressView::OnClickNextRoom)});
    progress->button = next;
    progress->buttonImg = next->GetObject().Get<engine::ui::Image>();
    progress->greyButton = kit::art::Kit("button_grey");
    // Both cards have the same size and place, so the one for a finished room starts switched off
    // and does not cover the progress bar.
    claimed->SetActive(false);
    progress->curveLerp = engine::AnimationCurve({{0, 0, 0, 0.4f}, {1, 1, 2.2f, 0}});
    progress->showProgressAnimation = true;
    tab->roomProgress = progress;

    // The play button under the room.
    auto play = kit::Button(page, {.name = "LevelPlayBtn",
                                   .label = "Level 1",
                                   .at = {0, -890},
                                   .icon = kit::art::Icon("play"),
                                   .size = {560, 170},
                                   .onClick = kit::Call(tab, &DecorSreenTab::OnClickPlay)});
    tab->playButton = play->GetObjectRef();
    // The text "Level 1" given above is a placeholder; DecorSreenTab::SetLevel writes the real
    // level through this label when the tab starts.
    tab->playButtonTxt = kit::LabelOf(play);
    auto done = kit::Button(page, {.name = "done",
                                   .label = "Done",
                                   .at = {0, -700},
                                   .tone = kit::Tone::Reward,
                                   .size = {420, 160},
                                   .onClick = kit::Call(tab, &DecorSreenTab::OnClickDoneBtn)});
    done->GetObject().SetActive(false);
    tab->doneButton = done->GetObjectRef();

    // The picker, below the screen until an item is tapped.
    auto bar = kit::Place(page, "BottomDecorUI", {0, -1271 + kPanelHeight / 2}, {1170, kPanelHeight});
    auto catcher = bar->Add<engine::ui::Image>();
    catcher->color = engine::Color::Clear();
    // The bar is centred at -1271 + 330 = -941 and reaches from -1271 to -611, which takes in the
    // play button at -890. Its clear image must therefore let taps through while no panel is up.
    catcher->raycastTarget = false;
    auto picker = bar->Add<BottomDecorUI>();
    picker->bottomDecorImage = catcher;
    // A one-unit marker at the bar's centre, 780 above the spot where the panels are built; it
    // gives the picker the place of a raised panel.
    picker->endPositionTransform = kit::Place(bar, "Shown", {0, 0}, {1, 1});
    picker->colorPanel = Panel(bar, handler, picker, false);
    picker->objectPanel = Panel(bar, handler, picker, true);
    // Set last, once both panels hang from the picker, so the handler gets it complete.
    handler->bottomDecorUI = picker;
    return tab;
}

}  // namespace Quillon
