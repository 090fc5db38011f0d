/*
 * Builds the tutorial card as three stacked steps and a Play button, then returns the popup's
 * object. Play and the close control share one handler, so either one records the tutorial's end.
 */
#include "economy/popups/HowToPlayPopup.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

// One step of the card: a picture and its line.
void Step(engine::Ref<engine::Object> panel, std::string name, float y, std::string picture, std::string text) {
    // The callers place cards at 330, 50 and -230, which is 280 apart; at 250 high, that leaves 30
    // units between neighbours.
    auto card = kit::Card(panel, {.name = std::move(name), .at = {0, y}, .size = {840, 250}});
    kit::Picture(card, {.name = "Picture", .picture = std::move(picture), .at = {-300, 0}, .size = {180, 180}});
    // With centred offsets the text spans -190 to 370, clear of the picture's right edge at -210.
    kit::Body(card,
              {.text = std::move(text), .at = {90, 0}, .size = {560, 200}, .align = engine::ui::Align::MiddleLeft});
}

}  // namespace

engine::Ref<engine::Object> HowToPlayPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<HowToPlayPopup>(
        parent, {.title = "How to Play", .close = &HowToPlayPopup::OnCloseClick, .name = "HowToPlayPopup"});
    Step(popup->popupPanel, "Tap", 330, kit::art::Icon("tile"),
         "Tap a tile that nothing covers to send it to the tray.");
    Step(popup->popupPanel, "Match", 50, "art/tiles/Apple.svg", "Three alike in the tray clear away.");
    Step(popup->popupPanel, "Space", -230, kit::art::Icon("undo"), "Seven tiles fill the tray: plan ahead, or undo.");
    kit::Button(
        popup->popupPanel,
        {.name = "Play", .label = "Play", .at = {0, -490}, .onClick = kit::Call(popup, &HowToPlayPopup::OnCloseClick)});
    return popup->GetObjectRef();
}

}  // namespace Quillon
