/*
 * Builds the explanation card with all three pictures in place and hands the popup the references
 * that SetPopup later fills. The title, message and button texts given here are only starting
 * values, which SetPopup replaces for each use.
 */
#include "economy/popups/CommonInfoPopup.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

// A featured picture on a soft light.
engine::Ref<engine::Object> PicturePanel(engine::Ref<engine::Object> panel, std::string name, std::string icon) {
    // Each panel gets the same position and size, so the three overlap and just one should be
    // active at a time; SetPopup sees to that.
    auto group = kit::Place(panel, std::move(name), {0, 190}, {560, 560});
    kit::Picture(group, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {560, 560}});
    kit::Picture(group, {.name = "Picture", .picture = kit::art::Icon(icon), .size = {400, 400}});
    return group;
}

}  // namespace

engine::Ref<engine::Object> CommonInfoPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<CommonInfoPopup>(
        parent, {.title = "Golden Tiles!", .close = &CommonInfoPopup::OnCloseClick, .name = "CommonInfoPopup"});
    // The title label comes from the kit's popup, so the header text changes in place.
    popup->headerText = kit::PopupTitle(popup->popupPanel);
    popup->goldenTileImgPanel = PicturePanel(popup->popupPanel, "GoldenTile", "golden_tile");
    popup->lotusImgPanel = PicturePanel(popup->popupPanel, "Lotus", "lotus");
    popup->bankInfoPanel = PicturePanel(popup->popupPanel, "Bank", "bank");
    popup->bottomText = kit::Body(popup->popupPanel, {.at = {0, -230}, .size = {820, 240}, .name = "Message"});
    auto button = kit::Button(popup->popupPanel, {.name = "Action",
                                                  .label = "Level 1",
                                                  .at = {0, -480},
                                                  .size = {540, 170},
                                                  .onClick = kit::Call(popup, &CommonInfoPopup::OnClickButton)});
    // Keeps the button's own label, so SetPopup can reword it without touching the click handler.
    popup->buttonText = kit::LabelOf(button);
    return popup->GetObjectRef();
}

}  // namespace Quillon
