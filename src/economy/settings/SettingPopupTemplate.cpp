/*
 * Builds the settings popup's widget tree and stores in the popup the refs it needs later. Build
 * makes the popup first, because the rows, buttons and texts are all placed in its panel. A switch
 * is wired in two ways: a CustomToggle ties it to a player preference, and its value event calls a
 * handler of the popup. RegisterSettingPopupTemplate ties the builder to a window id, and
 * SettingPopupTemplate passes the parent through to Build.
 */
#include "economy/settings/SettingPopup.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/audio/QuillSoundButton.h"
#include "framework/haptics/QuillonHapticsController.h"
#include "framework/kit/Kit.h"
#include "framework/widgets/CustomToggle.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

using Handler = void (SettingPopup::*)(bool);

// A switch row ("<Label>Row") that shows the saved state under `key` whenever it becomes active, with an
// icon that follows the switch. The switch itself is named after its purpose ("music"), as controls are.
engine::Ref<engine::ui::Toggle> SwitchRow(engine::Ref<SettingPopup> popup, std::string label, std::string icon, float y,
                                          std::string_view key, Handler handler) {
    // The row name is made before the label is moved into the row's settings below, and it is
    // needed again to find the icon. "Music" gives "MusicRow", and the icon is then looked up as
    // "MusicRow/Icon".
    const std::string name = label + "Row";
    auto toggle = kit::ToggleRow(
        popup->popupPanel,
        {.name = name, .label = std::move(label), .icon = kit::art::Icon(icon + "_on"), .at = {0, y}, .width = 800});
    toggle->GetObject().SetName(icon);
    // The row's switch must already carry a CustomToggle, because the result is used without a
    // test. The key is copied into a string of its own, so the view passed in need not outlive
    // this call.
    auto saved = toggle->GetObject().Get<CustomToggle>();
    saved->savingToPlayerPrefs = true;
    saved->playerPrefString = std::string(key);

    // The icon gets a second CustomToggle that watches the same switch but has no preference key
    // set here. For "music" it swaps between music_on and music_off. A row without an icon still
    // works as a switch.
    if (auto iconObject = popup->popupPanel->Find(name + "/Icon")) {
        auto follow = iconObject->Add<CustomToggle>();
        follow->toggle = toggle;
        follow->checkMarkImage = iconObject->Get<engine::ui::Image>();
        follow->onSprite = kit::art::Icon(icon + "_on");
        follow->offSprite = kit::art::Icon(icon + "_off");
    }
    // The handler is a member pointer, so one row function serves all three switches. The popup
    // ref is tested at the time of the change, and without a popup the change calls nothing.
    toggle->onValueChanged.Add(
        [popup, handler](bool on) {
            if (popup) (popup.Get()->*handler)(on);
        },
        popup);
    return toggle;
}

engine::Ref<engine::Object> Build(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<SettingPopup>(
        parent,
        {.title = "Settings", .close = &SettingPopup::OnCloseClick, .size = {980, 1500}, .name = "SettingPopup"});
    auto panel = popup->popupPanel;
    popup->musicToggle =
        SwitchRow(popup, "Music", "music", 420, QuillAudioController::kMusicKey, &SettingPopup::OnMusicToggle);
    popup->soundToggle =
        SwitchRow(popup, "Sound", "sound", 250, QuillAudioController::kSoundKey, &SettingPopup::OnSoundToggle);
    popup->vibrationToggle = SwitchRow(popup, "Vibration", "vibration", 80, QuillonHapticsController::kVibrationKey,
                                       &SettingPopup::OnVibrationToggle);

    // Created without text, like the version and player lines below; their content has to be
    // written through the refs kept in the popup.
    popup->contactUsText = kit::Body(panel, {.at = {0, -90}, .size = {800, 80}, .name = "ContactUs"});
    // Outside a level: copy the contact. In a level the same place holds Home.
    auto contact = kit::Button(panel, {.name = "contact",
                                       .label = "Copy Contact",
                                       .at = {0, -250},
                                       .tone = kit::Tone::Second,
                                       .size = {520, 160},
                                       .onClick = kit::Call(popup, &SettingPopup::CopyContactUsMailToClipBoard)});
    contact->GetObject().Add<QuillSoundButton>();
    // Both buttons are built at the same position, and both refs are kept so that the choice
    // between them can be made after the build.
    popup->contactBtn = contact;
    auto home = kit::Button(panel, {.name = "home",
                                    .label = "Home",
                                    .at = {0, -250},
                                    .tone = kit::Tone::Leave,
                                    .icon = kit::art::Icon("home"),
                                    .size = {520, 160},
                                    .onClick = kit::Call(popup, &SettingPopup::OnHomeBtnClick)});
    home->GetObject().Add<QuillSoundButton>();
    popup->homeBtn = home;

    popup->appVersionText = kit::Body(panel, {.at = {0, -420}, .size = {800, 70}, .name = "AppVersion"});
    popup->playerIDText = kit::Body(panel, {.at = {0, -500}, .size = {800, 70}, .name = "PlayerID"});
    return popup->GetObjectRef();
}

}  // namespace

engine::Ref<engine::Object> SettingPopupTemplate(engine::Ref<engine::Object> parent) {
    return Build(std::move(parent));
}

void RegisterSettingPopupTemplate() {
    RegisterWindowTemplate(Window::SettingPopup, SettingPopupTemplate);
}

}  // namespace Quillon
