/*
 * Plays whole purchases in the decor page and checks what they leave behind: the lotus balance,
 * the saved room record, the colours on screen and the recorded analytics calls. Each test boots
 * on a room, opens the decor page, taps a piece, picks an option in the bottom picker and confirms
 * or cancels through the handler. Room 2 stands for the colour rooms and room 1 for the placement
 * rooms, whose pieces drop in before they are paid for. Charges, saves and animations take time,
 * so the frames run between steps are part of each scenario.
 */
#include "features/rooms/RoomsFixture.h"

#include "engine/scene/World.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;

class DecorFlowTest : public RoomsFixture {};

// Follows one item through an empty confirm, a paid first colour, a free change and a relaunch.
// With a price of 30, the balance goes from lotus to lotus - 30 once and stays there.
TEST_F(DecorFlowTest, AColourRoomChargesTheFirstColourOnlyAndKeepsTheLastChoice) {
    Boot(2, 100);
    OpenDecor();
    ASSERT_TRUE(Handler());
    EXPECT_EQ(Handler()->currentActiveRoomId, 2);
    EXPECT_FALSE(Handler()->IsNewRoom());
    EXPECT_FALSE(Handler()->screenBlocker->ActiveSelf());
    // Read after the page is open, so later checks measure the change and do not depend on what
    // the player owned before Boot added 100.
    int lotus = Lotus();

    Tap("Room2-01");
    EXPECT_TRUE(BottomDecorUI::Instance->IsShown());
    EXPECT_TRUE(BottomDecorUI::Instance->colorPanel->ActiveSelf());
    EXPECT_FALSE(BottomDecorUI::Instance->objectPanel->ActiveSelf());
    EXPECT_EQ(BottomDecorUI::Instance->GetCurrentSelection()->setCost(), "30");
    // An item maps each of its pieces to a list of colours, one per option. The copy of the list
    // taken here is still usable after the world is torn down further on.
    auto piece = PieceOf("Room2-01");
    auto colours = Item("Room2-01").decorObjectColorDictionary.front().second;
    EXPECT_EQ(piece->image->color, RoomDecorHandler::kPreviewTint);

    // A confirm with nothing chosen changes nothing.
    Handler()->OnClickOk();
    Frames(40);
    EXPECT_EQ(Lotus(), lotus);
    EXPECT_EQ(piece->image->color, engine::Color::White());
    EXPECT_TRUE(Stored(2).decorObject.empty());

    // The empty confirm closed the selection, so the piece must be tapped again before an option
    // can be chosen.
    Tap("Room2-01");
    Choose(1);
    EXPECT_EQ(piece->image->color, colours[1]);
    Handler()->OnClickOk();
    Frames(40);
    EXPECT_EQ(Lotus(), lotus - 30);
    // The record maps the item id to the index of the chosen option, not to a colour, so option 1
    // is stored as 1. Comparing the whole map also proves that no other item was written.
    EXPECT_EQ(Stored(2).decorObject, (std::map<std::string, std::int32_t>{{"Room2-01", 1}}));
    EXPECT_EQ(Stored(2).RoomId, 2);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassLotusSunk:1"), 1);
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::build_currency_spent_once, false));
    EXPECT_TRUE(Handler()->canCancelBottomSelectionPanel);

    // Reopened, the item's own colour is chosen and the price is hidden; a change is free.
    Tap("Room2-01");
    EXPECT_FALSE(BottomDecorUI::Instance->GetCurrentSelection()->costPanel->ActiveSelf());
    Choose(2);
    Handler()->OnClickOk();
    Frames(40);
    EXPECT_EQ(Lotus(), lotus - 30);
    // The second confirm replaces the entry: 1 becomes 2, while the balance and the spend record
    // stay as they were.
    EXPECT_EQ(Stored(2).decorObject.at("Room2-01"), 2);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassLotusSunk:1"), 1);

    // The next launch paints the room from its file.
    Quit();
    // The new world needs its templates registered again before anything opens. Boot then gets 0
    // lotus, so the colours checked below can come only from what was saved before.
    StartWorld();
    Launch();
    RegisterHomeTemplates();
    RegisterRoomWindows(LUMO_CONTENT_DIR);
    Boot(2, 0);
    OpenDecor();
    EXPECT_EQ(PieceOf("Room2-01")->colorIndex, 2);
    EXPECT_EQ(PieceOf("Room2-01")->image->color, colours[2]);
    // An item without an entry in the record stays white.
    EXPECT_EQ(PieceOf("Room2-02")->image->color, engine::Color::White());
}

// A preview belongs to the current selection only. Moving from Room2-01 to Room2-03 drops option
// 1, sets the index back to -1 for nothing chosen, and leaves just Room2-03 to be saved.
TEST_F(DecorFlowTest, TappingAnotherPiecePutsTheLastPreviewBack) {
    Boot(2, 100);
    OpenDecor();
    Tap("Room2-01");
    Choose(1);
    EXPECT_EQ(Handler()->selectedObjectColorIndex, 1);
    Tap("Room2-03");
    EXPECT_EQ(Handler()->selectedObjectData, &Item("Room2-03"));
    EXPECT_EQ(PieceOf("Room2-01")->image->color, engine::Color::White());
    EXPECT_EQ(Handler()->selectedObjectColorIndex, -1);
    Choose(0);
    Handler()->OnClickOk();
    Frames(40);
    EXPECT_EQ(Stored(2).decorObject, (std::map<std::string, std::int32_t>{{"Room2-03", 0}}));
}

// The colour count rises to 1 on a cancel and to 2 on the commit that first spends lotus. The
// later cancel and second paid commit leave it at 2, and the spend record stays at 1 as well.
TEST_F(DecorFlowTest, TheColourCountGoesWithEveryCancelAndCommitUntilTheFirstSpend) {
    Boot(2, 200);
    // Level 6000 lies past the last level, which the button's label shows as 5000.
    OpenDecor(6000);
    // The decor page's play button never names a level past the last.
    auto play = Find("Page-CustomizePlace")->FindDeep("LevelPlayBtn");
    ASSERT_TRUE(play);
    EXPECT_EQ(kit::LabelOf(play->Get<kit::QuillonButton>())->Text(), "Level 5000");
    Tap("Room2-02");
    Handler()->OnClickClose();
    Frames(30);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassColorCount"), 1);
    Tap("Room2-02");
    Choose(0);
    Handler()->OnClickOk();
    Frames(30);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassColorCount"), 2);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassLotusSunk:1"), 1);
    Tap("Room2-03");
    Handler()->OnClickClose();
    Tap("Room2-03");
    Choose(1);
    Handler()->OnClickOk();
    Frames(30);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassColorCount"), 2);
    EXPECT_EQ(CountRoomRecorded("RecordLumoPassLotusSunk:1"), 1);
}

// A refused purchase must leave the item open for another try: the picker stays up, the gate is
// free, and the information popup lies on top of the stack.
TEST_F(DecorFlowTest, WithoutEnoughLotusNothingIsChargedOrSavedAndThePlayerIsSentToPlay) {
    Boot(2, 0);
    OpenDecor();
    int lotus = Lotus();
    // Guards the premise: with 30 lotus or more the purchase would go through and the checks below
    // would test something else.
    ASSERT_LT(lotus, 30);
    Tap("Room2-01");
    Choose(0);
    Handler()->OnClickOk();
    Frames(60);
    EXPECT_EQ(Lotus(), lotus);
    EXPECT_TRUE(Stored(2).decorObject.empty());
    EXPECT_FALSE(Item("Room2-01").isSelectionDone);
    EXPECT_TRUE(Handler()->canCancelBottomSelectionPanel);
    EXPECT_TRUE(BottomDecorUI::Instance->IsShown());
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().back(), Window::CommonInfoPopup);
    EXPECT_EQ(CountRoomRecorded("RecordOutResourcesPopUp:trigger"), 1);
}

// Walks a placement room from its messy state through two purchases. Here a confirm starts an
// animation and the charge comes at its end, so a gate has to keep other input out in between.
TEST_F(DecorFlowTest, APlacementRoomIsCleanedUpThenBuysWhatWasConfirmedOnce) {
    Boot(1, 200);
    OpenDecor();
    auto room = Handler()->currentActiveDecorRoom;
    ASSERT_TRUE(room->IsNewRoom());
    EXPECT_TRUE(BottomDecorUI::Instance->objectPanel->ActiveSelf());
    EXPECT_TRUE(room->cleanUpScreen->GetObject().ActiveSelf());
    EXPECT_TRUE(room->cleanUpScreenButton->ActiveSelf());
    EXPECT_FALSE(Handler()->roomParent->Parent()->FindDeep("RoomProgress") &&
                 Handler()->roomParent->Parent()->Parent()->FindDeep("RoomProgress")->ActiveSelf());
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(PieceOf("Room1-0" + std::to_string(i))->IsActive()) << i;

    // Cleaning up takes a while to play; only afterwards do the first two items go on offer.
    room->OnCleanUp();
    Frames(150);
    EXPECT_FALSE(room->cleanUpScreen->GetObject().ActiveSelf());
    EXPECT_TRUE(PieceOf("Room1-01")->IsActive());
    EXPECT_TRUE(PieceOf("Room1-02")->IsActive());
    EXPECT_FALSE(PieceOf("Room1-03")->IsActive());
    // The fireplace's fire waits until the fireplace stands.
    EXPECT_FALSE(PieceOf("Room1-02")->GetObject().Child(0)->ActiveSelf());
    EXPECT_EQ(CountRoomRecorded("RecordRoomCleanupClick"), 1);

    // Taken before the confirm, because the charge of 12 is made while the frames below run.
    int lotus = Lotus();
    Tap("Room1-02");
    EXPECT_EQ(Handler()->selectedObjectColorIndex, 0);  // a placement picker always starts on the first
    BottomDecorUI::Instance->OnClickOkayForNewRoom();
    // Twenty frames are enough to start the sequence but not to finish it, which is the state the
    // blocked calls below need.
    Frames(20);
    EXPECT_FALSE(Handler()->canCancelBottomSelectionPanel);
    // While the piece drops in, another tap, a second confirm and a cancel do nothing.
    Tap("Room1-01");
    BottomDecorUI::Instance->OnClickOkayForNewRoom();
    Handler()->OnClickOkay_NewRoom();
    Handler()->OnClickClose();
    EXPECT_EQ(Handler()->selectedObjectData, &Item("Room1-02"));
    Frames(200);
    // A single charge of 12 shows that the repeated confirms did not buy the item again.
    EXPECT_EQ(Lotus(), lotus - 12);
    EXPECT_EQ(Stored(1).decorObject, (std::map<std::string, std::int32_t>{{"Room1-02", 0}}));
    EXPECT_TRUE(PieceOf("Room1-02")->GetObject().Child(0)->ActiveSelf());
    EXPECT_TRUE(Handler()->canCancelBottomSelectionPanel);  // the widget reported its fill
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_first_item_decorated, false));
    // Item 1 bought first: item 0 and two items from position 2 are on offer.
    EXPECT_TRUE(PieceOf("Room1-01")->IsActive());
    EXPECT_FALSE(PieceOf("Room1-02")->IsActive());
    EXPECT_TRUE(PieceOf("Room1-03")->IsActive());
    EXPECT_TRUE(PieceOf("Room1-04")->IsActive());
    EXPECT_FALSE(PieceOf("Room1-05")->IsActive());

    // Both pieces of the bookshelf drop in, in the option chosen; it is charged and saved once, after the
    // last has landed.
    lotus = Lotus();
    Tap("Room1-01");
    Choose(2);
    BottomDecorUI::Instance->OnClickOkayForNewRoom();
    Frames(240);
    EXPECT_EQ(Lotus(), lotus - 10);
    EXPECT_EQ(Stored(1).decorObject, (std::map<std::string, std::int32_t>{{"Room1-01", 2}, {"Room1-02", 0}}));
    // The item holds more than one piece, and each must end fully opaque in its own colour for
    // option 2.
    for (auto& [piece, colours] : Item("Room1-01").decorObjectColorDictionary) {
        EXPECT_TRUE(piece->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(piece->canvasGroup->alpha, 1);
        EXPECT_EQ(piece->image->color, colours[2]);
    }
    EXPECT_TRUE(Handler()->canCancelBottomSelectionPanel);
}

// Killing the tweens stands for an animation that never reaches its end. The gate must open again
// without a charge being saved, or the page would take no more taps.
TEST_F(DecorFlowTest, ADropInCutShortGivesTheGateBack) {
    Boot(1, 200);
    // Set before the page opens, so the room starts as already cleaned and its first items can be
    // tapped at once.
    PlayerPrefWrapper::SetPlayerPrefsBool("room_clean_up_done_1", true);
    OpenDecor();
    Tap("Room1-01");
    BottomDecorUI::Instance->OnClickOkayForNewRoom();
    // The lotus flies and pulses, then the pieces start to fall.
    for (int i = 0; i < 300 && !engine::Tween::IsTweening(PieceOf("Room1-01")); ++i)
        Frames(1);
    Frames(5);
    // The gate must still be shut at this point, otherwise the check after the kill would prove
    // nothing.
    ASSERT_FALSE(Handler()->canCancelBottomSelectionPanel);
    // Each piece must have exactly one running tween; the count returned by Kill confirms that the
    // drop was really under way.
    for (auto& [piece, colours] : Item("Room1-01").decorObjectColorDictionary)
        EXPECT_EQ(engine::Tween::Kill(piece), 1);
    Frames(2);
    EXPECT_TRUE(Handler()->canCancelBottomSelectionPanel);
    EXPECT_TRUE(Stored(1).decorObject.empty());
    // Pressed directly because Tap runs 40 frames, which would let the picker finish sliding up.
    // Three frames leave it in motion.
    PieceOf("Room1-01")->button->Press();
    Frames(3);
    EXPECT_FALSE(GlobalVariables::isNavigationButtonsClickable);  // the picker is on its way up
    engine::Tween::Kill(BottomDecorUI::Instance->bottomDecorPanel);
    // No frame runs after the kill, so the navigation buttons must be given back by the kill
    // itself.
    EXPECT_TRUE(GlobalVariables::isNavigationButtonsClickable);
}

}  // namespace
}  // namespace Quillon::testing
