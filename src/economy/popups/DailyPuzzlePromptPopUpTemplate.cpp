/*
 * Builds the daily puzzle prompt from kit parts and returns its object. Its two controls lead to
 * different places: the close control only dismisses the popup, while Play also moves the player
 * to the puzzle tab.
 */
#include "economy/popups/DailyPuzzlePromptPopUp.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> DailyPuzzlePromptPopUpTemplate(engine::Ref<engine::Object> parent) {
    // This handler passes on the popup-closed callback, so do not swap it with the Play one.
    auto popup = kit::Popup<DailyPuzzlePromptPopUp>(
        parent,
        {.title = "Daily Puzzle", .close = &DailyPuzzlePromptPopUp::CloseThisPopUp, .name = "DailyPuzzlePromptPopUp"});
    auto picture = kit::Place(popup->popupPanel, "Picture", {0, 190}, {560, 560});
    kit::Picture(picture, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {560, 560}});
    kit::Picture(picture, {.name = "Calendar", .picture = kit::art::Icon("daily_puzzle"), .size = {400, 400}});
    kit::Body(popup->popupPanel, {.text = "A new puzzle waits every day. Solve it to win rewards and grow your plant!",
                                  .at = {0, -230},
                                  .size = {820, 240},
                                  .name = "Message"});
    // Bound to the popup created above, so the button has to be made after it.
    kit::Button(popup->popupPanel, {.name = "Play",
                                    .label = "Play",
                                    .at = {0, -480},
                                    .icon = kit::art::Icon("play"),
                                    .onClick = kit::Call(popup, &DailyPuzzlePromptPopUp::ShowDailyPuzzleScreen)});
    return popup->GetObjectRef();
}

}  // namespace Quillon
