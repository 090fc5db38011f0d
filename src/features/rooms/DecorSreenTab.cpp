/*
 * Keeps the decor page's two buttons and its progress widget in step with the current room. Start
 * and the show and clean-up events lead to ShowDoneButton, which compares the saved record with
 * the room's items, starts the reward of a finished, unclaimed room and ends in ShowUI. The hide
 * event takes buttons and widget away through HideUI. GlobalVariables::isRoomCompleted is shared
 * with RoomDecorHandler, which clears it when the next room is set up.
 */
#include "features/rooms/DecorSreenTab.h"

#include <algorithm>

#include "economy/home/HomeSreenTab.h"
#include "features/rooms/DecorRoom.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

int Claimed() {
    return PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::room_reward_claimed, 0);
}

}  // namespace

void DecorSreenTab::OnEnable() {
    NavigationTab::OnEnable();
    QuillEventHandler::AddListener(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION,
                                   Callback(this, &DecorSreenTab::OnNavigationHide), 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION,
                                   Callback(this, &DecorSreenTab::OnNavigationShow), 5);
    QuillEventHandler::AddListener(EventID::EVENT_CLEAN_UP_DONE, Callback(this, &DecorSreenTab::OnNavigationShow), 5);
}

void DecorSreenTab::OnDisable() {
    NavigationTab::OnDisable();
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION,
                                      Callback(this, &DecorSreenTab::OnNavigationHide));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION,
                                      Callback(this, &DecorSreenTab::OnNavigationShow));
    QuillEventHandler::RemoveListener(EventID::EVENT_CLEAN_UP_DONE, Callback(this, &DecorSreenTab::OnNavigationShow));
}

void DecorSreenTab::Start() {
    ShowDoneButton();
    SetLevel();
    ShowProgress(true);
}

void DecorSreenTab::ShowDoneButton() {
    auto handler = RoomDecorHandler::Instance;
    if (!handler || !RoomDataManager::Instance) return;
    const auto record = RoomDataManager::Instance->CurrentRoomFileData();
    // A claimed room still has a full record, so the claim is tested too; without it the reward
    // would start again as soon as isRoomCompleted is false.
    if (handler->IsRoomDecorComplete(record) && Claimed() == 0) {
        // The chest is already up for this room: the same completion is not booked again.
        if (!GlobalVariables::isRoomCompleted) {
            // Set before the calls below, so that a show event arriving while they run finds the
            // completion already booked.
            GlobalVariables::isRoomCompleted = true;
            handler->ShowChestReward();
            RoomServices::UpdateTotalRoomsCompleted();
            RoomServices::RecordRoomCompleted(record.RoomId);
        }
    } else {
        handler->canShowDoneBtn = false;
    }
    ShowUI();
}

void DecorSreenTab::SetLevel() {
    if (!playButtonTxt) return;
    // The cap keeps the label within the game: with a last level of 500, an unlocked level of 501
    // still reads "Level 500".
    int level = std::min(GlobalVariables::HighestUnlockedLevel, QuillonConfig::LAST_LEVEL_IN_GAME);
    playButtonTxt->SetText("Level " + std::to_string(level));
}

void DecorSreenTab::ShowProgress(bool isActive) {
    if (!roomProgress) return;
    const auto& placement = GlobalVariables::newRoomIdContainer;
    int current =
        StorageManager::Instance() ? StorageManager::Instance()->CurrentRoomId() : RoomDataManager::SavedRoomId();
    // The widget needs a cleaned-up room, an unclaimed chest and a placement room, all three;
    // isActive has a say only after that.
    bool shows = DecorRoom::IsCleanedUp() && Claimed() != 1 &&
                 std::find(placement.begin(), placement.end(), current) != placement.end();
    if (!shows) {
        roomProgress->GetObject().SetActive(false);
        return;
    }
    roomProgress->GetObject().SetActive(isActive);
    if (isActive) roomProgress->ShowRoomsProgress({});
}

void DecorSreenTab::OnNavigationShow(const EventSystem::Payload& /*args*/) {
    // The order matters: ShowDoneButton ends in ShowUI, which calls ShowProgress again with
    // isRoomCompleted taken into account, so a finished room loses the widget. If ShowDoneButton
    // returns early for want of a handler, this first call stands.
    ShowProgress(true);
    ShowDoneButton();
}

void DecorSreenTab::OnNavigationHide(const EventSystem::Payload& /*args*/) {
    HideUI();
}

void DecorSreenTab::HideUI() {
    ShowProgress(false);
    if (doneButton) doneButton->SetActive(false);
    if (playButton) playButton->SetActive(false);
}

void DecorSreenTab::ShowUI() {
    auto handler = RoomDecorHandler::Instance;
    if (doneButton) doneButton->SetActive(handler && handler->canShowDoneBtn);
    if (playButton) playButton->SetActive(true);
    ShowProgress(!GlobalVariables::isRoomCompleted);
}

void DecorSreenTab::OnClickDoneBtn() {
    if (RoomDecorHandler::Instance) RoomDecorHandler::Instance->ShowChestReward();
    if (doneButton) doneButton->SetActive(false);
}

void DecorSreenTab::OnClickPlay() {
    if (HomeSreenTab::Instance) HomeSreenTab::Instance->OnClickPlayLevel();
}

}  // namespace Quillon
