#pragma once

// The separate out-of-time popup under the window key OutOfTimePopup. No flow of the game opens it (the
// out-of-time case uses the out-of-space screen); it is kept whole for the content that names it: the
// out-of-time price, a pay button that adds time and a give-up button.

#include "engine/scene/Object.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui

namespace Quillon {

class OutOfTimeScreen : public ScreenBase {
public:
    engine::Ref<engine::ui::Label> coinText;
    engine::Ref<engine::Object> outOfTimePanel;
    engine::Ref<engine::ui::CanvasGroup> outOfTimePanelGroup;
    engine::Ref<engine::Object> targetMarker;
    engine::Ref<engine::Object> popupPanel;
    engine::Ref<engine::ui::CanvasGroup> popupPanelCanvasGroup;

    void OnClickGiveUp();
    void OnClickPay();

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool paid_ = false;
};

engine::Ref<engine::Object> OutOfTimeScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
