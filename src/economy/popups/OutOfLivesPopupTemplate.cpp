/*
 * Builds the lives popup and wires up the labels, pictures and sprite names that its code swaps at
 * run time. The texts set here are starting values; the popup overwrites them when it draws the
 * current lives.
 */
#include "economy/popups/OutOfLivesPopup.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

engine::Ref<engine::Object> OutOfLivesPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<OutOfLivesPopup>(
        parent,
        {.title = "Lives", .close = &OutOfLivesPopup::OnCloseClick, .size = {980, 1300}, .name = "OutOfLivesPopup"});
    auto panel = popup->popupPanel;
    // Set before the heart is built, because its first picture is read from lifeNormalSprite
    // below.
    popup->lifeNormalSprite = kit::art::Icon("life");
    popup->lifeInfinitySprite = kit::art::Icon("life_unlimited");
    popup->commonActiveButtonSprite = kit::art::Kit("button_green");
    popup->commonInActiveButtonSprite = kit::art::Kit("button_grey");

    auto heart = kit::Place(panel, "Heart", {0, 250}, {460, 460});
    kit::Picture(heart, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {460, 460}});
    popup->lifeImage =
        kit::Picture(heart, {.name = "LifeImage", .picture = popup->lifeNormalSprite, .size = {340, 340}});
    // Centred on the heart, and hidden by the popup while lives are unlimited.
    popup->currentLifeCountTxt =
        kit::Heading(heart, {.text = "0", .at = {0, 0}, .size = {200, 140}, .fontSize = 110, .name = "LifeCount"});

    popup->timerMessageTxt =
        kit::Label(panel, {.text = "Next life in:", .at = {0, -60}, .size = {800, 80}, .name = "TimerMessage"});
    popup->nextLifeTimerTxt = kit::Label(
        panel, {.text = "Full", .at = {0, -160}, .size = {600, 100}, .fontSize = 80, .name = "NextLifeTimer"});

    // The label takes its price from the same constant that OnClickRefill charges, so the two
    // cannot drift apart.
    auto refill = kit::Button(panel, {.name = "refill",
                                      .label = "Refill  " + std::to_string(QuillonConfig::COIN_COST_FOR_LIVES_REFILL),
                                      .at = {0, -400},
                                      .icon = kit::art::Icon("coins"),
                                      .size = {600, 180},
                                      .onClick = kit::Call(popup, &OutOfLivesPopup::OnClickRefill)});
    // The image on the button's own object is the one UpdateRefillButton turns green or grey.
    popup->refillButton = refill->GetObject().Get<engine::ui::Image>();
    return popup->GetObjectRef();
}

}  // namespace Quillon
