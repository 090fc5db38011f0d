#pragma once

// The frames of every window. A popup is a dimmed backdrop that swallows taps, a cream panel with a
// wooden edge and a soft shadow, a title ribbon across its top and a coral close button at its corner;
// a screen is a full-canvas backdrop. Both put the window's component on the root and hand it its
// references, so a template only adds its content:
//
//     auto popup = kit::Popup<BankPopUp>(parent, {.title = "Coin Bank", .close = &BankPopUp::BackButton});
//     popup->collectButton = kit::Button(popup->popupPanel, {.label = "Collect", .at = {0, -400}});

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/kit/Controls.h"
#include "framework/kit/Layout.h"

#include <string>

namespace kit {

struct PopupFrame {
    engine::Ref<engine::Object> root{};
    engine::Ref<engine::ui::CanvasGroup> backdrop{};
    engine::Ref<engine::Object> panel{};
    engine::Ref<engine::ui::Label> title{};
    engine::Ref<QuillonButton> close{};
};

struct FrameSpec {
    std::string name{};
    std::string title{};
    engine::Vec2 size{980, 1300};
    engine::Vec2 at{0, 60};
    bool closeButton = true;
};
// The frame alone; Popup<T> is what templates call.
PopupFrame BuildPopupFrame(engine::Ref<engine::Object> parent, const FrameSpec& options);

template <class T>
struct PopupSpec {
    std::string title{};
    void (T::*close)() = nullptr;  // the close button's handler; no close button without one
    engine::Vec2 size{980, 1300};
    engine::Vec2 at{0, 60};
    std::string name = "Popup";
};

// A popup with its window component T. The panel is popupPanel: children placed on it sit from its
// centre.
template <class T>
engine::Ref<T> Popup(engine::Ref<engine::Object> parent, PopupSpec<T> options) {
    PopupFrame frame = BuildPopupFrame(parent, {.name = options.name,
                                                .title = options.title,
                                                .size = options.size,
                                                .at = options.at,
                                                .closeButton = options.close != nullptr});
    auto popup = frame.root->Add<T>();
    popup->popupPanel = frame.panel;
    popup->transparentBGCanvasGroup = frame.backdrop;
    if (options.close) frame.close->onClick.Add(Call(popup, options.close), popup);
    return popup;
}

// The title label of a popup built by Popup<T>, for behaviour that sets it.
engine::Ref<engine::ui::Label> PopupTitle(const engine::Ref<engine::Object>& popupPanel);

template <class T>
struct ScreenSpec {
    std::string name = "Screen";
    std::string background{};  // a backdrop picture; a plain cream wash without one
};

engine::Ref<engine::Object> BuildScreenFrame(engine::Ref<engine::Object> parent, const std::string& name,
                                             const std::string& background);

// A full screen with its window component T on the root, which fills the canvas.
template <class T>
engine::Ref<T> Screen(engine::Ref<engine::Object> parent, ScreenSpec<T> options = {}) {
    return BuildScreenFrame(parent, options.name, options.background)->template Add<T>();
}

}  // namespace kit
