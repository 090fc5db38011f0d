/*
 * Checks what happens when a room's last item is done: the room is recorded, its picture is saved,
 * a chest opens, and the claim pays coins and unlocks the way to the next room. The tests also
 * cover the edges of that path: the last room, a home window closed too early, stored ids and
 * entries that match nothing, and the replay of a finished room. The saved room record, the
 * claimed preference and the completed flag in GlobalVariables carry the state between the steps.
 * Most tests read the result from the cards of the rooms page, where card i shows room i + 1.
 */
#include "features/rooms/RoomsFixture.h"

#include <fstream>
#include <sstream>

#include "features/rooms/RoomViewScreen.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;

class RoomCompletionTest : public RoomsFixture {
protected:
    // Paints the last item of a colour room whose other items are saved.
    void FinishColourRoom(int roomId, int lastItem) {
        // The record must be in place before the page opens, since the room is painted from it.
        // For room 4 and item 8, items 1 to 7 are saved with option 0, and the purchase below then
        // completes the room with option 1.
        Save(roomId, AllBut(roomId, lastItem));
        OpenDecor();
        Tap("Room" + std::to_string(roomId) + "-0" + std::to_string(lastItem));
        Choose(1);
        // No frames run after the confirm, so each test decides how far the completion gets before
        // it steps in.
        Handler()->OnClickOk();
    }
    // Opened as binary because the picture starts with PNG signature bytes, including line-end
    // characters that a text stream may alter. A file that cannot be opened gives an empty string,
    // so a search in it fails the test.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Completion and claim are separate steps: the room is recorded and the chest opened first, and
// the coins reach the balance only after the claim. Showing the bottom bar again in between must
// not repeat the first step.
TEST_F(RoomCompletionTest, TheLastItemOpensOneChestWhosePictureIsTheRoomAndTheClaimPaysOnce) {
    KnownScreen screen;
    // Set before the room is finished, so the one capture made on completion goes to this screen
    // and can be checked byte for byte.
    engine::device::Device::SetCurrent(&screen);
    Boot(4, 500);
    FinishColourRoom(4, 8);
    Frames(10);
    // Any later show of the bottom bar finds the room complete again, and books nothing more.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
    Frames(120);
    EXPECT_TRUE(GlobalVariables::isRoomCompleted);
    EXPECT_EQ(CountRoomRecorded("RecordRoomCompleted:4"), 1);
    EXPECT_EQ(CountRoomRecorded("UpdateCoins:room_completed 10"), 1);
    ASSERT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Stack().back(), Window::ChestRewardScreen);
    // One capture, taken while the decor page was the current tab; a later one would show another
    // page or the chest.
    ASSERT_EQ(screen.tabAtCapture.size(), 1u);
    EXPECT_EQ(screen.tabAtCapture[0], TabType::CustomizePlace);
    // A 40 by 80 screen: the band 40 wide and 30 high from row 20.
    auto picture = StorageManager::Instance()->SnapshotPath(4);
    EXPECT_NE(Read(picture).find("40x30 from 20"), std::string::npos);
    EXPECT_EQ(StorageManager::Instance()->RoomDecorSprites().at(4), picture.string());
    // The replay starts from the unpainted room.
    EXPECT_EQ(PieceOf("Room4-01")->image->color, engine::Color::White());

    // Read with the chest already open, so the 10 coins below come from the claim alone.
    int coins = Coins();
    ChestRewardScreen::Instance->OnClickClaim();
    Frames(300);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_TRUE(Handler()->screenBlocker->ActiveSelf());
    auto colours = Item("Room4-08").decorObjectColorDictionary.front().second;
    // The replay has painted the room again and ends on the saved options: 1 for item 8.
    EXPECT_EQ(PieceOf("Room4-08")->image->color, colours[1]);
    EXPECT_EQ(CountRoomRecorded("RecordRoomCompleted:4"), 1);

    // The rooms page: rooms before are complete, the current one once claimed, later ones locked.
    NavigationHandler::Instance->ScrollNavigationTo(TabType::Rooms);
    Frames(60);
    // The first dashboard screen is the rooms page. The cast to a reference throws if another page
    // sits there, so a changed order cannot go unnoticed.
    auto& cards = dynamic_cast<RoomsScreenTab&>(*NavigationHandler::Instance->dasboardScreens[0]).roomList;
    ASSERT_EQ(cards.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Cards 0 to 3 are rooms 1 to 4. Room 4 counts as complete because its reward is claimed;
        // cards 4 and 5 stay locked.
        bool complete = i < 4;
        EXPECT_EQ(cards[i]->bottomPanel->ActiveSelf(), complete) << i;
        EXPECT_EQ(cards[i]->lockImg->ActiveSelf(), !complete) << i;
        EXPECT_FALSE(cards[i]->progressPanel->ActiveSelf()) << i;
    }
    // Only the current room's card leads onward; room 3 is complete too but offers no such button.
    EXPECT_TRUE(cards[3]->goButton->ActiveSelf());
    EXPECT_FALSE(cards[2]->goButton->ActiveSelf());
    EXPECT_EQ(cards[3]->roomRenderImage->picture, "saved/Room4.png");
    // No snapshot of room 2: its default picture stands in.
    EXPECT_EQ(cards[1]->roomRenderImage->picture, "art/rooms/room2/default_render.svg");

    // On to room 5 from the card: the claim is cleared and the next room loads, empty.
    cards[3]->OnClickGoBtn();
    Frames(90);
    // The claim belongs to the current room, so it must go back to 0 for room 5 to be able to pay
    // its own chest.
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(Handler()->currentActiveRoomId, 5);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 0), 5);
    EXPECT_TRUE(Handler()->IsNewRoom());
    EXPECT_FALSE(GlobalVariables::isRoomCompleted);
    EXPECT_EQ(RoomDataManager::Instance->CurrentRoomFileData().RoomId, 5);
    EXPECT_TRUE(RoomDataManager::Instance->CurrentRoomFileData().decorObject.empty());
    EXPECT_TRUE(cards[4]->progressPanel->ActiveSelf());
    EXPECT_EQ(cards[4]->progressText->Text(), "0/8");
}

// With no room after 6, an advance must keep both the room id and the claim. If the claim were
// cleared here, the finished room would look unpaid again.
TEST_F(RoomCompletionTest, AtTheLastRoomAnAdvanceChangesNothingAndTheChestPaysOnce) {
    Boot(6, 2000);
    FinishColourRoom(6, 3);
    Frames(120);
    ChestRewardScreen::Instance->OnClickClaim();
    Frames(300);
    // The rest of the test needs a claimed room; without it the checks for an unchanged claim
    // would mean nothing.
    ASSERT_EQ(Claimed(), 1);
    int coins = Coins();
    // Both ways on: the home page's room button and the card.
    HomeSreenTab::Instance->OnClickRoomProgress();
    Frames(60);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(Handler()->currentActiveRoomId, 6);
    auto& cards = dynamic_cast<RoomsScreenTab&>(*NavigationHandler::Instance->dasboardScreens[0]).roomList;
    EXPECT_FALSE(cards[5]->goButton->ActiveSelf());
    // Called directly although the button is hidden, to show that the handler itself refuses and
    // does not rely on the button being out of sight.
    cards[5]->OnClickGoBtn();
    Handler()->SetNewRoom();
    // Showing the bottom bar is what makes the page look for a finished room, so this gives a
    // second chest every chance to appear.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
    Frames(120);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 0), 6);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(CountRoomRecorded("RecordRoomCompleted:6"), 1);

    // The progress widget's claimed state at the last room: nothing comes next, and its button is off.
    auto& decor = dynamic_cast<DecorSreenTab&>(*NavigationHandler::Instance->dasboardScreens[1]);
    auto progress = decor.roomProgress;
    // Called directly with an empty payload to put the widget into its claimed state without
    // waiting for an event.
    progress->ShowRoomsProgress({});
    EXPECT_FALSE(progress->currentRoomProgressPanel->ActiveSelf());
    EXPECT_TRUE(progress->newRoomTextPanel->ActiveSelf());
    EXPECT_EQ(progress->newroomText->Text(), "Coming Soon");
    EXPECT_FALSE(progress->button->Interactable());
    EXPECT_EQ(progress->buttonImg->picture, progress->greyButton);
    // The button is off, but its handler must also do nothing when it is called.
    progress->OnClickNextRoom();
    Frames(30);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(Handler()->currentActiveRoomId, 6);
}

// Leaving the home window between completion and chest must not lose the reward. The flag is
// dropped with the window, and the next visit finds the room complete and unclaimed, then opens
// the chest.
TEST_F(RoomCompletionTest, AHomeWindowLeftBeforeItsChestOpenedOpensItNextTime) {
    Boot(2, 500);
    FinishColourRoom(2, 1);
    Frames(5);  // the snapshot waits for the picker to go
    ASSERT_TRUE(GlobalVariables::isRoomCompleted);
    Open(Window::RoomViewScreen, ScreenType::Replace);
    Frames(5);
    EXPECT_FALSE(Live(Window::MainNavigation));
    // If this flag stayed set, the next home window would take the completion as already handled.
    EXPECT_FALSE(GlobalVariables::isRoomCompleted);
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(180);
    NavigationHandler::Instance->ScrollNavigationTo(TabType::CustomizePlace);
    Frames(120);
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().back(), Window::ChestRewardScreen);
    // Two records, because the completion ran once before the window was left and once more on
    // return. The claim below is still made once.
    EXPECT_EQ(CountRoomRecorded("RecordRoomCompleted:2"), 2);
    ChestRewardScreen::Instance->OnClickClaim();
    Frames(300);
    EXPECT_EQ(Claimed(), 1);
}

// A stored id of 99 in a list of six becomes 6, and the preference and both managers must agree on
// it, so that nothing goes on loading a room that does not exist.
TEST_F(RoomCompletionTest, AStoredRoomPastTheListIsTheLastRoom) {
    Boot(99, 0);
    OpenDecor();
    EXPECT_EQ(Handler()->currentActiveRoomId, 6);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 0), 6);
    EXPECT_EQ(StorageManager::Instance()->CurrentRoomId(), 6);
    EXPECT_EQ(RoomDataManager::Instance->CurrentRoomFileData().RoomId, 6);
    EXPECT_TRUE(Handler()->currentActiveDecorRoom);
    // The rooms page, built before the id was mended, shows the last room in progress.
    auto& cards = dynamic_cast<RoomsScreenTab&>(*NavigationHandler::Instance->dasboardScreens[0]).roomList;
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_TRUE(cards[5]->progressPanel->ActiveSelf());
    EXPECT_FALSE(cards[5]->bottomPanel->ActiveSelf());
    EXPECT_TRUE(cards[4]->bottomPanel->ActiveSelf());
}

TEST_F(RoomCompletionTest, EntriesOfUnknownItemsOrOptionsCountForNothing) {
    Boot(2, 0);
    // Seven entries to begin with, items 1 to 7. Item 7 is then given an unknown option and two
    // unknown ids are added, which leaves six valid entries out of nine.
    auto entries = AllBut(2, 8);
    entries["Room2-07"] = 5;  // no option 5
    entries["Room2-99"] = 0;  // no such item
    entries["Room2-08x"] = 0;
    Save(2, entries);
    OpenDecor();
    EXPECT_FALSE(GlobalVariables::isRoomCompleted);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Item("Room2-07").isSelectionDone);
    // A rejected entry leaves the piece at -1, the same as an item never bought.
    EXPECT_EQ(PieceOf("Room2-07")->colorIndex, -1);
    EXPECT_TRUE(Item("Room2-06").isSelectionDone);
    NavigationHandler::Instance->ScrollNavigationTo(TabType::Rooms);
    Frames(60);
    auto& cards = dynamic_cast<RoomsScreenTab&>(*NavigationHandler::Instance->dasboardScreens[0]).roomList;
    // Six, not nine: the card counts the valid items by the same rule as the decor page.
    EXPECT_EQ(cards[1]->progressText->Text(), "6/8");
}

// Views room 1 while room 3 is the current one. The replay starts from an empty room, hides the
// close button until it is done, and must not turn taps into selections.
TEST_F(RoomCompletionTest, TheRoomViewReplaysAFinishedRoomAndTakesNoTaps) {
    Boot(3, 0);
    // Leaving out item 0 leaves out nothing, since items are numbered from 1, so all eight are
    // saved with option 0.
    Save(1, AllBut(1, 0));
    RoomDataManager::Instance->LoadCurrentRoomData();
    OpenDecor();
    GlobalVariables::newRoomIdContainer = {1, 3, 5};
    auto& cards = dynamic_cast<RoomsScreenTab&>(*NavigationHandler::Instance->dasboardScreens[0]).roomList;
    ASSERT_TRUE(cards[0]->bottomPanel->ActiveSelf());
    // Built before the decor page's first frame, the cards still know which room is the current one.
    EXPECT_FALSE(cards[0]->goButton->ActiveSelf());
    cards[0]->OnClickViewBtn();
    Frames(10);
    auto view = RoomViewScreen::Instance;
    ASSERT_TRUE(view && view->room);
    EXPECT_FALSE(view->closeButton->ActiveSelf());
    int selections = 0;
    auto count = [&selections](const EventSystem::Payload&) { ++selections; };
    // The event callback takes an object and a member function, so the counting lambda is wrapped
    // in a small struct.
    struct Counter {
        std::function<void(const EventSystem::Payload&)> on;
        void Call(const EventSystem::Payload& p) { on(p); }
    } counter{count};
    QuillEventHandler::AddListener(EventID::EVENT_ON_SELECTED_ROOM_OBJECT,
                                   EventSystem::Callback(&counter, &Counter::Call));
    Frames(2);
    for (auto& item : view->room->decorRoomData->decorObjectList) {
        auto piece = item.decorObjectColorDictionary.front().first;
        EXPECT_FALSE(piece->IsActive()) << item.id;
        // Calls the tap handler directly, past the inactive button, so the handler's own refusal
        // is tested.
        piece->OnClickDecorObject();
        EXPECT_FALSE(item.decorIndicator->ActiveSelf());
    }
    EXPECT_EQ(selections, 0);
    // The placement room starts empty and fills piece by piece.
    auto last = view->room->decorRoomData->decorObjectList.back().decorObjectColorDictionary.back().first;
    // The last piece of the last item is still invisible, which shows that the replay has only
    // begun.
    EXPECT_FLOAT_EQ(last->canvasGroup->alpha, 0);
    Frames(400);
    EXPECT_TRUE(view->closeButton->ActiveSelf());
    for (auto& item : view->room->decorRoomData->decorObjectList)
        for (auto& [piece, colours] : item.decorObjectColorDictionary) {
            EXPECT_FLOAT_EQ(piece->canvasGroup->alpha, 1) << item.id;
            // Option 0 is what the saved record holds for each item, so every piece ends in its
            // first colour.
            EXPECT_EQ(piece->image->color, colours[0]) << item.id;
        }
    view->OnCloseClick();
    Frames(30);
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace Quillon::testing
