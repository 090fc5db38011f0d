/*
 * Builds the new season popup on a parent object: a framed panel with a glow, the pass icon, a
 * message and one button. The frame's close control and the button run the same OnCloseClick, so
 * the player leaves for the pass screen whichever one is tapped.
 */
#include "features/lumo_pass/LumoPassNewSeasonPopup.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> LumoPassNewSeasonPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<LumoPassNewSeasonPopup>(parent, {.title = "New Season!",
                                                             .close = &LumoPassNewSeasonPopup::OnCloseClick,
                                                             .size = {980, 1240},
                                                             .name = "LumoPassNewSeasonPopup"});
    // Content hangs on the inner panel that the kit has already made, while the handlers and the
    // returned object belong to the popup itself.
    auto panel = popup->popupPanel;
    kit::Picture(panel, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 170}, .size = {620, 620}});
    kit::Picture(panel, {.name = "Pass", .picture = kit::art::Icon("season_pass"), .at = {0, 190}, .size = {380, 380}});
    kit::Body(panel, {.text = "A new season has begun. Win cups in levels to climb the tiers and claim new rewards.",
                      .at = {0, -190},
                      .size = {800, 240},
                      .name = "Message"});
    kit::Button(panel, {.name = "continue",
                        .label = "Let's go",
                        .at = {0, -440},
                        .size = {520, 170},
                        .onClick = kit::Call(popup, &LumoPassNewSeasonPopup::OnCloseClick)});
    return popup->GetObjectRef();
}

}  // namespace Quillon
