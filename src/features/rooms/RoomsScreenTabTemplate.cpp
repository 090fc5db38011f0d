/*
 * Builds the rooms page and the card that it repeats. BuildRoomsPage makes a masked column that
 * scrolls up and down, then hands the tab the room data, RoomCardTemplate as the builder for its
 * cards, and the column object that is to hold them. A card is built with its locked, in-progress
 * and complete parts all present, and its RoomItemView keeps a reference to each, so a later
 * change of step needs no rebuilding.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "features/rooms/RoomPages.h"
#include "features/rooms/RoomsScreenTab.h"
#include "framework/kit/Kit.h"
#include "framework/widgets/CustomVerticleScrollRect.h"
#include "framework/widgets/RoundedRect.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;

// Shared by the root, its layout request, the plate and the lock group, so a change here keeps all
// four in step.
constexpr engine::Vec2 kCard{1000, 1010};
// A 4:3 area, used for the room picture and for the veil over it.
constexpr engine::Vec2 kPicture{900, 675};

}  // namespace

Ref<Object> RoomCardTemplate(Ref<Object> parent) {
    engine::Construction building;  // the card becomes active with its references set
    auto root = kit::Place(parent, "RoomCard", {0, 0}, kCard);
    // States the card's size to the column that stacks the cards. With the list's spacing of 40, a
    // card takes 1010 + 40 = 1050 of the height.
    auto size = root->Add<engine::ui::LayoutElement>();
    size->preferredWidth = kCard.x;
    size->preferredHeight = kCard.y;
    auto card = kit::Card(root, {.name = "Plate", .size = kCard});
    auto view = root->Add<RoomItemView>();

    auto header = kit::Picture(card, {.name = "Header",
                                      .picture = kit::art::Kit("ribbon_gold"),
                                      .at = {0, 420},
                                      .size = {760, 150},
                                      .preserveAspect = false});
    view->headerImage = header;
    view->headingText = kit::Heading(card, {.text = "Room", .at = {0, 425}, .size = {600, 80}, .name = "RoomName"});

    auto frame = kit::Place(card, "Render", {0, 20}, kPicture);
    auto picture = frame->Add<RoundedRect>();
    picture->roundedValue = 40;
    picture->borderThickness = 8;
    picture->borderColor = kit::Rgb(0xd2a05a);
    picture->enableShadow = true;
    picture->shadowColor = {0.23f, 0.12f, 0.05f, 0.25f};
    picture->raycastTarget = false;
    view->roomRenderImage = picture;

    // Locked: the room waits behind a lock.
    auto lock = kit::Place(card, "Locked", {0, 0}, kCard);
    // Same place and size as Render, so the shade falls on the picture alone; at 0.45 alpha the
    // room still shows through.
    auto veil = kit::Place(lock, "Veil", {0, 20}, kPicture);
    auto shade = veil->Add<engine::ui::Image>();
    shade->color = {0.29f, 0.17f, 0.09f, 0.45f};
    shade->raycastTarget = false;
    kit::Picture(lock, {.name = "Lock", .picture = kit::art::Icon("lock"), .at = {0, 40}, .size = {240, 240}});
    kit::Body(lock, {.text = "Finish the room before this one to open it.",
                     .at = {0, -405},
                     .size = {860, 110},
                     .name = "LockedText"});
    view->lockImg = lock;

    // In progress: how far the room has come and the way to the decor page.
    auto progress = kit::Place(card, "InProgress", {0, -405}, {900, 160});
    view->progressSlider = kit::ProgressBar(progress, {.name = "CardBar", .at = {-200, 0}, .width = 480});
    // A child of the bar rather than of the panel, so the count moves and hides with it.
    view->progressText =
        kit::Heading(view->progressSlider->GetObjectRef(),
                     {.text = "0/8", .size = {300, 60}, .fontSize = kit::type::Small, .name = "CardCount"});
    kit::Button(progress, {.name = "go",
                           .label = "Decorate",
                           .at = {270, 0},
                           .size = {340, 150},
                           .fontSize = kit::type::Small + 6,
                           .onClick = kit::Call(view, &RoomItemView::OnClickGoBtn)});
    view->progressPanel = progress;

    // Complete: visit the room again, and from the current one move on. A card without the way on
    // shows its visit button alone, in the middle.
    auto complete = kit::Place(card, "Complete", {0, -405}, {900, 160});
    // The row places the buttons, which is why they carry no position: 340 + 60 + 360 = 760,
    // inside the panel's 900.
    auto row = complete->Add<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 60;
    row->childAlignment = engine::ui::Align::MiddleCenter;
    kit::Button(complete, {.name = "view",
                           .label = "Visit",
                           .tone = kit::Tone::Second,
                           .size = {340, 150},
                           .onClick = kit::Call(view, &RoomItemView::OnClickViewBtn)});
    auto next = kit::Button(complete, {.name = "nextRoom",
                                       .label = "Next Room",
                                       .size = {360, 150},
                                       .fontSize = kit::type::Small + 6,
                                       .onClick = kit::Call(view, &RoomItemView::OnClickGoBtn)});
    // This is the Next Room button, not Decorate, although both call OnClickGoBtn.
    view->goButton = next->GetObjectRef();
    view->bottomPanel = complete;
    return root;
}

Ref<NavigationTab> BuildRoomsPage(Ref<Object> page, std::shared_ptr<const RoomData> rooms) {
    auto tab = page->Add<RoomsScreenTab>();
    tab->roomData = std::move(rooms);
    // The function is stored, not called: the page is returned without cards, and the tab makes
    // them through this builder.
    tab->roomItemPrefab = RoomCardTemplate;
    kit::Ribbon(page, {.name = "Title", .text = "Your Rooms", .at = {0, 930}, .width = 760});

    auto view = kit::Place(page, "RoomList", {0, -80}, {1170, 1860});
    view->Add<engine::ui::RectMask>();
    // Invisible, but it gives a touch something to land on in the gaps between cards.
    auto catchDrags = view->Add<engine::ui::Image>();
    catchDrags->color = engine::Color::Clear();
    // Sideways swipes over the list still turn the pages.
    auto scroll = view->Add<CustomVerticleScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::Movement::Elastic;
    auto layout = kit::ScrollColumn(scroll, view, false);
    layout->spacing = 40;
    layout->padding = {0, 0, 30, 60};
    // Cards belong under the layout's object, not under the masked view, or they would be neither
    // stacked nor moved by the scroll.
    tab->parent = layout->GetObjectRef();
    return tab;
}

}  // namespace Quillon
