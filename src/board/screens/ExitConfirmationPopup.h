#pragma once

// The popup that asks the player to confirm leaving a level and lists, one at a time, what leaving
// costs: the fortune-path win streak, a life, then the golden tiles of this level. Opened from the
// settings popup (Quit, or close back to settings) or from the out-of-space screen's Give up (continue,
// or close meaning give up). A confirmed quit takes one life, once, however often it is tapped; an
// interstitial's outcome counts only after this popup's own quit asked for one.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"
#include "framework/windows/PopupBase.h"
#include "framework/windows/Window.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

enum class ElementType : int { Lives = 0, GoldenTile = 1 };
enum class PopUpType : int { GoldenTilePopUp = 0, LivesPopUp = 1, FortunePathPopUp = 2 };

struct ConfirmationElement {
    ElementType elementType = ElementType::Lives;
    std::string elementSprt;  // content address of the item's picture
    std::string elementMsg;
    bool isChecked = false;
};

class ExitConfirmationPopup : public PopupBase {
public:
    engine::Ref<engine::ui::Image> confirmationElementImage;
    engine::Ref<engine::ui::Label> confirmationElementText;
    engine::Ref<engine::ui::Label> confirmationElementValueText;
    std::vector<ConfirmationElement> confirmationElements;
    engine::Ref<engine::Object> popupPanelRectTransform;
    engine::Ref<engine::Object> confirmationElementValueBGImg;
    engine::Ref<engine::Object> goldenTileCrossImg;
    engine::Ref<engine::Object> quitBtn;
    engine::Ref<engine::Object> payToContinueBtn;
    engine::Ref<engine::ui::Label> coinText;
    engine::Ref<engine::Object> adImage;
    engine::Ref<engine::Object> coinsImage;
    engine::Ref<engine::ui::CanvasGroup> fortunePathPopup;
    // The confirmation's own title, item and buttons: hidden while the win streak's panel stands over
    // them, so that one panel shows, also while the popup fades in.
    engine::Ref<engine::Object> confirmationContent;
    Window previousScreen = Window::None;
    bool fortunePathChecked = false;
    PopUpType currentPopUpType = PopUpType::LivesPopUp;
    bool isAdAvailableToShow = false;
    bool isRewardReceived = false;

    void OnClickQuit();
    void OnCloseClick() override;
    void OnClickPayToContinue();
    void OnClickFortunePathQuit();
    void OnClickFortunePathClose();
    void OnClickPayToContinueOutOfTime();
    bool ElementsCheckInSequenceExist(float initialDelay);
    void Init();
    void InitPlayButtonForRV();
    void RecordAnalytics(const std::string& actionValue);
    void SetFortunePathWinStreak();
    void ABTestingShopAndMiniStore();
    void Callback_Ad_State(const EventSystem::Payload& arg);
    void Callback_Init_Play_On_Button(const EventSystem::Payload& arg);

    // True once this opening has quit or continued; later taps do nothing.
    bool IsDecided() const { return decided_; }
    bool IsWaitingForInterstitial() const { return waitingForInterstitial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Quit();
    void ShowFortunePathPanel(bool shown);
    void GoHome();

    bool decided_ = false;
    bool waitingForInterstitial_ = false;
};

engine::Ref<engine::Object> ExitConfirmationPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
