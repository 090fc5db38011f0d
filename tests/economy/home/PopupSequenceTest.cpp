/*
 * Drives the popup sequence with scripted members: an event makes the manager walk its popupList,
 * each member asked either declines or opens a window, and a close notice decides whether the rest
 * get a turn. The fixture puts the manager and three members on one holder object, above an open
 * main navigation window. Tests judge a run by how often a member was asked, which windows are
 * stacked, and whether popupIndex is back at -1 with the static close handler released.
 */
#include "economy/home/HomeFixture.h"
#include "economy/home/PopupSequenceManager.h"

namespace Quillon::testing {
namespace {

// A member that opens a test popup when eligible; its popup's close passes on the sequence's notice.
class Member : public PopupBase {
public:
    Window window = Window::StorePopup;
    bool eligible = false;
    // Raised before the eligibility check, so it counts refusals too; 0 proves that the member
    // never had its turn.
    int asked = 0;
    bool ShowPopup() override {
        ++asked;
        if (!eligible) return false;
        ScreenManager::Instance->ChangeScreen(window, ScreenType::Additive);
        return true;
    }
};

class PopupSequenceTest : public HomeFixture {
protected:
    // Main navigation is registered and opened first because the sequence only goes on over the
    // home window. The push order is the asking order: members[0] is the store, members[1] the
    // coin bank, members[2] the settings.
    void SetUp() override {
        HomeFixture::SetUp();
        RegisterWindowTemplate(Window::MainNavigation, [](engine::Ref<engine::Object> parent) {
            return kit::Screen<TestScreen>(parent, {.name = "MainNavigation"})->GetObjectRef();
        });
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
        auto holder = engine::Object::Create("Sequence", canvas);
        sequence = holder->Add<PopupSequenceManager>();
        for (Window window : {Window::StorePopup, Window::CoinBankPopup, Window::SettingPopup}) {
            auto member = holder->Add<Member>();
            // A disabled component is still asked, since the sequence reaches it through
            // popupList.
            member->SetEnabled(false);
            member->window = window;
            members.push_back(member);
            sequence->popupList.push_back(member);
        }
        Frames(1);
    }
    void Request() {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_REQUEST_POPUP_SEQUENCE);
        Settle();
    }
    // Closes the top popup as a sequence member does.
    void CloseTop() {
        // Hands the current static handler to the window manager as the close callback, so the
        // handler must be in place before the close begins.
        manager->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
        Settle();
    }
    engine::Ref<PopupSequenceManager> sequence;
    std::vector<engine::Ref<Member>> members;
};

TEST_F(PopupSequenceTest, WithNoMemberEligibleEachIsAskedOnceAndNothingOpens) {
    Request();
    for (auto& member : members)
        EXPECT_EQ(member->asked, 1);
    EXPECT_EQ(sequence->popupIndex, -1);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    // An empty list must also end at -1, the idle index.
    sequence->popupList.clear();
    Request();
    EXPECT_EQ(sequence->popupIndex, -1);
}

TEST_F(PopupSequenceTest, SingleModeOpensTheFirstEligibleMemberPerRequest) {
    members[0]->eligible = members[2]->eligible = true;
    Request();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::StorePopup});
    EXPECT_EQ(sequence->popupIndex, -1);
    EXPECT_FALSE(sequence->IsClosedHandlerSubscribed());
    // Closing brings no settings popup although members[2] is eligible: the next request starts
    // from the top again and finds the store first.
    CloseTop();
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    Request();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::StorePopup});
}

TEST_F(PopupSequenceTest, ContinuingModeOffersTheNextMembersAsEachPopupCloses) {
    sequence->canContinueAutoPopupOnClose = true;
    members[0]->eligible = members[2]->eligible = true;
    Request();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::StorePopup});
    EXPECT_TRUE(sequence->IsClosedHandlerSubscribed());
    CloseTop();
    // One close covers two steps: the coin bank is asked and declines, and the walk goes on to the
    // settings without a new request.
    EXPECT_EQ(members[1]->asked, 1);
    EXPECT_EQ(Stack(), std::vector<Window>{Window::SettingPopup});
    EXPECT_TRUE(sequence->IsClosedHandlerSubscribed());
    CloseTop();
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_FALSE(sequence->IsClosedHandlerSubscribed());
    EXPECT_FALSE(PopupBase::onPopupClosed);
    EXPECT_EQ(sequence->popupIndex, -1);
}

TEST_F(PopupSequenceTest, ARequestWhileAnotherPopupLoadsAsksNoMemberAndTheNextOneShowsThem) {
    sequence->canContinueAutoPopupOnClose = true;
    members[0]->eligible = members[2]->eligible = true;
    manager->ChangeScreen(Window::OutOfLivesPopup, ScreenType::Additive);
    // No Settle() comes before this check, so the popup is still loading. If it were ready, the
    // rest would test nothing, hence the ASSERT.
    ASSERT_FALSE(manager->isReadyForNewScreen);
    // The window manager would drop the members' opens: none may take its turn without a window.
    Request();
    for (auto& member : members)
        EXPECT_EQ(member->asked, 0);
    EXPECT_EQ(sequence->popupIndex, -1);
    EXPECT_FALSE(sequence->IsClosedHandlerSubscribed());
    EXPECT_EQ(Stack(), std::vector<Window>{Window::OutOfLivesPopup});

    CloseTop();
    Request();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::StorePopup});
    CloseTop();
    EXPECT_EQ(Stack(), std::vector<Window>{Window::SettingPopup});
}

TEST_F(PopupSequenceTest, TheSequenceStopsAwayFromTheHomeWindowAndGoesWithIt) {
    sequence->canContinueAutoPopupOnClose = true;
    members[0]->eligible = members[2]->eligible = true;
    Request();
    // The popup leads to another full screen: its close notice comes there, and nothing more opens.
    Open(Window::Gameplay, ScreenType::Replace);
    Settle();
    // The notice is given by hand, and only if a handler is still set, because the full-screen
    // change may already have released it.
    if (PopupBase::onPopupClosed) PopupBase::onPopupClosed();
    Settle();
    EXPECT_EQ(members[2]->asked, 0);
    EXPECT_EQ(sequence->popupIndex, -1);

    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    // Back at home the same manager works again; its subscription shows that a popup opened and a
    // handler is there for the destruction to remove.
    Request();
    EXPECT_TRUE(sequence->IsClosedHandlerSubscribed());
    engine::Object::Destroy(sequence->GetObjectRef());
    Frames(1);
    EXPECT_FALSE(PopupBase::onPopupClosed);  // the handler does not outlive its manager
}

}  // namespace
}  // namespace Quillon::testing
