#pragma once

// The settings window, opened over the home window or a level from the top bar. It switches music,
// sound effects and vibration (each saved at once), shows the app version, the player id and the
// support contact, copies the contact, and during a level offers Home, which leaves the level through
// the exit confirmation (or straight home from a daily puzzle), possibly after an interstitial.
//
// Only an interstitial that Home asked for is waited on; other ads' outcomes, and a failed background
// load, change nothing here. Home works again once the exit confirmation it opened is up.

#include "economy/settings/SettingPopupServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/events/Callback.h"
#include "framework/windows/PopupBase.h"

#include <string>

namespace Quillon {

class SettingPopup : public PopupBase {
public:
    static constexpr std::string_view kAppVersionPrefix = "App Ver : ";
    static constexpr std::string_view kPlayerIdPrefix = "Player ID : ";
    // The support contact is the setting at this path.
    static constexpr std::string_view kContactSetting = "support.contact";

    engine::Ref<engine::ui::Button> homeBtn;
    engine::Ref<engine::ui::Button> contactBtn;
    engine::Ref<engine::ui::Label> contactUsText;
    engine::Ref<engine::ui::Label> playerIDText;
    engine::Ref<engine::ui::Label> appVersionText;
    engine::Ref<engine::ui::Toggle> musicToggle;
    engine::Ref<engine::ui::Toggle> soundToggle;
    engine::Ref<engine::ui::Toggle> vibrationToggle;
    bool musicCurrentValue = true;
    bool soundCurrentValue = true;
    bool vibrationCurrentValue = true;
    bool homeClicked = false;

    void OnMusicToggle(bool isOn);
    void OnSoundToggle(bool isOn);
    void OnVibrationToggle(bool isOn);
    void OnHomeBtnClick();
    void CopyContactUsMailToClipBoard();
    void OnCloseClick() override;

    // EVENT_AD_STATE while the popup is active.
    void Callback_Ad_State(const EventSystem::Payload& arg);
    bool WaitingForInterstitial() const { return waitingForAd_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where Home leads, once no interstitial stands in the way.
    void OpenExitConfirmation();
    void ReturnHome(bool recordCompletion);

    bool waitingForAd_ = false;
};

// The template, registered under WindowAddress(Window::SettingPopup).
engine::Ref<engine::Object> SettingPopupTemplate(engine::Ref<engine::Object> parent);
void RegisterSettingPopupTemplate();

}  // namespace Quillon
