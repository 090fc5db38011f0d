/*
 * Lays out the coin bank popup and hands its widgets to BankPopUp, which drives them from then on.
 * The safe, the amount, the bar with its three marks and the Collect button are built in their
 * resting state. BankPopUp tests these refs before using them, so a widget left unassigned is
 * skipped without an error.
 */
#include "economy/shop/BankPopUp.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> BankPopUpTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<BankPopUp>(
        parent, {.title = "Coin Bank", .close = &BankPopUp::BackButton, .size = {1000, 1500}, .name = "CoinBankPopup"});
    auto panel = popup->popupPanel;
    kit::IconButton(panel, {.name = "info",
                            .icon = kit::art::Icon("info"),
                            .at = {-390, 590},
                            .onClick = kit::Call(popup, &BankPopUp::OnClickInfoBtn)});

    // The safe, on a glow that lights up once it is half full.
    auto safe = kit::Place(panel, "Safe", {0, 260}, {560, 560});
    // The safe's parts are placed relative to the safe and move with it. The glow stays off until
    // CheckBankState finds the bank at least half full.
    auto glow = kit::Picture(safe, {.name = "BgFx", .picture = kit::art::Kit("glow"), .size = {600, 600}});
    popup->bgFx = glow->GetObjectRef();
    popup->bgFx->SetActive(false);
    auto particles = kit::Place(safe, "Shine", {}, {520, 520})->Add<engine::ui::ParticleSystem>();
    popup->shineParticleSystem = particles;
    // Both pictures are kept in the popup because the image is swapped at run time: it starts
    // closed, and CheckBankState puts in the open one.
    popup->closedBankSprite = kit::art::Icon("bank");
    popup->openBankSprite = "art/bank/safe_open.svg";
    popup->bankImage =
        kit::Picture(safe, {.name = "BankImage", .picture = popup->closedBankSprite, .size = {440, 440}});
    // The shine is set on the same image that shows the safe, so it stays on when the picture is
    // swapped.
    popup->lockerUIShiny = popup->bankImage;

    auto counter =
        kit::Counter(panel, {.name = "BankCoins", .icon = kit::art::Icon("coins"), .at = {0, -70}, .width = 360});
    popup->currentCoinsVisualMain = counter.value;

    popup->fillSlider =
        kit::ProgressBar(panel, {.name = "FillBar", .at = {0, -200}, .width = 800, .tone = kit::Tone::Reward});
    // The middle mark sits at x 0, the centre of the bar, which matches 240 of 480. InitSlider
    // rewrites these three numbers from the constants, but the message below keeps its literal
    // amounts and has to be changed by hand.
    popup->initCoinstxt = kit::Label(panel, {.text = "0", .at = {-380, -280}, .size = {120, 60}, .name = "InitCoins"});
    popup->midWayCoinstxt =
        kit::Label(panel, {.text = "240", .at = {0, -280}, .size = {160, 60}, .name = "MidWayCoins"});
    popup->targetCoinsTxt =
        kit::Label(panel, {.text = "480", .at = {370, -280}, .size = {160, 60}, .name = "TargetCoins"});
    kit::Body(panel, {.text = "Every level you win adds 10 coins. Collect them from 240!",
                      .at = {0, -380},
                      .size = {840, 120},
                      .name = "Message"});

    // SetCollect puts one of these two on the button's own image, which is fetched from the
    // button's object below.
    popup->activeButtonSprite = kit::art::Kit("button_green");
    popup->inactiveButtonSprite = kit::art::Kit("button_grey");
    auto collect = kit::Button(panel, {.name = "collect",
                                       .label = "Collect",
                                       .at = {0, -560},
                                       .icon = kit::art::Icon("coins"),
                                       .size = {520, 170},
                                       .onClick = kit::Call(popup, &BankPopUp::OnClickCollect)});
    popup->collectButton = collect;
    popup->collectButtonImage = collect->GetObject().Get<engine::ui::Image>();
    popup->priceTxt = kit::LabelOf(collect);
    return popup->GetObjectRef();
}

}  // namespace Quillon
