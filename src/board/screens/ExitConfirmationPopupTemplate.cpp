/*
 * Builds the popup's object tree and hands ExitConfirmationPopup references to the parts it
 * changes later. Two panels share popupPanel: the confirmation group, with the item, its message
 * and the quit and continue buttons, and the win-streak panel laid over it at the same 980 by 1180
 * size. Taps go back to the popup through member callbacks, with separate quit and close handlers
 * for each panel. The parts keep fixed names and positions, and those that depend on the popup's
 * state start switched off or not taking input.
 */
#include "board/screens/ExitConfirmationPopup.h"
#include "board/screens/ScreenParts.h"
#include "engine/ui/Image.h"
#include "features/fortune_path/FortunePathWindows.h"
#include "framework/kit/Art.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> ExitConfirmationPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<ExitConfirmationPopup>(parent, {.title = "Leave Level?",
                                                            .close = &ExitConfirmationPopup::OnCloseClick,
                                                            .size = {980, 1180},
                                                            .name = "ExitConfirmationPopup"});
    popup->popupPanelCanvasGroup = popup->popupPanel->Get<engine::ui::CanvasGroup>();
    popup->popupPanelRectTransform = popup->popupPanel;
    // The confirmation's own parts stand in a group of their own, which the win streak's panel replaces.
    auto panel = kit::Fill(popup->popupPanel, "Confirmation");
    // The kit's popup makes its title and close button directly under popupPanel. They move into
    // the group so that hiding confirmationContent hides them as well. The lookup runs before the
    // streak panel is built, because that panel has a "Title" and a "close" of its own; a part
    // that is not found is skipped.
    for (const char* part : {"Title", "close"})
        if (auto own = popup->popupPanel->Find(part)) own->SetParent(panel);
    popup->confirmationContent = panel;
    // The items, in the order they are put up: a life, then the level's golden tiles.
    popup->confirmationElements = {
        {ElementType::Lives, kit::art::Icon("life"), "You will lose a life!"},
        {ElementType::GoldenTile, kit::art::Icon("golden_tile"), "You will lose the golden tiles of this level!"},
    };
    kit::Picture(panel, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 230}, .size = {520, 520}});
    // Picture and message start out equal to the first entry of confirmationElements, the life, so
    // keep the two in step when that entry changes.
    popup->confirmationElementImage =
        kit::Picture(panel, {.name = "Item", .picture = kit::art::Icon("life"), .at = {0, 230}, .size = {300, 300}});
    popup->goldenTileCrossImg =
        kit::Picture(panel,
                     {.name = "Cross", .picture = kit::art::Kit("close_mark"), .at = {110, 130}, .size = {120, 120}})
            ->GetObjectRef();
    popup->confirmationElementValueBGImg =
        kit::Picture(panel,
                     {.name = "CountPlate", .picture = kit::art::Kit("pill"), .at = {-110, 120}, .size = {180, 110}})
            ->GetObjectRef();
    popup->confirmationElementValueText =
        kit::Label(panel, {.text = "0", .at = {-110, 124}, .size = {160, 90}, .name = "Count"});
    popup->confirmationElementText =
        kit::Body(panel, {.text = "You will lose a life!", .at = {0, -20}, .size = {820, 150}, .name = "Message"});
    // The cross, the plate and the count begin hidden, so the opening look is that of a plain item
    // without a number.
    popup->goldenTileCrossImg->SetActive(false);
    popup->confirmationElementValueBGImg->SetActive(false);
    popup->confirmationElementValueText->GetObjectRef()->SetActive(false);

    popup->quitBtn = kit::Button(panel, {.name = "quit",
                                         .label = "Quit",
                                         .at = {0, -260},
                                         .tone = kit::Tone::Leave,
                                         .size = {460, 170},
                                         .onClick = kit::Call(popup, &ExitConfirmationPopup::OnClickQuit)})
                         ->GetObjectRef();
    // Shares the spot {0, -260} with the quit button, so the layout has room for just one of the
    // two at a time. The "60" is only a starting text; coinText keeps the label so that it can be
    // replaced.
    auto pay = kit::Button(panel, {.name = "continue",
                                   .label = "60",
                                   .at = {0, -260},
                                   .size = {480, 170},
                                   .onClick = kit::Call(popup, &ExitConfirmationPopup::OnClickPayToContinue)});
    popup->payToContinueBtn = pay->GetObjectRef();
    popup->coinText = kit::LabelOf(pay);
    popup->coinsImage =
        kit::Picture(pay->GetObjectRef(),
                     {.name = "Coins", .picture = kit::art::Icon("coins"), .at = {-150, 4}, .size = {100, 100}})
            ->GetObjectRef();
    // The video stands where the coins do, and says what it costs, as on the out-of-space screen.
    popup->adImage =
        kit::Picture(pay->GetObjectRef(),
                     {.name = "Video", .picture = kit::art::Icon("play"), .at = {-150, 4}, .size = {110, 110}})
            ->GetObjectRef();
    // Being a child of adImage, the word appears and disappears with the video icon. Its x of 190
    // counts from the icon at -150, which puts it at 40 within the button.
    kit::Heading(
        popup->adImage,
        {.text = "Free", .at = {190, 0}, .size = {260, 110}, .fontSize = kit::type::Button, .name = "VideoLabel"});
    popup->adImage->SetActive(false);
    // Laid out in panel coordinates first, 140 below the button's centre, and then made a child of
    // the button so that it is hidden together with it.
    kit::Label(panel, {.text = "Keep playing",
                       .at = {0, -400},
                       .size = {600, 60},
                       .fontSize = kit::type::Small,
                       .name = "ContinueCaption"})
        ->GetObjectRef()
        ->SetParent(popup->payToContinueBtn, true);

    // The win streak's own panel covers the whole panel, its close button over the popup's own.
    auto streak = kit::Place(popup->popupPanel, "FortunePath", {0, 0}, {980, 1180});
    popup->fortunePathPopup = ScreenParts::Group(streak, 0);
    // While the streak panel is not shown it must let taps through; otherwise it would catch those
    // meant for the confirmation beneath it.
    popup->fortunePathPopup->blocksRaycasts = false;
    popup->fortunePathPopup->interactable = false;
    kit::detail::Sliced(kit::Fill(streak, "Face"), kit::art::Kit("panel"), kit::detail::kPanelBorders, true);
    kit::Ribbon(streak, {.name = "Title", .text = "Win Streak", .at = {0, 584}, .width = 1060});
    kit::Picture(streak, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 300}, .size = {440, 440}});
    kit::Picture(streak,
                 {.name = "Streak", .picture = kit::art::Icon("fortune_path"), .at = {0, 300}, .size = {260, 260}});
    kit::Body(streak, {.text = "You will lose your win streak!", .at = {0, 80}, .size = {820, 150}, .name = "Message"});
    kit::Button(streak, {.name = "quit",
                         .label = "Quit",
                         .at = {0, -360},
                         .tone = kit::Tone::Leave,
                         .size = {460, 170},
                         .onClick = kit::Call(popup, &ExitConfirmationPopup::OnClickFortunePathQuit)});
    // The panel reaches 490 to the right and 590 up from its centre. A 140 wide button at {456,
    // 556} ends at 526 and 626, so it overhangs the corner by 36 on both sides.
    kit::IconButton(streak, {.name = "close",
                             .icon = kit::art::Kit("close_mark"),
                             .at = {456, 556},
                             .tone = kit::Tone::Leave,
                             .size = 140,
                             .onClick = kit::Call(popup, &ExitConfirmationPopup::OnClickFortunePathClose)});
    // Comes last, when the streak panel's own parts and the popup's references are already in
    // place.
    BuildFortunePathExitPanel(streak, popup);
    return popup->GetObjectRef();
}

}  // namespace Quillon
