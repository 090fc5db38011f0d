// The templates of the two continue windows: the out-of-space screen and the out-of-time popup.

#include "board/screens/OutOfSpaceScreen.h"
#include "board/screens/OutOfTimeScreen.h"
#include "board/screens/ScreenParts.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"
#include "framework/widgets/FadeScreenOnHold.h"

namespace Quillon {

namespace {
// A picture placed on a button, for icons that behaviour shows and hides.
engine::Ref<engine::Object> IconOn(const engine::Ref<kit::QuillonButton>& button, const std::string& name,
                                   const std::string& icon, engine::Vec2 at, float size = 100) {
    // Returns the picture's object, not the picture, because showing and hiding work on objects.
    // As a child of the button it also disappears with it. One number sets both sides, so icons
    // are square.
    return kit::Picture(button->GetObjectRef(), {.name = name, .picture = icon, .at = at, .size = {size, size}})
        ->GetObjectRef();
}
}  // namespace

// Builds the window under `parent` and wires it: every widget the screen must reach later is
// stored in one of its fields, and the clicks are bound to its methods. Returns the root object,
// which carries the OutOfSpaceScreen component.
engine::Ref<engine::Object> OutOfSpaceScreenTemplate(engine::Ref<engine::Object> parent) {
    // With closeButton off, this template offers only the pay, watch and give-up buttons as
    // answers.
    auto frame = kit::BuildPopupFrame(parent, {.name = "OutOfSpaceScreen",
                                               .title = "Oops, Out of Space!",
                                               .size = {980, 1180},
                                               .at = {0, 40},
                                               .closeButton = false});
    // Added before the buttons, because kit::Call needs the component to bind their clicks to.
    auto screen = frame.root->Add<OutOfSpaceScreen>();
    screen->popupPanel = frame.panel;
    screen->popupPanelCanvasGroup = frame.panel->Get<engine::ui::CanvasGroup>();
    screen->popupHeadingText = frame.title;

    // Holding the dimmed board fades the panel, to look at the tiles.
    screen->holdToSeePanel = frame.backdrop->GetObjectRef()->Get<engine::ui::Image>();
    // The behaviour sits on the backdrop but fades the panel's canvas group, the same one the
    // screen holds in popupPanelCanvasGroup. The banner hangs from the root and is not in the
    // list, so a hold leaves it alone.
    auto hold = frame.backdrop->GetObjectRef()->Add<FadeScreenOnHold>();
    hold->objectsToFade = {screen->popupPanelCanvasGroup};

    auto panel = frame.panel;
    kit::Picture(panel, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 250}, .size = {520, 520}});
    kit::Picture(panel,
                 {.name = "Picture", .picture = kit::art::Icon("super_undo"), .at = {0, 250}, .size = {300, 300}});
    kit::Body(panel, {.text = "Send three tiles back to the board and keep playing!",
                      .at = {0, 10},
                      .size = {820, 150},
                      .name = "Message"});

    // The first-time price is only the starting text; the label is kept in coinText_PlayOnCoins,
    // so the price can be rewritten without rebuilding the button. This button and the next stand
    // 440 units apart and are 400 wide, which leaves 40 between them.
    screen->playOnButton = kit::Button(panel, {.name = "continue",
                                               .label = std::to_string(QuillonConfig::PLAY_ON_COINS_FIRST_TIME),
                                               .at = {-220, -200},
                                               .icon = kit::art::Icon("coins"),
                                               .size = {400, 170},
                                               .onClick = kit::Call(screen, &OutOfSpaceScreen::OnClickPayToContinue)});
    screen->coinText_PlayOnCoins = kit::LabelOf(screen->playOnButton);
    screen->playOnAdsButton =
        kit::Button(panel, {.name = "watch",
                            .label = "Free",
                            .at = {220, -200},
                            .tone = kit::Tone::Second,
                            .icon = kit::art::Icon("play"),
                            .size = {400, 170},
                            .onClick = kit::Call(screen, &OutOfSpaceScreen::OnClickAdsToContinueFromOutOfSpace)});
    // Reuses the icon child that the kit gave the button. The fallback below adds a picture only
    // when no child is called "Icon", so the button does not end up with two icons and
    // videoAdSprite is filled either way.
    screen->videoAdSprite = screen->playOnAdsButton->GetObjectRef()->Find("Icon");
    if (!screen->videoAdSprite)
        screen->videoAdSprite = IconOn(screen->playOnAdsButton, "Video", kit::art::Icon("play"), {-120, 0});

    // One wide button stands in for the pair in a daily puzzle. It calls the same
    // OnClickPayToContinue as the coin button, so a change to that handler affects both. The label
    // is empty because the icons and the price are separate objects that can be switched one by
    // one.
    screen->playOnButton_DailyPuzzle =
        kit::Button(panel, {.name = "continue-daily",
                            .label = "",
                            .at = {0, -200},
                            .size = {520, 170},
                            .onClick = kit::Call(screen, &OutOfSpaceScreen::OnClickPayToContinue)});
    screen->coinsImage = IconOn(screen->playOnButton_DailyPuzzle, "Coins", kit::art::Icon("coins"), {-120, 4});
    // Placed in the middle of the button, where the price label also reaches, so the icon and the
    // price would overlap if both were shown.
    screen->videoAdSprite_DailyPuzzle =
        IconOn(screen->playOnButton_DailyPuzzle, "Video", kit::art::Icon("play"), {0, 4}, 110);
    // Takes its starting price from its own constant; changing PLAY_ON_COINS_FIRST_TIME does not
    // touch this text.
    screen->coinText_DailyPuzzle = kit::Label(screen->playOnButton_DailyPuzzle->GetObjectRef(),
                                              {.text = std::to_string(QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST),
                                               .at = {60, 4},
                                               .size = {220, 110},
                                               .fontSize = kit::type::Button,
                                               .name = "Price"});
    screen->coinText_DailyPuzzle->color = kit::palette::White;
    // Starts hidden, leaving the coin and watch buttons as the default. All three share the row at
    // -200, and at 520 wide this one would cover the inner parts of the other two, so showing it
    // means hiding them.
    screen->playOnButton_DailyPuzzle->GetObjectRef()->SetActive(false);

    kit::Button(panel, {.name = "give-up",
                        .label = "Give Up",
                        .at = {0, -420},
                        .tone = kit::Tone::Leave,
                        .size = {460, 160},
                        .onClick = kit::Call(screen, &OutOfSpaceScreen::OnClickGiveUpBtn)});

    // The banner drops in over the board, then leaves for the panel.
    screen->bannerPanelToPos = kit::Place(frame.root, "BannerTarget", {0, 700}, {10, 10});
    // Starts at 1400, which is 700 above the marker's height. Banner and marker share the root as
    // parent, so their positions can be compared directly, and neither moves with the panel.
    auto banner = kit::Place(frame.root, "Banner", {0, 1400}, {1000, 200});
    screen->bannerPanel = banner;
    screen->bannerCanvasGroup = ScreenParts::Group(banner, 0);
    // The ribbon's text is kept in bannerText, so the wording can change after the window is
    // built.
    screen->bannerText =
        kit::Ribbon(banner, {.name = "Ribbon", .text = "Out of Space!", .width = 900, .tone = kit::Tone::Leave});
    return frame.root;
}

// Follows the same plan as the out-of-space window with fewer parts: a single pay button, no ad
// button, no daily variant and no hold-to-fade behaviour. The returned root carries the
// OutOfTimeScreen component.
engine::Ref<engine::Object> OutOfTimeScreenTemplate(engine::Ref<engine::Object> parent) {
    auto frame = kit::BuildPopupFrame(parent, {.name = "OutOfTimePopup",
                                               .title = "Oops, Out of Time",
                                               .size = {980, 1000},
                                               .at = {0, 40},
                                               .closeButton = false});
    // Must exist before the two buttons below, whose clicks are bound to it.
    auto screen = frame.root->Add<OutOfTimeScreen>();
    screen->popupPanel = frame.panel;
    screen->popupPanelCanvasGroup = frame.panel->Get<engine::ui::CanvasGroup>();
    auto panel = frame.panel;
    kit::Picture(panel, {.name = "Clock", .picture = kit::art::Icon("clock"), .at = {0, 200}, .size = {300, 300}});
    kit::Body(panel,
              {.text = "Add more time and finish the puzzle!", .at = {0, -20}, .size = {820, 120}, .name = "Message"});
    auto pay = kit::Button(panel, {.name = "continue",
                                   .label = std::to_string(QuillonConfig::PLAY_ON_COINS_FIRST_TIME),
                                   .at = {0, -200},
                                   .icon = kit::art::Icon("coins"),
                                   .size = {460, 170},
                                   .onClick = kit::Call(screen, &OutOfTimeScreen::OnClickPay)});
    // Only the label is kept, not the button: the price can be updated through coinText. The
    // first-time price is just the starting text; the exit popup, for one, charges what
    // ScreenServices::PlayOnPriceOutOfTime answers.
    screen->coinText = kit::LabelOf(pay);
    kit::Button(panel, {.name = "give-up",
                        .label = "Give Up",
                        .at = {0, -390},
                        .tone = kit::Tone::Leave,
                        .size = {460, 150},
                        .onClick = kit::Call(screen, &OutOfTimeScreen::OnClickGiveUp)});
    // An empty object that serves only as a position. The banner below starts 620 units higher, at
    // 1400, under the same parent.
    screen->targetMarker = kit::Place(frame.root, "PanelTarget", {0, 780}, {10, 10});
    auto banner = kit::Place(frame.root, "OutOfTimePanel", {0, 1400}, {1000, 200});
    screen->outOfTimePanel = banner;
    screen->outOfTimePanelGroup = ScreenParts::Group(banner, 0);
    // The ribbon is not stored in a field, unlike the one in the out-of-space window, so its text
    // stays as written here.
    kit::Ribbon(banner, {.name = "Ribbon", .text = "Out of Time!", .width = 900, .tone = kit::Tone::Leave});
    return frame.root;
}

}  // namespace Quillon
