/*
 * Drives the settings popup in a headless world and checks its three switches, its detail texts
 * and the Home button. Whatever the popup asks of analytics, ads and device identity goes through
 * the static SettingPopupServices slots, which the fixture fills with recorders that append to
 * calls. Home has the longer path: it asks for an interstitial, then either goes on at once or
 * waits for an ad event. After that a level opens the exit confirmation, while a daily puzzle
 * returns to the main window. Popup actions take effect over frames, so the tests call Settle
 * before they look at the window stack.
 */
#include "economy/settings/SettingPopup.h"

#include <gmock/gmock.h>

#include "engine/content/Settings.h"
#include "engine/device/Device.h"
#include "framework/audio/AudioFixture.h"
#include "framework/haptics/QuillonHapticsController.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Services = SettingPopupServices;

class SettingPopupTest : public AudioFixture, public WindowsWorld {
protected:
    using AudioFixture::Frames;

    void SetUp() override {
        AudioFixture::SetUp();
        // These globals outlive a single test, so they are set here and put back in TearDown.
        GlobalVariables::CurrentState = States::Home;
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        engine::device::Device::SetCurrent(&machine);
        engine::Settings::Share(engine::Settings::FromText(
            R"({"project": {"Version": "2.4.1"}, "support": {"contact": "help@lumo.example"}})"));
        StartWorld();
        RegisterWindowTemplate(Window::SettingPopup, SettingPopupTemplate);
        RegisterWindowTemplate(Window::ExitConfirmationPopup, [](engine::Ref<engine::Object> parent) {
            return kit::Popup<TestPopup>(parent, {.close = &TestPopup::OnCloseClick, .name = "ExitConfirmationPopup"})
                ->GetObjectRef();
        });
        StartAudio();
        engine::Object::Create("QuillonHapticsController")->Add<QuillonHapticsController>();
        InstallServices();
        // The popup is opened on top of this window, and it is also where Home leads back to.
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
        reports.clear();
    }
    void TearDown() override {
        // The world stops first, while the services, settings and device that its objects may use
        // are still in place.
        StopWorld();
        // The recorders capture this fixture, so the static slots are emptied before it is
        // destroyed.
        Services::RecordOptionsActions = {};
        Services::RecordQuitConfirmation = {};
        Services::RecordDailyPuzzleCompleted = {};
        Services::ShowInterstitial = {};
        Services::HideBannerAds = {};
        Services::SelectedDailyPuzzleDate = {};
        Services::DeviceUniqueIdentifier = {};
        GlobalVariables::CurrentState = States::Home;
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::HighestUnlockedLevel = 1;
        engine::Settings::ClearShared();
        // The device is a member of the fixture, so the static pointer to it must not stay behind.
        engine::device::Device::SetCurrent(nullptr);
        AudioFixture::TearDown();
    }

    // Entries are kept in call order, and the tests compare the order as well as the content.
    void InstallServices() {
        Services::RecordOptionsActions = [this](int option, bool on) {
            calls.push_back("option " + std::to_string(option) + (on ? " on" : " off"));
        };
        Services::RecordQuitConfirmation = [this](std::string_view action) {
            calls.push_back("quit " + std::string(action));
        };
        Services::RecordDailyPuzzleCompleted = [this](std::int32_t level, std::string date) {
            calls.push_back("daily " + std::to_string(level) + " " + date);
        };
        // The return value picks the path: false means that no ad will show and Home goes on at
        // once, true makes it wait for an ad event.
        Services::ShowInterstitial = [this](AdPlayedPage page) {
            calls.push_back("interstitial " + std::to_string(static_cast<int>(page)));
            return adReady;
        };
        Services::HideBannerAds = [this] { calls.push_back("hide banner"); };
        Services::SelectedDailyPuzzleDate = [] { return std::string("2027-01-01"); };
        Services::DeviceUniqueIdentifier = [] { return std::string("0af3"); };
    }

    engine::Ref<SettingPopup> OpenPopup() {
        Open(Window::SettingPopup, ScreenType::Additive);
        Settle();
        return WindowOf<SettingPopup>(Window::SettingPopup);
    }
    // Plays the part of the ad system, so a test decides when an interstitial ends and how.
    static void Raise(AdEvent event) {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, AdEventData("interstitial", event));
    }
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->GetObject().ActiveSelf(); }

    engine::device::HeadlessDevice machine;
    std::vector<std::string> calls;
    bool adReady = false;
};

TEST_F(SettingPopupTest, OpeningShowsTheSavedSwitchesAndTheDetailsAndAppliesNothing) {
    // Music and vibration are switched off before the popup exists. Setting its switches to match
    // must not count as the player's change, so calls stays empty and the music stays muted.
    QuillAudioController::pInstance->ToggleVolume(false, false, "MusicStatus");
    QuillonHapticsController::instance->ToggleVibration(false, "VibrationStatus");
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->musicToggle->IsOn());
    EXPECT_TRUE(popup->soundToggle->IsOn());
    EXPECT_FALSE(popup->vibrationToggle->IsOn());
    EXPECT_EQ(Live(Window::SettingPopup)->Find("Panel/MusicRow/Icon")->Get<engine::ui::Image>()->picture,
              "art/icons/music_off.svg");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(QuillAudioController::pInstance->muteMusic);

    EXPECT_EQ(popup->appVersionText->Text(), "App Ver : 2.4.1");
    EXPECT_EQ(popup->playerIDText->Text(), "Player ID : 0af3");
    EXPECT_EQ(popup->contactUsText->Text(), "help@lumo.example");
    // On the home window: the contact, not Home.
    EXPECT_TRUE(Shown(popup->contactBtn));
    // The two buttons exclude each other: the main window shows the contact, a running level shows
    // Home.
    EXPECT_FALSE(Shown(popup->homeBtn));
    // Pressing the contact button copies the address to the clipboard.
    popup->contactBtn->Press();
    Settle();
    EXPECT_EQ(machine.ClipboardText(), "help@lumo.example");
}

TEST_F(SettingPopupTest, EachSwitchAppliesAndSavesItsSettingAndReportsIt) {
    auto popup = OpenPopup();
    popup->musicToggle->SetIsOn(false);
    EXPECT_TRUE(QuillAudioController::pInstance->muteMusic);
    // The default of -1 tells a setting that was never saved from one saved as 0.
    EXPECT_EQ(Store().GetInt("MusicStatus", -1), 0);
    popup->musicToggle->SetIsOn(true);
    EXPECT_FALSE(QuillAudioController::pInstance->muteMusic);
    EXPECT_EQ(Store().GetInt("MusicStatus", -1), 1);
    popup->OnMusicToggle(true);  // the state already saved: nothing

    popup->soundToggle->SetIsOn(false);
    EXPECT_TRUE(QuillAudioController::pInstance->muteSFX);
    popup->vibrationToggle->SetIsOn(false);
    EXPECT_FALSE(machine.HapticsEnabled());
    // Options 0, 1 and 2 are music, sound and vibration. The repeated OnMusicToggle(true) adds no
    // entry.
    EXPECT_THAT(calls, ElementsAre("option 0 off", "option 0 on", "option 1 off", "option 2 off"));

    // A restart keeps them, and the popup shows them so.
    PressClose(Window::SettingPopup);
    Settle();
    // The new world gets its template, audio and haptics again, in the same order as in SetUp. The
    // service recorders stay installed, and the old popup reference must not be used until it is
    // assigned again below.
    StopWorld();
    Restart();
    StartWorld();
    RegisterWindowTemplate(Window::SettingPopup, SettingPopupTemplate);
    StartAudio();
    engine::Object::Create("QuillonHapticsController")->Add<QuillonHapticsController>();
    // The controllers get a frame to start before their restored state is checked, with no popup
    // open yet.
    Frames(1);
    EXPECT_TRUE(QuillAudioController::pInstance->muteSFX);
    EXPECT_FALSE(QuillAudioController::pInstance->muteMusic);
    EXPECT_FALSE(machine.HapticsEnabled());
    popup = OpenPopup();
    EXPECT_TRUE(popup->musicToggle->IsOn());
    EXPECT_FALSE(popup->soundToggle->IsOn());
    EXPECT_FALSE(popup->vibrationToggle->IsOn());
}

TEST_F(SettingPopupTest, HomeInALevelAsksForTheExitConfirmationOnceAndAgainAfterItCloses) {
    GlobalVariables::CurrentState = States::Gameplay;
    auto popup = OpenPopup();
    EXPECT_TRUE(Shown(popup->homeBtn));
    EXPECT_FALSE(Shown(popup->contactBtn));

    // Both presses come before Settle, so the second meets the first still in progress. One ad
    // request and one quit report show that it was dropped.
    popup->OnHomeBtnClick();
    popup->OnHomeBtnClick();  // before the confirmation shows: ignored
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::ExitConfirmationPopup));
    // A level asks for the interstitial as page 9, a daily puzzle as page 4. With adReady false
    // the confirmation opens without any ad event.
    EXPECT_THAT(calls, ElementsAre("interstitial 9", "option 6 on", "quit trigger"));

    PressClose(Window::ExitConfirmationPopup);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    // Closing the confirmation has to release the earlier press, or Home would stay dead for as
    // long as the popup is open.
    popup->OnHomeBtnClick();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::ExitConfirmationPopup));
}

TEST_F(SettingPopupTest, HomeInADailyPuzzleGoesHomeAfterTheInterstitialOrWithoutOne) {
    GlobalVariables::CurrentState = States::Gameplay;
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    // Reported as the level of the daily puzzle, hence the 14 in the expected record.
    GlobalVariables::HighestUnlockedLevel = 14;
    auto popup = OpenPopup();
    popup->OnHomeBtnClick();
    Settle();
    EXPECT_THAT(calls,
                ElementsAre("interstitial 4", "hide banner", "daily 14 2027-01-01", "option 6 on", "quit trigger"));
    // A daily puzzle skips the exit confirmation: the main window is current and nothing is
    // stacked over it.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_TRUE(Stack().empty());

    // With an interstitial: home once it is dismissed, the level lost, no completion recorded.
    std::vector<std::string> events;
    // Keeps the order in which the two events arrive, which separate counters would lose.
    struct Listener {
        std::vector<std::string>* events;
        void Defeated(const EventSystem::Payload&) { events->push_back("defeated"); }
        void Completed(const EventSystem::Payload&) { events->push_back("completed"); }
    } listener{&events};
    using EventSystem::Callback;
    EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_PLAYER_DEFEATED,
                                                Callback(&listener, &Listener::Defeated));
    EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                                Callback(&listener, &Listener::Completed));
    calls.clear();
    adReady = true;
    popup = OpenPopup();
    popup->OnHomeBtnClick();
    Settle();
    // Until the ad ends the popup stays open, with homeClicked still set.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_TRUE(popup->homeClicked);
    Raise(AdEvent::INTERSTITIAL_DISMISSED);
    Settle();
    // Both events are raised, the defeat first. The completion that must be absent is the daily
    // record, which would appear in calls.
    EXPECT_THAT(events, ElementsAre("defeated", "completed"));
    // Compared with the run without an ad, the daily entry is gone and hiding the banner comes
    // last.
    EXPECT_THAT(calls, ElementsAre("interstitial 4", "option 6 on", "quit trigger", "hide banner"));
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    // The handler holds a pointer to the local listener, so both callbacks are removed before it
    // goes out of scope. Each is named by the same object and method it was added with.
    EventSystem::QuillEventHandler::RemoveListener(EventID::EVENT_ON_PLAYER_DEFEATED,
                                                   Callback(&listener, &Listener::Defeated));
    EventSystem::QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                                   Callback(&listener, &Listener::Completed));
}

TEST_F(SettingPopupTest, OnlyTheEndOfTheInterstitialHomeAskedForCounts) {
    GlobalVariables::CurrentState = States::Gameplay;
    auto popup = OpenPopup();
    // Outcomes of ads that Home did not ask for change nothing.
    Raise(AdEvent::INTERSTITIAL_DISMISSED);
    Raise(AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));

    adReady = true;
    popup->OnHomeBtnClick();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    // A background load failing forfeits nothing: still waiting.
    Raise(AdEvent::INTERSTITIAL_FAIL);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    EXPECT_TRUE(popup->WaitingForInterstitial());
    popup->OnHomeBtnClick();  // still pending: ignored
    // An ad that cannot be displayed ends the wait just as a missing one would: the confirmation
    // opens and homeClicked is cleared for the next press.
    Raise(AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::ExitConfirmationPopup));
    EXPECT_FALSE(popup->homeClicked);
    // The press made during the wait asked for no second ad.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "interstitial 9"), 1);
}

}  // namespace
}  // namespace Quillon::testing
