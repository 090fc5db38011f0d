#pragma once

// The continue screen over the gameplay window after a full tray or the daily countdown's end. It offers
// a continue for coins (60, 90, then 120 in one level), a continue for a video and giving up, which in
// the level game goes through the exit confirmation popup. One outcome per opening: a double tap pays
// once, and a refused continue leaves the screen open at the same price.

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}

class OutOfSpaceScreen : public ScreenBase {
public:
    static inline engine::Ref<OutOfSpaceScreen> Instance;
    static constexpr int USA_ANDROID = 2;
    static constexpr int ROW_ANDROID = 5;

    engine::Ref<engine::ui::Label> bannerText;
    engine::Ref<engine::ui::Label> popupHeadingText;
    engine::Ref<engine::ui::Label> coinText_DailyPuzzle;
    engine::Ref<engine::ui::Label> coinText_PlayOnCoins;
    engine::Ref<UI::Component::QuillonButton> playOnButton;
    engine::Ref<UI::Component::QuillonButton> playOnAdsButton;
    engine::Ref<engine::Object> videoAdSprite;
    engine::Ref<UI::Component::QuillonButton> playOnButton_DailyPuzzle;
    engine::Ref<engine::Object> coinsImage;
    engine::Ref<engine::Object> videoAdSprite_DailyPuzzle;
    engine::Ref<engine::ui::Image> holdToSeePanel;
    engine::Ref<engine::Object> popupPanel;
    engine::Ref<engine::ui::CanvasGroup> popupPanelCanvasGroup;
    engine::Ref<engine::Object> bannerPanel;
    engine::Ref<engine::ui::CanvasGroup> bannerCanvasGroup;
    engine::Ref<engine::Object> bannerPanelToPos;
    bool isRewardReceived = false;
    bool isAdAvailableToShow = false;

    void SetOutOfType(OutOfType outOfType);
    void InitPlayOnButton();
    void OnClickPayToContinue();
    void OnClickAdsToContinueFromOutOfSpace();
    void OnClickGiveUpBtn();
    bool CanShowRewardedVideoAdForPlayOn() const;
    void OnPlayOnClickedFromOutOfSpace();
    void ApplySuperUndoWhenPlayOnIsUsedWithCoins(bool isClickedFromOutOfSpace);
    void ApplySuperUndoWhenPlayOnIsUsedWithAds();
    void OnClickPlayOnWhenAdIsNotAvailable();
    void OnPlayerGetExtraTime();
    void CheckForExitConfirmationPopup();
    void ABTestingShopAndMiniStore();
    static void CheckToResetRewardedAdsCountForOoutOfSpace();
    void SetupPlayOnCoinsButtonFor_DailyPuzzle();
    void SetPlayOnAdsButtonInteractable(bool flag);
    void SetupPlayOnButtonGraphics_DailyPuzzle();
    void AnimateOutOfTimePanel();
    // After a mini-store pack was taken: extra time when out of time, the super-undo when out of space;
    // then the top additive window closes.
    void OnPurchaseSuccessFromMiniStore();
    void Callback_On_Ad_State_Changed(const EventSystem::Payload& arg);
    void Callback_On_Play_On_Clicked_From_Exit_Confirmation_Popup(const EventSystem::Payload& arg);

    // True once this opening has continued the level or ended it; later taps do nothing.
    bool IsDecided() const { return decided_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool decided_ = false;
    bool videoPending_ = false;
};

engine::Ref<engine::Object> OutOfSpaceScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
