#pragma once

// A reusable explanation card: a header, one of three pictures, a message and one action button. The
// opener fills it from the completion of its opening, once the popup exists.

#include "engine/ui/Label.h"
#include "framework/windows/PopupBase.h"

#include <functional>
#include <string>

namespace Quillon {

enum class CommonInfoPopupType : int {
    GoldenTileInfoPopup = 0,
    DesignYourRoomInfoPopup = 1,
    BankInfoPopup = 2,
};

class CommonInfoPopup : public PopupBase {
public:
    static inline engine::Ref<CommonInfoPopup> Instance;

    engine::Ref<engine::ui::Label> headerText;
    engine::Ref<engine::ui::Label> bottomText;
    engine::Ref<engine::ui::Label> buttonText;
    engine::Ref<engine::Object> goldenTileImgPanel;
    engine::Ref<engine::Object> lotusImgPanel;
    engine::Ref<engine::Object> bankInfoPanel;
    std::function<void()> buttonClickAction;

    void SetPopup(std::string message, CommonInfoPopupType commonInfoPopupType, std::function<void()> buttonClickAction,
                  std::string buttonString);
    // The action button: the action leads to another window, so the popup stays open.
    void OnClickButton();
    void OnCloseClick() override;

private:
    void Awake() override;
    void OnDestroy() override;
};

// The template, registered under WindowAddress(Window::CommonInfoPopup).
engine::Ref<engine::Object> CommonInfoPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
