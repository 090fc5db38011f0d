/*
 * Fills one reusable card for whichever explanation its opener asks for, and runs the opener's
 * action when the button is pressed. The live popup publishes itself through Instance, which is
 * how an opener can reach SetPopup.
 */
#include "economy/popups/CommonInfoPopup.h"

#include "framework/windows/ScreenManager.h"

namespace Quillon {

void CommonInfoPopup::Awake() {
    Instance = this;
}

void CommonInfoPopup::OnDestroy() {
    // Clears the pointer only if it still names this popup, so a late destroy cannot wipe out a
    // newer one.
    if (Instance.Get() == this) Instance.Reset();
}

void CommonInfoPopup::SetPopup(std::string message, CommonInfoPopupType commonInfoPopupType,
                               std::function<void()> action, std::string buttonString) {
    buttonClickAction = std::move(action);
    bottomText->SetText(std::move(message));
    buttonText->SetText(std::move(buttonString));

    const char* header = nullptr;
    engine::Ref<engine::Object> shown;
    switch (commonInfoPopupType) {
        case CommonInfoPopupType::GoldenTileInfoPopup:
            header = "Golden Tiles!";
            shown = goldenTileImgPanel;
            break;
        case CommonInfoPopupType::DesignYourRoomInfoPopup:
            header = "Design your room!";
            shown = lotusImgPanel;
            break;
        case CommonInfoPopupType::BankInfoPopup:
            header = "Gold Reserve!";
            shown = bankInfoPanel;
            break;
        default: return;  // no such card: it stays as it was
    }
    headerText->SetText(header);
    // Switches the other two pictures off as well, so a card filled twice with different types
    // shows just the latest.
    for (auto& panel : {goldenTileImgPanel, lotusImgPanel, bankInfoPanel})
        if (panel) panel->SetActive(panel == shown);
}

void CommonInfoPopup::OnClickButton() {
    // An empty action makes the button do nothing.
    if (buttonClickAction) buttonClickAction();
}

void CommonInfoPopup::OnCloseClick() {
    ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Quillon
