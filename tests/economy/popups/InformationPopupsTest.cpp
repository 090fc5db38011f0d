/*
 * Opens three information popups from their real templates in a small window world and presses
 * their buttons by path, as a player would. The coming-soon notice depends on the unlocked level
 * and a stored mark, the info card on its latest SetPopup call, and the tutorial card on nothing
 * but its button. A last test ties a toggle's picture to a stored preference. Opening and closing
 * take several frames, so Settle() stands between an action and the check of its result.
 */
#include "economy/popups/ComingSoonPopup.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/popups/HowToPlayPopup.h"
#include "framework/FrameworkFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/widgets/CustomToggle.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

class InformationPopupsTest : public FrameworkFixture, public WindowsWorld {
protected:
    // The framework comes up before the window world that runs on it, and templates are registered
    // before a test opens their windows. TearDown goes the other way round.
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        RegisterWindowTemplate(Window::CommonInfoPopup, CommonInfoPopupTemplate);
        RegisterWindowTemplate(Window::ComingSoonPopup, ComingSoonPopupTemplate);
        RegisterWindowTemplate(Window::HowToPlayPopup, HowToPlayPopupTemplate);
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
    }
    void TearDown() override {
        StopWorld();
        // The level is a static that outlives the test, so a value such as 5001 would otherwise
        // leak into the next one.
        GlobalVariables::HighestUnlockedLevel = 1;
        FrameworkFixture::TearDown();
    }
    void PressButton(Window window, const char* path) {
        auto button = Live(window)->Find(path);
        // A failed ASSERT leaves only this helper, not the calling test, which runs on. The window
        // must be live before the call.
        ASSERT_TRUE(button) << path;
        button->Get<kit::QuillonButton>()->Press();
    }
};

TEST_F(InformationPopupsTest, TheComingSoonNoticeOpensOncePastTheLastLevel) {
    // A bare object outside any scene is enough to decide and to open; the popup on screen is a
    // separate instance built from the template.
    ComingSoonPopup sequenceMember;
    GlobalVariables::HighestUnlockedLevel = 5000;
    EXPECT_FALSE(sequenceMember.ShowPopup());
    Settle();
    EXPECT_FALSE(Live(Window::ComingSoonPopup));

    // 5000 was still refused and 5001 passes, so the notice waits until the last level is beaten.
    GlobalVariables::HighestUnlockedLevel = 5001;
    EXPECT_TRUE(sequenceMember.ShowPopup());
    Settle();
    EXPECT_TRUE(Live(Window::ComingSoonPopup));
    // The mark is 5000, not the unlocked 5001, and it is already stored while the popup is open,
    // so quitting without closing it does not bring the notice back.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::coming_soon_popup_shown_at_level, 0), 5000);

    // Its button closes it and lets the home sequence go on.
    int sequenceNotices = 0;
    PopupBase::onPopupClosed = [&] { ++sequenceNotices; };
    PressButton(Window::ComingSoonPopup, "Panel/Ok");
    Settle();
    EXPECT_FALSE(Live(Window::ComingSoonPopup));
    EXPECT_EQ(sequenceNotices, 1);

    Reopen();  // and never again, also after a restart
    EXPECT_FALSE(sequenceMember.ShowPopup());
}

TEST_F(InformationPopupsTest, TheInfoCardShowsExactlyThePanelOfItsLastUse) {
    int played = 0;
    // The callback runs once the window exists, which is what makes Instance usable inside it. Two
    // calls in a row check that the second replaces the texts and leaves no panel of the first
    // switched on.
    Open(Window::CommonInfoPopup, ScreenType::Additive, [&] {
        CommonInfoPopup::Instance->SetPopup(
            "Golden tiles fill the bar.", CommonInfoPopupType::GoldenTileInfoPopup, [&] { ++played; }, "Level 7");
        CommonInfoPopup::Instance->SetPopup(
            "The bank keeps your coins.", CommonInfoPopupType::BankInfoPopup, [&] { ++played; }, "Level 8");
    });
    Settle();
    auto popup = CommonInfoPopup::Instance;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->headerText->Text(), "Gold Reserve!");
    EXPECT_EQ(popup->bottomText->Text(), "The bank keeps your coins.");
    EXPECT_EQ(popup->buttonText->Text(), "Level 8");
    EXPECT_TRUE(popup->bankInfoPanel->ActiveSelf());
    EXPECT_FALSE(popup->goldenTileImgPanel->ActiveSelf());
    EXPECT_FALSE(popup->lotusImgPanel->ActiveSelf());

    // 7 matches no known panel: header and panel stay as the bank card left them, but the empty
    // action replaces the old one. The later count of 1 confirms that the click did not run the
    // bank's action.
    popup->SetPopup("?", static_cast<CommonInfoPopupType>(7), {}, "Level 9");
    EXPECT_EQ(popup->headerText->Text(), "Gold Reserve!");
    EXPECT_TRUE(popup->bankInfoPanel->ActiveSelf());
    popup->OnClickButton();  // no action: nothing happens

    popup->SetPopup(
        "Grow lotus.", CommonInfoPopupType::DesignYourRoomInfoPopup, [&] { ++played; }, "Level 9");
    PressButton(Window::CommonInfoPopup, "Panel/Action");
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(Live(Window::CommonInfoPopup));  // the action leads on; the card stays

    PressButton(Window::CommonInfoPopup, "Panel/close");
    Settle();
    EXPECT_FALSE(CommonInfoPopup::Instance);
}

TEST_F(InformationPopupsTest, TheTutorialCardClosesFromItsButton) {
    Open(Window::HowToPlayPopup, ScreenType::Additive);
    Settle();
    ASSERT_TRUE(WindowOf<HowToPlayPopup>(Window::HowToPlayPopup));
    PressButton(Window::HowToPlayPopup, "Panel/Play");
    PressButton(Window::HowToPlayPopup, "Panel/Play");  // a second tap lands on a closing card
    Settle();
    EXPECT_FALSE(Live(Window::HowToPlayPopup));
    // Had the second press closed a screen of its own, main navigation would no longer be the
    // current one.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

TEST_F(InformationPopupsTest, APreferenceToggleShowsTheStoredState) {
    auto row = kit::ToggleRow(canvas, {.label = "Music"});
    auto pictures = row->GetObject().Get<CustomToggle>();
    pictures->savingToPlayerPrefs = true;
    pictures->playerPrefString = "music_on";
    // Switching the row off and on makes the toggle read its preference again. The key has not
    // been stored yet, and a missing value shows as off.
    row->GetObject().SetActive(false);
    row->GetObject().SetActive(true);
    EXPECT_FALSE(row->IsOn());
    EXPECT_EQ(pictures->checkMarkImage->picture, pictures->offSprite);

    PlayerPrefWrapper::SetPlayerPrefsInt("music_on", 1);
    row->GetObject().SetActive(false);
    row->GetObject().SetActive(true);
    EXPECT_TRUE(row->IsOn());
    Frames(1);
    // The picture follows the switch at once: no frame runs before the check.
    row->SetIsOn(false);
    EXPECT_EQ(pictures->checkMarkImage->picture, pictures->offSprite);
}

}  // namespace
}  // namespace Quillon::testing
