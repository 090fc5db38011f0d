/*
 * Builds the object trees that the Popup and Screen templates put their window components on.
 * BuildPopupFrame returns the parts of a popup in a PopupFrame, and Popup<T> passes the panel and
 * backdrop on to the window and connects the close button. BuildScreenFrame needs only a root.
 */
#include "framework/kit/Windows.h"

#include "framework/kit/Art.h"
#include "framework/kit/Surfaces.h"

#include <algorithm>

namespace kit {

using engine::Ref;

PopupFrame BuildPopupFrame(Ref<engine::Object> parent, const FrameSpec& options) {
    PopupFrame frame;
    frame.root = Fill(parent, options.name.empty() ? "Popup" : options.name);

    // The backdrop dims what lies behind and swallows every tap that misses the panel.
    auto backdrop = Fill(frame.root, "Backdrop");
    auto dim = backdrop->Add<engine::ui::Image>();
    dim->color = palette::Backdrop;
    // The group sits on the backdrop alone, so its fading can be driven apart from the panel,
    // which gets a group of its own.
    frame.backdrop = backdrop->Add<engine::ui::CanvasGroup>();

    frame.panel = Place(frame.root, "Panel", options.at, options.size);
    frame.panel->Add<engine::ui::CanvasGroup>();
    // The extra 60 gives 30 on each side. Moved down by 22, the shadow shows 52 below the panel
    // but only 8 above it.
    auto shadow = Place(frame.panel, "Shadow", {0, -22}, {options.size.x + 60, options.size.y + 60});
    detail::Sliced(shadow, art::Kit("panel_shadow"), detail::kShadowBorders);
    auto face = Fill(frame.panel, "Face");
    detail::Sliced(face, art::Kit("panel"), detail::kPanelBorders, true);

    // Without a title frame.title stays empty. For the default 980 by 1300 panel the ribbon is
    // min(1060, 1080) = 1060 wide and sits at y = 644, just under the top edge.
    if (!options.title.empty())
        frame.title = Ribbon(frame.panel, {.name = "Title",
                                           .text = options.title,
                                           .at = {0, options.size.y / 2 - 6},
                                           .width = std::min(options.size.x + 80, 1080.0f),
                                           .tone = Tone::Reward});
    // Popup<T> asks for the button exactly when it has a handler, so it can use frame.close then
    // without a check. On a 980 by 1300 panel the centre is at (456, 616), and half of 140 takes
    // the button 36 past both edges.
    if (options.closeButton)
        frame.close = IconButton(frame.panel, {.name = "close",
                                               .icon = art::Kit("close_mark"),
                                               .at = {options.size.x / 2 - 34, options.size.y / 2 - 34},
                                               .tone = Tone::Leave,
                                               .size = 140});
    return frame;
}

// Finds the label by path, so it depends on the name "Title" that BuildPopupFrame gives the
// ribbon. An empty panel or a popup without a title yields an empty reference.
Ref<engine::ui::Label> PopupTitle(const Ref<engine::Object>& popupPanel) {
    auto title = popupPanel ? popupPanel->Find("Title/Text") : Ref<engine::Object>();
    return title ? title->Get<engine::ui::Label>() : Ref<engine::ui::Label>();
}

Ref<engine::Object> BuildScreenFrame(Ref<engine::Object> parent, const std::string& name,
                                     const std::string& background) {
    auto root = Fill(parent, name.empty() ? "Screen" : name);
    auto backdrop = root->Add<engine::ui::Image>();
    if (background.empty())
        backdrop->color = palette::Cream;
    else
        backdrop->picture = background;
    return root;
}

}  // namespace kit
