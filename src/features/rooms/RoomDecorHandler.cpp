/*
 * Carries the decoration of the current room from the tapped piece to the next room. A tap selects
 * and previews an item, the picker reports the option, and OnClickOk charges, saves and tells the
 * page; a placement room first plays the lotus flight and DropIn. A finished room goes through
 * ShowChestReward, the snapshot, the chest and the replay, and SetNewRoom then moves on. The flag
 * canCancelBottomSelectionPanel is the gate of this flow: it is shut while a commit runs, and each
 * way out has to open it again. The selected item is a raw pointer into the active room's list.
 */
#include "features/rooms/RoomDecorHandler.h"

#include <fmt/format.h>

#include "economy/chests/ChestRewardScreen.h"
#include "economy/collections/SpriteManager.h"
#include "economy/home/NavigationHandler.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "features/rooms/BottomDecorUI.h"
#include "features/rooms/DecorObject.h"
#include "features/rooms/RoomRules.h"
#include "features/rooms/RoomServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

void Raise(EventID event) {
    QuillEventHandler::TriggerEvent(event);
}

// False until the first choice is confirmed in OnClickOk; up to then taps and closes feed the
// early counters.
bool SpentOnce() {
    return PlayerPrefWrapper::GetPlayerPrefsBool(Keys::build_currency_spent_once, false);
}

// Without a data manager the callers get a shared empty record, reset on each call so that nothing
// written to it earlier shows up again.
RoomFileData& CurrentRecord() {
    static RoomFileData none;
    if (!RoomDataManager::Instance) return none = RoomFileData{};
    return RoomDataManager::Instance->CurrentRoomFileData();
}

// The pieces of the world that the snapshot must show: the decor page, scrolled to, with the picker and
// the markers gone.
bool DecorPageShown(RoomDecorHandler* handler) {
    (void)handler;
    return GlobalVariables::currentTab == TabType::CustomizePlace;
}

// Waits until the decor page is in view, keeps the picture and then goes on with the caller's
// step. That step runs even when no picture could be kept, because WriteSnapshot only logs its
// failures, so a full disk does not hold back the chest.
engine::Routine Snapshot(RoomDecorHandler* handler, std::function<void()> then) {
    if (!DecorPageShown(handler) && NavigationHandler::Instance)
        NavigationHandler::Instance->ScrollNavigationTo(TabType::CustomizePlace);
    co_await engine::Until(DecorPageShown, handler);
    // The picker slides out and the markers shrink in half a second.
    co_await engine::WaitForSeconds{0.6f};
    // The picture is read from the screen, so the frame has to be drawn to its end first.
    co_await engine::EndOfFrame{};
    handler->WriteSnapshot();
    if (then) then();
}

}  // namespace

void RoomDecorHandler::Awake() {
    Instance = engine::Ref<RoomDecorHandler>(this);
}

void RoomDecorHandler::OnDestroy() {
    // A newer handler may have taken the place already, and then the old one must leave it alone.
    if (Instance.Get() == this) Instance.Reset();
    // The window went before the chest could open: the next home window finds the room complete again.
    if (chestPending_) GlobalVariables::isRoomCompleted = false;
}

void RoomDecorHandler::OnEnable() {
    // Filled before Start runs, as DecorSreenTab::ShowProgress looks the current room up in this
    // global list.
    UpdateNewRoomIdContainer();
    // The picker stays off until LoadCurrentRoom has a room to use it with.
    if (bottomDecorUI) bottomDecorUI->GetObject().SetActive(false);
    QuillEventHandler::AddListener(EventID::EVENT_ON_SELECTED_ROOM_OBJECT,
                                   Callback(this, &RoomDecorHandler::OnSelectedRoomObject));
    QuillEventHandler::AddListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                   Callback(this, &RoomDecorHandler::OnNavigationChanged));
    QuillEventHandler::AddListener(EventID::EVENT_ROOM_PROGRESS_DONE,
                                   Callback(this, &RoomDecorHandler::ResetDecorAfterRoomProgressIsDone), 5);
}

void RoomDecorHandler::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SELECTED_ROOM_OBJECT,
                                      Callback(this, &RoomDecorHandler::OnSelectedRoomObject));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                      Callback(this, &RoomDecorHandler::OnNavigationChanged));
    QuillEventHandler::RemoveListener(EventID::EVENT_ROOM_PROGRESS_DONE,
                                      Callback(this, &RoomDecorHandler::ResetDecorAfterRoomProgressIsDone));
}

void RoomDecorHandler::Start() {
    // The id has to be clamped before the room is loaded, and the room has to exist before saved
    // choices can be applied to it.
    SetCurrentRoomId();
    LoadCurrentRoom();
    if (currentActiveDecorRoom) currentActiveDecorRoom->ApplySavedData();
}

void RoomDecorHandler::UpdateNewRoomIdContainer() {
    auto& ids = GlobalVariables::newRoomIdContainer;
    // The list is global and this runs at every enable, so without clearing it the ids would pile
    // up.
    ids.clear();
    if (!roomData) return;
    for (const auto& room : roomData->GetRoomList())
        if (room.isNewRoom) ids.push_back(room.RoomId);
}

void RoomDecorHandler::SetCurrentRoomId() {
    int stored =
        StorageManager::Instance() ? StorageManager::Instance()->CurrentRoomId() : RoomDataManager::SavedRoomId();
    int count = roomData ? roomData->RoomCount() : 1;
    // With 12 rooms in the list, a stored 15 becomes 12 and is written back below; a stored 7
    // passes unchanged and the function ends at the next line.
    currentActiveRoomId = RoomRules::ClampRoomId(stored, count);
    if (currentActiveRoomId == stored) return;
    // A stored id past the list (an older build had more rooms, or a damaged value) lands on the last room.
    QuillonUtils::LogError(
        fmt::format("Room {} is not in the room list; room {} is used", stored, currentActiveRoomId));
    // The mended id goes in first, since LoadCurrentRoomData takes no id and loads the record of
    // the stored one.
    if (StorageManager::Instance()) StorageManager::Instance()->UpdateRoomId(currentActiveRoomId);
    if (RoomDataManager::Instance) RoomDataManager::Instance->LoadCurrentRoomData();
    // Views that read the stored id before it was mended show the room again.
    Raise(EventID::EVENT_REFRESH_ROOM_PROGRESS);
}

void RoomDecorHandler::LoadCurrentRoom() {
    // The old room is just set aside here; SetNewRoom destroys it through UnloadPreviousRoom after
    // the new one has been built.
    if (currentActiveDecorRoom) previousActiveRoom = currentActiveDecorRoom;
    const auto* record = roomData ? roomData->GetRoomData(currentActiveRoomId) : nullptr;
    if (!record || !roomParent) return;
    // Lives until the function returns, so the instantiation and the fields set on the new room
    // fall within one construction scope.
    engine::Construction building;
    auto object = engine::Templates::Instantiate(record->DecorRoomPrefab, roomParent);
    currentActiveDecorRoom = object ? object->Get<DecorRoom>() : engine::Ref<DecorRoom>();
    if (currentActiveDecorRoom) {
        currentActiveDecorRoom->SetIsNewRoom(record->isNewRoom);
        currentActiveDecorRoom->messyRoomSprite = record->messyRoomSprite;
        currentActiveDecorRoom->roomId = record->RoomId;
    }
    if (bottomDecorUI) bottomDecorUI->GetObject().SetActive(true);
}

void RoomDecorHandler::UnloadPreviousRoom() {
    if (previousActiveRoom) engine::Object::Destroy(previousActiveRoom->GetObjectRef());
    previousActiveRoom.Reset();
}

void RoomDecorHandler::ApplySavedData() {
    if (currentActiveDecorRoom) currentActiveDecorRoom->ApplySavedData();
}

// Gives 0 while no room is loaded, which IsRoomDecorComplete takes as not complete.
int RoomDecorHandler::ItemCount() const {
    if (!currentActiveDecorRoom || !currentActiveDecorRoom->decorRoomData) return 0;
    return static_cast<int>(currentActiveDecorRoom->decorRoomData->decorObjectList.size());
}

void RoomDecorHandler::OnSelectedRoomObject(const EventSystem::Payload& args) {
    // A commit in progress owns the selection: what it charges and saves is the item that was confirmed.
    if (!canCancelBottomSelectionPanel) return;
    // Cleared first, so a payload without a usable id ends at the empty test below instead of
    // selecting the item tapped before.
    decorObjectID.clear();
    if (const auto* table = std::any_cast<PayloadTable>(&args))
        if (auto found = table->find("DecorObjectId"); found != table->end())
            if (const auto* id = std::any_cast<std::string>(&found->second)) decorObjectID = *id;

    GlobalVariables::colorCount = 0;
    GlobalVariables::lotusSunkCounter += 1;
    if (!SpentOnce()) PlayerPrefWrapper::UpdateLotusSunkCounter();
    if (decorObjectID.empty()) {
        QuillonUtils::LogError("Decor Object not assigned ID");
        return;
    }
    if (!currentActiveDecorRoom || !currentActiveDecorRoom->decorRoomData) return;
    auto* item = currentActiveDecorRoom->decorRoomData->GetDecorObjectData(decorObjectID);
    if (!item || item->decorObjectColorDictionary.empty()) {
        // A piece of another room (the room view's copy) is not an item of this one.
        QuillonUtils::LogError("Decor Object " + decorObjectID + " is not in the current room");
        return;
    }
    // Another piece while one is previewed: the last preview and choice go back first.
    if (selectedObjectData && selectedObjectData != item) RevertSelection();
    // Points into the room's decorObjectList, so it must be dropped before that room is destroyed;
    // SetNewRoom does this.
    selectedObjectData = item;
    selectedObjectColorIndex = -1;
    auto& first = item->decorObjectColorDictionary.front().first;
    // The first piece can speak for the whole item because OnClickOk gives the same index to all
    // its pieces. A value of -1 marks an item that has not been bought, and it decides both the
    // preview and the price.
    selectedObjectPreviousColorIndex = first ? first->colorIndex : -1;

    SetSelectedObjectColor();
    if (bottomDecorUI) {
        bottomDecorUI->SetCost(item->decorCost);
        // The picker keeps this callback, so it holds a reference that can be tested rather than a
        // bare pointer to the handler.
        bottomDecorUI->SetColor(item->mainColors, selectedObjectPreviousColorIndex,
                                [self = engine::Ref<RoomDecorHandler>(this)](int index) {
                                    if (self) self->OnClickColorCallback(index);
                                });
    }
    currentActiveDecorRoom->HideDecorObjectIndictor();
    if (bottomDecorUI) bottomDecorUI->ShowBottomUIWithAnimation();
    // DecorSreenTab answers this event by hiding its buttons and the progress widget, which makes
    // room for the picker.
    Raise(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION);
}

// Previews an item that has not been bought yet. In a placement room its pieces fade in and begin
// to breathe; in a colour room they take the preview tint. An item with a committed colour is left
// as it is, because its look already shows the current choice.
void RoomDecorHandler::SetSelectedObjectColor() {
    if (!selectedObjectData || selectedObjectPreviousColorIndex >= 0) return;
    bool placement = IsNewRoom();
    for (auto& [piece, colors] : selectedObjectData->decorObjectColorDictionary) {
        if (!piece) continue;
        if (placement) {
            piece->GetObject().SetActive(true);
            if (piece->canvasGroup)
                engine::ui::Fade(piece->canvasGroup, 1, kPreviewSeconds).OnComplete([piece] {
                    // The piece can be gone by the time the fade ends, so it is tested again here.
                    if (piece) piece->StartBreathingEffect();
                });
        } else if (piece->image) {
            engine::ui::ColorTo(piece->image, kPreviewTint, kPreviewSeconds);
        }
    }
}

void RoomDecorHandler::OnClickColorCallback(int colorIndex) {
    QuillonUtils::Log(fmt::format("color index {0}", colorIndex));
    if (colorIndex < 0 || !selectedObjectData) return;
    // Just remembered for now: no currency is taken and nothing is saved until OnClickOk, so the
    // player can go through the options freely.
    selectedObjectColorIndex = colorIndex;
    bool placement = IsNewRoom();
    for (auto& [piece, colors] : selectedObjectData->decorObjectColorDictionary) {
        if (!piece) continue;
        if (placement) {
            piece->GetObject().SetActive(true);
            // The piece that drops in is the option chosen, not always the first.
            if (piece->image && colorIndex < static_cast<int>(colors.size()))
                piece->image->color = colors[static_cast<std::size_t>(colorIndex)];
            if (piece->canvasGroup) engine::ui::Fade(piece->canvasGroup, 1, kPreviewSeconds);
        } else if (piece->image && colorIndex < static_cast<int>(colors.size())) {
            engine::ui::ColorTo(piece->image, colors[static_cast<std::size_t>(colorIndex)], kPreviewSeconds);
        }
    }
}

// Brings a piece back to its saved colour. An index of -1, or one past the list such as 3 with
// three colours, gives white, which as a tint leaves the picture's own colours unchanged.
void RoomDecorHandler::TintToCommitted(DecorObject& piece, const std::vector<engine::Color>& colors) {
    if (!piece.image) return;
    int index = piece.colorIndex;
    auto color = index >= 0 && index < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(index)]
                                                                       : engine::Color::White();
    engine::ui::ColorTo(piece.image, color, kPreviewSeconds);
}

// Undoes a preview without touching what was saved. In a colour room the pieces go back to their
// committed tint. In a placement room they fade out again, except for an item whose selection is
// done, which has to stay in view.
void RoomDecorHandler::RevertSelection() {
    if (!selectedObjectData) return;
    bool placement = IsNewRoom();
    for (auto& [piece, colors] : selectedObjectData->decorObjectColorDictionary) {
        if (!piece) continue;
        if (placement) {
            if (selectedObjectData->isSelectionDone) continue;
            piece->GetObject().SetActive(true);
            piece->StopBreathingEffect();
            if (piece->canvasGroup) engine::ui::Fade(piece->canvasGroup, 0, kPreviewSeconds);
        } else {
            TintToCommitted(*piece, colors);
        }
    }
    selectedObjectColorIndex = -1;
}

void RoomDecorHandler::OnClickClose() {
    if (!canCancelBottomSelectionPanel) return;
    selectedObjectColorIndex = -1;
    if (bottomDecorUI) bottomDecorUI->HideBottomUIWithAnimation();
    if (currentActiveDecorRoom) currentActiveDecorRoom->ShowDecorObjectIndicator();
    // Must come before the pointer is cleared, as it works on selectedObjectData and returns at
    // once without it.
    RevertSelection();
    selectedObjectData = nullptr;
    if (!SpentOnce()) RoomServices::RecordLumoPassColorCount();
    Raise(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
}

// The common end of both flows, called by the "Paint" button and by DropIn after the last piece
// has landed. It shuts the gate at the start, and each path reopens it: here when nothing was
// chosen, in EnoughCurrencyBalanceCheck when the balance is too low, at the end for a colour room,
// and in ResetDecorAfterRoomProgressIsDone for a placement room.
void RoomDecorHandler::OnClickOk() {
    int k = selectedObjectColorIndex;
    canCancelBottomSelectionPanel = false;
    auto* item = selectedObjectData;
    bool placement = IsNewRoom();
    if (k < 0 || !item) {
        // Confirming without a choice costs nothing and saves nothing, but the preview tint has to
        // be taken back.
        if (!placement && item)
            for (auto& [piece, colors] : item->decorObjectColorDictionary)
                if (piece) TintToCommitted(*piece, colors);
        if (bottomDecorUI) bottomDecorUI->HideBottomUIWithAnimation();
        Raise(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
        if (currentActiveDecorRoom) currentActiveDecorRoom->ShowDecorObjectIndicator();
        selectedObjectData = nullptr;
        canCancelBottomSelectionPanel = true;
        return;
    }
    // An item is paid for once. Going from -1 to option 2 takes decorCost, while a later change
    // from 2 to 0 skips this block and is free.
    if (selectedObjectPreviousColorIndex < 0) {
        // No gate needs opening on this return, since the check has done it, and the item stays
        // selected behind the popup.
        if (!EnoughCurrencyBalanceCheck(item->decorCost)) return;
        if (item->uiParticlEffect) {
            item->uiParticlEffect->SetActive(true);
            RoomServices::PlaySfx(QuillAudioClip::AUDIO_CLIP_SPARKLE_ANIMATION_ON_OK);
        }
        item->isSelectionDone = true;
        if (PlayerResourceManager::Instance) PlayerResourceManager::Instance->DeductBuildCurrency(item->decorCost);
        RoomServices::UpdateBuildCurrency("room_decoration", -item->decorCost, true);
    }
    for (auto& [piece, colors] : item->decorObjectColorDictionary)
        if (piece) piece->colorIndex = k;

    if (RoomDataManager::Instance) {
        // Works on a copy, which is handed to SaveData as a whole; the entry for this item
        // replaces an earlier choice, so an item has at most one.
        auto record = RoomDataManager::Instance->CurrentRoomFileData();
        record.decorObject[item->id] = k;
        record.RoomId = currentActiveRoomId;
        RoomDataManager::Instance->SaveData(currentActiveRoomId, record);
    }
    // The first confirmed choice sends the early counters and sets the flag, so later taps, closes
    // and choices no longer add to them.
    if (!SpentOnce()) {
        RoomServices::RecordLumoPassColorCount();
        PlayerPrefWrapper::SetPlayerPrefsBool(Keys::build_currency_spent_once, true);
        RoomServices::RecordLumoPassLotusSunk();
    }
    selectedObjectData = nullptr;
    if (bottomDecorUI) bottomDecorUI->HideBottomUIWithAnimation();
    // Has to follow the save: DecorSreenTab answers this event by checking the saved record for
    // completeness, and before the save the last item would still be missing.
    Raise(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
    Raise(EventID::EVENT_REFRESH_ROOM_PROGRESS);
    if (placement) return;  // the progress widget's report reopens the gate
    if (currentActiveDecorRoom) {
        currentActiveDecorRoom->ShowDecorObjectIndicator();
        // The pieces' colour indexes changed above, so the room goes over its pieces once more
        // before the gate opens.
        currentActiveDecorRoom->SetIdOnDecorObject();
    }
    selectedObjectColorIndex = -1;
    canCancelBottomSelectionPanel = true;
}

// On a shortfall it does more than answer: it offers the popup that leads to a level, opens the
// gate and frees the picker's button, so callers can simply return. Without a resource manager the
// balance counts as 0, and then only items that cost nothing pass.
bool RoomDecorHandler::EnoughCurrencyBalanceCheck(int cost) {
    int balance = PlayerResourceManager::Instance ? PlayerResourceManager::Instance->GetBuildCurrencyBalance() : 0;
    if (balance >= cost) return true;
    RoomServices::RecordOutResourcesPopUp("trigger");
    // The popup is set up in the callback, once the screen change reports back, because its
    // instance may not exist before that.
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(Window::CommonInfoPopup, ScreenType::Additive, false, [] {
            if (!CommonInfoPopup::Instance) return;
            CommonInfoPopup::Instance->SetPopup(
                "Complete levels, Win Lotus & Head to Lumo Place.", CommonInfoPopupType::DesignYourRoomInfoPopup,
                [] {
                    RoomServices::RecordOutResourcesPopUp("click");
                    Raise(EventID::EVENT_ON_PLAY_BUTTON_TAPPED);
                },
                "Level " + std::to_string(GlobalVariables::HighestUnlockedLevel));
        });
    canCancelBottomSelectionPanel = true;
    if (bottomDecorUI) bottomDecorUI->isButtonClicked = false;
    return false;
}

// Starts a placement: the balance check, the flight of the lotus to the price icon, a short pulse
// of that icon, then DropIn and at last OnClickOk. The gate stays shut all the way, so a second
// tap on the button returns at the first line. The balance is just tested here; the currency is
// taken in OnClickOk.
void RoomDecorHandler::OnClickOkay_NewRoom() {
    if (!canCancelBottomSelectionPanel) return;
    canCancelBottomSelectionPanel = false;
    if (!IsNewRoom() || !selectedObjectData) {
        canCancelBottomSelectionPanel = true;
        return;
    }
    if (!EnoughCurrencyBalanceCheck(selectedObjectData->decorCost)) return;
    PlayerPrefWrapper::SetPlayerPrefsBool(Keys::is_first_item_decorated, true);
    // The breathing has to end before the fall, or two effects would work on the same piece.
    for (auto& [piece, colors] : selectedObjectData->decorObjectColorDictionary)
        if (piece) piece->StopBreathingEffect();
    engine::Vec2 target{};
    engine::Ref<engine::Object> icon;
    if (bottomDecorUI && bottomDecorUI->GetCurrentSelection())
        icon = bottomDecorUI->GetCurrentSelection()->getLotusPosition();
    if (icon) target = icon->Rect().WorldPosition();
    OnClick_DecorLotusDeduct(target, [self = engine::Ref<RoomDecorHandler>(this), icon] {
        if (!self) return;
        // Without an icon there is nothing to pulse, so the pieces fall straight away.
        if (!icon) {
            self->DropIn();
            return;
        }
        auto pulse = engine::Tween::Sequence(self);
        pulse.Append(engine::tween::Scale(icon, 1.3f, 0.2f).SetEase(engine::Ease::OutBounce));
        pulse.Append(engine::tween::Scale(icon, 1.0f, 0.2f));
        // Tells a pulse that ran to its end from one that was cut short, as the kill handler is
        // called for both.
        auto arrived = std::make_shared<bool>(false);
        pulse.OnComplete([self, arrived] {
            *arrived = true;
            if (self) self->DropIn();
        });
        // Cut short (the page went away), the flow gives its gate back rather than stay shut.
        pulse.OnKill([self, arrived] {
            if (*arrived || !self) return;
            self->canCancelBottomSelectionPanel = true;
            if (self->bottomDecorUI) self->bottomDecorUI->isButtonClicked = false;
        });
    });
}

// Lets all pieces of the item fall at the same time and calls OnClickOk once, after the last has
// landed. The counter and the finished flag are shared by the handlers of all falls. With three
// pieces, one of them null, the count starts at 1 and the second landing brings it to 3.
void RoomDecorHandler::DropIn() {
    if (!selectedObjectData) {
        canCancelBottomSelectionPanel = true;
        return;
    }
    auto* item = selectedObjectData;
    // A copy of the list, so the loop does not depend on the item's own list while the falls are
    // set up.
    auto pieces = item->decorObjectColorDictionary;
    auto landed = std::make_shared<int>(0);
    auto finished = std::make_shared<bool>(false);
    int count = static_cast<int>(pieces.size());
    dropIn_.clear();
    engine::Ref<RoomDecorHandler> self(this);
    for (auto& [piece, colors] : pieces) {
        if (!piece) {
            // A missing piece counts as landed; otherwise the total would not be reached and the
            // choice would not be confirmed.
            ++*landed;
            continue;
        }
        auto object = piece->GetObjectRef();
        // Read before anything moves, since it is both the end of the fall and the place to return
        // to if the fall is cut short.
        auto rest = object->Rect().AnchoredPosition();
        auto fall = engine::Tween::Sequence(piece);
        // The piece is made invisible first, so its jump to 100 above the resting place is not
        // seen.
        if (piece->canvasGroup) fall.Append(engine::ui::Fade(piece->canvasGroup, 0, 0.01f));
        fall.AppendCallback([object, rest] {
            if (object) object->Rect().SetAnchoredPosition(rest + engine::Vec2{0, 100});
        });
        if (piece->canvasGroup) fall.Append(engine::ui::Fade(piece->canvasGroup, 1, 0.2f));
        fall.Append(engine::tween::AnchorPos(object, rest, 0.8f, true));
        auto arrived = std::make_shared<bool>(false);
        fall.OnComplete([self, object, rest, landed, finished, arrived, count, item] {
            *arrived = true;
            if (!self || *finished) return;
            if (object) {
                // Sets the exact resting place, whatever the last step of the tween left behind.
                object->Rect().SetAnchoredPosition(rest);
                // This one item of room 1 has its first child switched on when the piece has
                // landed.
                if (self->currentActiveRoomId == 1 && item->id == "Room1-02" && object->ChildCount() > 0)
                    object->Child(0)->SetActive(true);
            }
            if (++*landed < count) return;
            *finished = true;
            // The flag and the list are settled before OnClickOk, so the falls' later kill
            // handlers find the flow finished and change nothing.
            self->dropIn_.clear();
            QuillonUtils::Log("OnClickOkay_NewRoom DONE");
            self->OnClickOk();
        });
        // A fall cut short puts the piece back and opens the gate, so the picker is not left dead.
        fall.OnKill([self, object, rest, finished, arrived] {
            // A fall that ended is killed too, by its auto-kill: only one cut short counts.
            if (!self || *finished || *arrived) return;
            // The first fall cut short ends the whole placement: finished makes the handlers of
            // the other pieces return early, so OnClickOk is not reached and nothing is charged.
            if (object) object->Rect().SetAnchoredPosition(rest);
            *finished = true;
            self->dropIn_.clear();
            self->canCancelBottomSelectionPanel = true;
            if (self->bottomDecorUI) self->bottomDecorUI->isButtonClicked = false;
        });
        dropIn_.push_back(fall);
    }
    // With no pieces, or with null entries only, no fall exists to report a landing, so the choice
    // is confirmed directly.
    if (count == 0 || *landed >= count) {
        *finished = true;
        OnClickOk();
    }
}

// Asks for the flight of the lotus through an event that carries the target, the action to go on
// with and the duration. The keys are plain strings shared with the listener, so the compiler does
// not notice when one side is renamed.
void RoomDecorHandler::OnClick_DecorLotusDeduct(engine::Vec2 endPos, std::function<void()> onClick) {
    QuillEventHandler::TriggerEvent(
        EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR,
        PayloadTable{{"Room decor lotus pos", endPos},
                     {"Room decor lotus action", std::move(onClick)},
                     {"Room decor lotus action duration", GlobalVariables::roomDecorLotusAnimDuration}});
}

bool RoomDecorHandler::IsRoomDecorComplete(const RoomFileData& record) const {
    int items = ItemCount();
    // The test for items guards the reward: with no room loaded both numbers are 0, and 0 == 0
    // would pass for a finished room.
    return items > 0 && CountDone(record) == items;
}

// Applies the same rule as RoomData::Progress, but to the items of the room that is built.
int RoomDecorHandler::CountDone(const RoomFileData& record) const {
    if (!currentActiveDecorRoom || !currentActiveDecorRoom->decorRoomData) return 0;
    return RoomRules::CountDone(record, currentActiveDecorRoom->ItemShapes());
}

// Closes a placement once the progress widget has shown its step. A report that comes while the
// gate is open belongs to no commit and is ignored.
void RoomDecorHandler::ResetDecorAfterRoomProgressIsDone(const EventSystem::Payload& /*args*/) {
    if (canCancelBottomSelectionPanel) return;
    if (currentActiveDecorRoom) currentActiveDecorRoom->SetIdOnDecorObject();
    selectedObjectColorIndex = -1;
    canCancelBottomSelectionPanel = true;
    if (currentActiveDecorRoom) currentActiveDecorRoom->ShowDecorObjectIndicator();
}

void RoomDecorHandler::OnNavigationChanged(const EventSystem::Payload& args) {
    // The pointer form of any_cast gives null on a different type, so an event without a proper
    // tab is dropped quietly, here and below.
    const auto* table = std::any_cast<PayloadTable>(&args);
    if (!table) return;
    auto found = table->find("NavigationTab");
    if (found == table->end()) return;
    const auto* tab = std::any_cast<TabType>(&found->second);
    if (!tab) return;
    engine::Ref<RoomDecorHandler> self(this);
    if (*tab == TabType::CustomizePlace) {
        if (currentActiveDecorRoom) currentActiveDecorRoom->ShowDecorObjectIndicator();
        QuillonUtils::DelayedCallback(self, static_cast<double>(kBlockerDelay), [self] {
            if (!self || !self->screenBlocker) return;
            // Decided when the delay is over, with the record of that moment. A finished room
            // keeps its blocker, so its pieces cannot be tapped while the reward is due.
            if (!self->IsRoomDecorComplete(CurrentRecord())) self->screenBlocker->SetActive(false);
        });
    } else {
        if (currentActiveDecorRoom) currentActiveDecorRoom->HideDecorObjectIndictor();
        QuillonUtils::DelayedCallback(self, static_cast<double>(kBlockerDelay), [self] {
            if (self && self->screenBlocker) self->screenBlocker->SetActive(true);
        });
    }
}

// Starts the reward of a finished room: the picker and the markers go, the picture is kept, the
// chest opens, and the claim leads to OnClickClaimAction.
void RoomDecorHandler::ShowChestReward() {
    canShowDoneBtn = false;
    if (bottomDecorUI) bottomDecorUI->HideBottomUIWithAnimation();
    if (currentActiveDecorRoom) currentActiveDecorRoom->HideDecorObjectIndictor();
    RoomServices::UpdateCoins("room_completed", QuillonConfig::ROOM_COMPLETE_REWARD_COIN_VALUE, false);
    engine::Ref<RoomDecorHandler> self(this);
    // Stays set until the chest screen is there, so OnDestroy can tell a reward that was
    // interrupted before the player saw it.
    chestPending_ = true;
    // The chest opens over the room once its picture is kept, so the picture shows the finished room.
    CaptureScreenshot([self] {
        if (!self) return;
        // The colours are reset after the picture has been taken, so the picture keeps them; the
        // claim brings them back with the replay in ViewColorsWithEffect.
        QuillonUtils::DelayedCallback(self, 0.5, [self] {
            if (self && self->currentActiveDecorRoom) self->currentActiveDecorRoom->ResetAllColors(-1);
        });
        if (!ScreenManager::Instance) return;
        ScreenManager::Instance->ChangeScreen(Window::ChestRewardScreen, ScreenType::Additive, false, [self] {
            if (!ChestRewardScreen::Instance) return;
            if (self) self->chestPending_ = false;
            ChestAnimator::Reward coins;
            coins.rewardType = RewardType::Coin;
            if (SpriteManager::Instance)
                coins.rewardSprite = SpriteManager::Instance->rewardResourcesData.GetSprite(RewardType::Coin);
            coins.rewardValue = QuillonConfig::ROOM_COMPLETE_REWARD_COIN_VALUE;
            // The chest holds one reward, the coins, with the same amount as was booked above.
            ChestRewardScreen::Instance->ShowChestReward(
                {coins},
                [self] {
                    // The chest has paid: that is kept even should the room be gone by now.
                    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::room_reward_claimed, 1);
                    if (self) self->OnClickClaimAction();
                },
                ChestType::CommonChest);
        });
    });
}

void RoomDecorHandler::CaptureScreenshot(std::function<void()> onScreenshotComplete) {
    StartRoutine(Snapshot(this, std::move(onScreenshotComplete)));
}

// Cuts the room's part out of the screen, encodes it and registers the file. Each failure is
// logged and ends the work, leaving the caller's next step unaffected.
void RoomDecorHandler::WriteSnapshot() {
    int roomId = CurrentRecord().RoomId;
    if (currentActiveDecorRoom && currentActiveDecorRoom->decorRoomData)
        for (auto& item : currentActiveDecorRoom->decorRoomData->decorObjectList)
            if (item.decorIndicator) item.decorIndicator->Rect().SetLocalScale(0);
    auto& device = engine::device::Device::Current();
    auto screen = device.CaptureScreen();
    if (!screen || screen->width <= 0) {
        QuillonUtils::LogError("No screen to keep the room's picture from");
        return;
    }
    auto area = RoomRules::SnapshotArea(screen->width, screen->height);
    engine::device::Image picture{area.width, area.height, {}};
    // Four bytes for each pixel, reserved at once so the row by row copy does not reallocate.
    picture.rgba.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
    for (int row = area.y; row < area.y + area.height; ++row) {
        // Finds the row by the full screen width, not the width of the cut: on a screen 1000 wide,
        // row 200 begins at byte 800000. The cast comes first, so the product is not worked out in
        // int. Rows are copied from their left end.
        auto begin = screen->rgba.begin() + static_cast<std::ptrdiff_t>(row) * screen->width * 4;
        picture.rgba.insert(picture.rgba.end(), begin, begin + static_cast<std::ptrdiff_t>(area.width) * 4);
    }
    auto png = device.EncodePng(picture);
    if (png.empty() || !StorageManager::Instance()) {
        QuillonUtils::LogError("The room's picture could not be encoded");
        return;
    }
    auto path = StorageManager::Instance()->SnapshotPath(roomId);
    try {
        engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const engine::FileError& error) {
        QuillonUtils::LogError(std::string("The room's picture was not kept: ") + error.what());
        return;
    }
    // Registered after the write has succeeded, so the storage manager is not given a path to a
    // picture that was not kept.
    StorageManager::Instance()->AddNewScreenShot(roomId, path.string());
}

// Runs after the chest has paid: covers the room, hides both bars and replays the decoration.
void RoomDecorHandler::OnClickClaimAction() {
    if (screenBlocker) screenBlocker->SetActive(true);
    // Written before the events below, as their listeners go by it: DecorSreenTab::ShowProgress,
    // for one, hides the widget once the chest is claimed.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::room_reward_claimed, 1);
    Raise(EventID::EVENT_REFRESH_ROOM_PROGRESS);
    Raise(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION);
    Raise(EventID::EVENT_HIDE_TOPBAR);
    if (!currentActiveDecorRoom) return;
    // The bars come back when the replay has ended. The callback captures nothing, so it does not
    // depend on this handler still being there.
    currentActiveDecorRoom->ViewColorsWithEffect(currentActiveRoomId, [] {
        Raise(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION);
        Raise(EventID::EVENT_SHOW_TOPBAR);
    });
}

// Room ids run from 1 to the number of rooms, so with 12 rooms, room 11 can advance and room 12
// cannot.
bool RoomDecorHandler::CanAdvance() const {
    return roomData && currentActiveRoomId < roomData->RoomCount();
}

void RoomDecorHandler::SetNewRoom() {
    // The last room has no next one: its id and its claimed chest stay as they are.
    if (!CanAdvance()) return;
    canCancelBottomSelectionPanel = true;
    GlobalVariables::isRoomCompleted = false;
    // Dropped before the old room is destroyed further down, since it points into that room's item
    // list.
    selectedObjectData = nullptr;
    selectedObjectColorIndex = -1;
    if (bottomDecorUI) bottomDecorUI->GetObject().SetActive(false);
    currentActiveRoomId += 1;
    // The new id is stored first, then its record is loaded, and SetCurrentRoomId reads the id
    // back and checks it against the list. In another order the record of the old room would stay
    // current.
    if (StorageManager::Instance()) StorageManager::Instance()->UpdateRoomId(currentActiveRoomId);
    if (RoomDataManager::Instance) RoomDataManager::Instance->LoadCurrentRoomData();
    SetCurrentRoomId();
    LoadCurrentRoom();
    // The old room goes after the new one has been built, so the page is not left without a room
    // in between.
    UnloadPreviousRoom();
    if (currentActiveDecorRoom) currentActiveDecorRoom->ApplySavedData();
    Raise(EventID::EVENT_REFRESH_ROOM_PROGRESS);
    ShowDecorIndicatorAfterDelay();
}

void RoomDecorHandler::ShowDecorIndicatorAfterDelay() {
    engine::Ref<RoomDecorHandler> self(this);
    QuillonUtils::DelayedCallback(self, 0.5, [self] {
        // The active room is looked up when the delay ends, not when it starts, so the markers
        // appear in the room shown by then.
        if (self && self->currentActiveDecorRoom) self->currentActiveDecorRoom->ShowDecorObjectIndicator();
    });
}

}  // namespace Quillon
