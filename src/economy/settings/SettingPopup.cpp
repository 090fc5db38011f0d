/*
 * Runs the settings window from values read once in Awake and then kept in step by the toggle
 * handlers. Each handler passes a change to its controller, reports it to analytics and remembers
 * it. Home either navigates at once or, when an interstitial is showing, leaves the navigation to
 * Callback_Ad_State. Two flags carry that flow: homeClicked blocks repeated taps, and
 * waitingForAd_ marks that an ad's end is still owed. OnEnable and OnDisable clear both and
 * bracket the event subscription.
 */
#include "economy/settings/SettingPopup.h"

#include "engine/content/Settings.h"
#include "engine/device/Device.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/haptics/QuillonHapticsController.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/ads/AdMediationManager.h"

#include <string>

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Services = SettingPopupServices;

bool SavedOn(std::string_view key) {
    // Only a stored 1 counts as on; without a shared store the option reads as off.
    return engine::PreferenceStore::HasShared() && engine::PreferenceStore::Shared().GetInt(key) == 1;
}

std::string SettingText(std::string_view path, std::string_view fallback) {
    return engine::Settings::HasShared() ? engine::Settings::Shared().String(path, fallback) : std::string(fallback);
}

void RecordOption(int option, bool setTo) {
    if (Services::RecordOptionsActions) Services::RecordOptionsActions(option, setTo);
}

// Whether an interstitial is being shown for the page: through the installed call, else the ads manager.
bool ShowInterstitial(AdPlayedPage page) {
    // An installed call has the last word: when it answers false, the ads manager is not asked.
    if (Services::ShowInterstitial) return Services::ShowInterstitial(page);
    auto* ads = AdMediationManager::adMediationManager;
    return ads && ads->ShowInterstitial(page);
}

void Open(Window window, ScreenType type, ScreenManager::Action done = {}) {
    // Without a screen manager nothing opens and `done` is never called.
    if (auto manager = ScreenManager::Instance) manager->ChangeScreen(window, type, false, std::move(done));
}

}  // namespace

void SettingPopup::Awake() {
    // Home is offered only during a level and the contact button only outside one, so the two are
    // never switched on together here.
    const bool inLevel = GlobalVariables::CurrentState == States::Gameplay;
    if (homeBtn) homeBtn->GetObject().SetActive(inLevel);
    if (contactBtn) contactBtn->GetObject().SetActive(!inLevel);
    // These saved values are the baseline against which the toggle handlers tell a real change
    // from a repeated one.
    musicCurrentValue = SavedOn(QuillAudioController::kMusicKey);
    soundCurrentValue = SavedOn(QuillAudioController::kSoundKey);
    vibrationCurrentValue = SavedOn(QuillonHapticsController::kVibrationKey);
    QuillonUtils::LogError("current vibration" + std::to_string(vibrationCurrentValue));
    const std::string version = SettingText("project.Version", "");
    if (appVersionText) appVersionText->SetText(std::string(kAppVersionPrefix) + version);
    if (contactUsText) contactUsText->SetText(SettingText(kContactSetting, ""));
    // With no identifier service installed the label shows the prefix alone.
    const std::string player = Services::DeviceUniqueIdentifier ? Services::DeviceUniqueIdentifier() : std::string();
    if (playerIDText) playerIDText->SetText(std::string(kPlayerIdPrefix) + player);
}

void SettingPopup::OnEnable() {
    PopupBase::OnEnable();
    // A popup shown again starts with Home usable, whatever state it was closed in.
    homeClicked = false;
    waitingForAd_ = false;
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, Callback(this, &SettingPopup::Callback_Ad_State), 5);
}

void SettingPopup::OnDisable() {
    homeClicked = false;
    // Closing the popup gives up the wait, so an ad that ends later no longer navigates.
    waitingForAd_ = false;
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, Callback(this, &SettingPopup::Callback_Ad_State));
}

void SettingPopup::OnMusicToggle(bool isOn) {
    // A toggle set to the value already held does nothing, which keeps repeated calls out of the
    // saved settings and the analytics. With music on, a call with true returns here; a call with
    // false goes through and becomes the new baseline.
    if (isOn == musicCurrentValue) return;
    if (auto controller = QuillAudioController::pInstance)
        controller->ToggleVolume(isOn, false, QuillAudioController::kMusicKey);
    RecordOption(Services::kOptionMusic, isOn);
    musicCurrentValue = isOn;
}

void SettingPopup::OnSoundToggle(bool isOn) {
    if (isOn == soundCurrentValue) return;
    // A missing controller skips only the volume change; the option is still recorded and
    // remembered.
    if (auto controller = QuillAudioController::pInstance)
        controller->ToggleVolume(isOn, true, QuillAudioController::kSoundKey);
    RecordOption(Services::kOptionSound, isOn);
    soundCurrentValue = isOn;
}

void SettingPopup::OnVibrationToggle(bool isOn) {
    if (isOn == vibrationCurrentValue) return;
    if (auto haptics = QuillonHapticsController::instance)
        haptics->ToggleVibration(isOn, QuillonHapticsController::kVibrationKey);
    RecordOption(Services::kOptionVibration, isOn);
    vibrationCurrentValue = isOn;
}

void SettingPopup::OnHomeBtnClick() {
    if (homeClicked) return;
    const bool daily = GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
    const auto page = daily ? AdPlayedPage::daily_defeat : AdPlayedPage::level_defeat;
    // The result decides who navigates: true leaves it to Callback_Ad_State when the ad ends,
    // false means the code below goes on at once.
    waitingForAd_ = ShowInterstitial(page);
    if (!waitingForAd_) {
        if (daily) {
            ReturnHome(true);
        } else {
            OpenExitConfirmation();
        }
    }
    // The tap is reported whether or not an ad is showing, and before the player has confirmed
    // leaving.
    RecordOption(Services::kOptionHome, true);
    if (Services::RecordQuitConfirmation) Services::RecordQuitConfirmation("trigger");
    homeClicked = true;
}

void SettingPopup::OpenExitConfirmation() {
    // Home answers again once the confirmation is up: closing it comes back to a working popup.
    engine::Ref<SettingPopup> self(this);
    // The popup may be gone by the time the confirmation is up, so the captured reference is
    // tested before use. Home also stays blocked while an ad is still awaited.
    Open(Window::ExitConfirmationPopup, ScreenType::Additive, [self] {
        if (self && !self->waitingForAd_) self->homeClicked = false;
    });
}

void SettingPopup::ReturnHome(bool recordCompletion) {
    // The installed call replaces the ads manager here too; the two are never both asked.
    if (Services::HideBannerAds)
        Services::HideBannerAds();
    else if (auto* ads = AdMediationManager::adMediationManager)
        ads->HideBannerAds();
    if (recordCompletion && Services::RecordDailyPuzzleCompleted) {
        const std::string date =
            Services::SelectedDailyPuzzleDate ? Services::SelectedDailyPuzzleDate() : std::string();
        Services::RecordDailyPuzzleCompleted(GlobalVariables::HighestUnlockedLevel, date);
    }
    // The flag picks one of two reports: true records the daily puzzle with its level and date,
    // false raises the defeat and completion events. Those events go out before the screen change
    // is requested.
    if (!recordCompletion) {
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_DEFEATED);
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
    }
    Open(Window::MainNavigation, ScreenType::Replace);
}

void SettingPopup::Callback_Ad_State(const EventSystem::Payload& arg) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    const auto* data = std::any_cast<AdEventData>(&arg);
    if (!data) return;
    // Only the end of the interstitial that Home asked for counts; a background load failing, or an ad
    // shown by something else, forfeits nothing.
    if (!waitingForAd_) return;
    const auto event = data->adEvent;
    // A dismissed ad and one that failed to display both end the wait, so a failed ad can't strand
    // the player. Other ad events leave the wait in place.
    if (event != AdEvent::INTERSTITIAL_DISMISSED && event != AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY) return;
    QuillonUtils::LogError(std::string("Callback_Ad_State: ") + (event == AdEvent::INTERSTITIAL_DISMISSED
                                                                     ? "INTERSTITIAL_DISMISSED"
                                                                     : "INTERSTITIAL_FAILED_TO_DISPLAY"));
    // Cleared before navigating, because the confirmation's callback frees Home only when no ad is
    // awaited. A second closing event then stops at the test above.
    waitingForAd_ = false;
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle) {
        ReturnHome(false);
    } else {
        OpenExitConfirmation();
    }
    homeClicked = false;
}

void SettingPopup::CopyContactUsMailToClipBoard() {
    // Copies the text on the label, so the clipboard gets just what the player sees.
    if (contactUsText) engine::device::Device::Current().SetClipboardText(contactUsText->Text());
}

void SettingPopup::OnCloseClick() {
    // The manager closes whichever additive screen was opened last; the popup doesn't name itself.
    if (auto manager = ScreenManager::Instance) manager->CloseLastAdditiveScreen();
}

}  // namespace Quillon
