/*
 * Fills the win-streak panel once at Start and keeps its continue button in step with whether a
 * video can pay for it. The streak sets the milestones and the bar; the previous screen picks the
 * quit or the continue button. The video check runs at Start and again on each
 * EVENT_INIT_PLAY_ON_BUTTON while the panel is enabled.
 */
#include "features/fortune_path/FortunePathExitPopUp.h"

#include <string>

#include "board/screens/OutOfSpaceScreen.h"
#include "board/screens/ScreenServices.h"
#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void FortunePathExitPopUp::Start() {
    const int streak = ScreenServices::GetFortunePathProgress();
    InitMilestones(streak);
    InitSlider(streak);
    Init();
}

void FortunePathExitPopUp::OnEnable() {
    PopupBase::OnEnable();
    QuillEventHandler::AddListener(EventID::EVENT_INIT_PLAY_ON_BUTTON,
                                   {this, &FortunePathExitPopUp::Callback_Init_Play_On_Button}, 5);
}

void FortunePathExitPopUp::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_INIT_PLAY_ON_BUTTON,
                                      {this, &FortunePathExitPopUp::Callback_Init_Play_On_Button});
    // The panel belongs to its confirmation: it goes when the confirmation goes, never while merely hidden.
    if (GetObject().Parent() && !GetObject().Parent()->ActiveInHierarchy()) return;
    engine::Object::Destroy(GetObjectRef());
}

void FortunePathExitPopUp::InitMilestones(int streak) {
    FortunePathGroup::ShowMilestones(milestones, streak);
}

void FortunePathExitPopUp::InitSlider(int streak) {
    if (fillSlider) fillSlider->SetValue(static_cast<float>(FortunePathGroup::SliderValue(streak)));
}

void FortunePathExitPopUp::Init() {
    // Without a screen manager this is false, so the continue button is the one shown.
    const bool fromSettings =
        ScreenManager::Instance && ScreenManager::Instance->GetPreviousScreenScreen() == Window::SettingPopup;
    Show(quitBtn, fromSettings);
    Show(payToContinueBtn, !fromSettings);
    if (coinText) coinText->SetText(std::to_string(ScreenServices::PlayOnPrice()));
    // Runs last to settle whether the price just written is visible or gives way to the video
    // look.
    InitPlayButtonForRV();
}

void FortunePathExitPopUp::Callback_Init_Play_On_Button(const EventSystem::Payload& /*args*/) {
    InitPlayButtonForRV();
}

void FortunePathExitPopUp::InitPlayButtonForRV() {
    auto outOfSpace = OutOfSpaceScreen::Instance;
    // All conditions must hold; with no out-of-space screen the button falls back to coins.
    isAdAvailableToShow =
        ScreenServices::IsRewardedAdAvailable() && outOfSpace && outOfSpace->CanShowRewardedVideoAdForPlayOn();
    Show(adImage, isAdAvailableToShow);
    Show(coinsImage, !isAdAvailableToShow);
    if (coinText) Show(coinText->GetObjectRef(), !isAdAvailableToShow);
}

}  // namespace Quillon
