/*
 * Builds the notice from kit parts and returns its object; the popup's close control and the OK
 * button share one handler, so both ways out behave alike.
 */
#include "economy/popups/ComingSoonPopup.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> ComingSoonPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<ComingSoonPopup>(
        parent, {.title = "Coming Soon!", .close = &ComingSoonPopup::OnCloseClick, .name = "ComingSoonPopup"});
    // Both pictures keep the default position inside this square; the trophy is 160 units smaller,
    // so the glow shows 80 units past it on each side.
    auto picture = kit::Place(popup->popupPanel, "Picture", {0, 190}, {560, 560});
    kit::Picture(picture, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {560, 560}});
    kit::Picture(picture, {.name = "Trophy", .picture = kit::art::Icon("trophy"), .size = {400, 400}});
    kit::Body(popup->popupPanel, {.text = "You have played every level in the garden! New levels are on their way.",
                                  .at = {0, -230},
                                  .size = {820, 240},
                                  .name = "Message"});
    kit::Button(
        popup->popupPanel,
        {.name = "Ok", .label = "OK", .at = {0, -480}, .onClick = kit::Call(popup, &ComingSoonPopup::OnCloseClick)});
    return popup->GetObjectRef();
}

}  // namespace Quillon
