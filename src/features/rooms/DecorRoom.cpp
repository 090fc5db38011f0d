/*
 * Sets up a room's items for tapping, shows and hides their markers, and restores or replays the
 * options saved for them. The item flag isSelectionDone ties the steps together: ApplySavedData
 * sets it from the save, and SetIdOnDecorObject reads it to decide what a placement room shows and
 * offers, so saved data has to be applied first. A placement room also has a clean-up gate: until
 * OnCleanUp stores its flag, the messy picture covers the room and nothing is offered. Saved
 * options are looked up through RoomRules::SavedOption, where a negative result means the item has
 * none.
 */
#include "features/rooms/DecorRoom.h"

#include <algorithm>

#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "features/rooms/DecorObject.h"
#include "features/rooms/RoomRules.h"
#include "features/rooms/RoomServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Item = DecorRoomData::DecorObjectData;

// The option count is the shortest of the item's colour lists, so an index below it fits all of
// them. With 4 main colours and two pieces holding 4 and 3, the count is 3. Code that indexes a
// piece's colours with a saved option does no check of its own and relies on this.
RoomRules::ItemShape Shape(const Item& item) {
    int options = static_cast<int>(item.mainColors.size());
    for (const auto& [piece, colors] : item.decorObjectColorDictionary)
        options = std::min(options, static_cast<int>(colors.size()));
    return {item.id, options};
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The fireplace's fire is hidden while the fireplace is on offer and lit once it stands.
void HideFireWhileOffered(const Item& item, DecorObject& piece) {
    if (item.id != "Room1-02") return;
    auto& object = piece.GetObject();
    if (object.ChildCount() > 0) object.Child(0)->SetActive(false);
}

// Switches the pieces on one after another, with a pause after each. The parameters are taken by
// value because the routine outlives the call that starts it, and the room is tested again after
// each wait since it may be gone by then. An empty piece is skipped without a pause.
engine::Routine FadeIn(engine::Ref<DecorRoom> room, std::vector<engine::Ref<DecorObject>> pieces) {
    for (auto& piece : pieces) {
        if (!room) co_return;
        if (!piece) continue;
        piece->GetObject().SetActive(true);
        if (piece->canvasGroup) engine::ui::Fade(piece->canvasGroup, 1, DecorRoom::kReplayStep);
        co_await engine::WaitForSeconds{DecorRoom::kFadeInPause};
    }
}

}  // namespace

// Each room has its own flag: for room 3 the key is the preference's name followed by "_3". The id
// is that of the current room, not one held by this component, so IsCleanedUp and OnCleanUp both
// speak of the current room.
std::string DecorRoom::CleanUpKey() {
    int roomId =
        StorageManager::Instance() ? StorageManager::Instance()->CurrentRoomId() : RoomDataManager::SavedRoomId();
    return std::string(PlayerPrefWrapper::KeyName(PlayerPrefWrapper::PlayerPrefKeys::room_clean_up_done)) + "_" +
           std::to_string(roomId);
}

bool DecorRoom::IsCleanedUp() {
    return PlayerPrefWrapper::GetPlayerPrefsBool(CleanUpKey(), false);
}

void DecorRoom::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_HIDE_ALL_OBJECTS_ON_DESIGN_CLICK,
                                   Callback(this, &DecorRoom::HideAllObjectsOnDesignClick), 5);
}

void DecorRoom::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_HIDE_ALL_OBJECTS_ON_DESIGN_CLICK,
                                      Callback(this, &DecorRoom::HideAllObjectsOnDesignClick));
}

void DecorRoom::Start() {
    SetIdOnDecorObject();
}

std::vector<RoomRules::ItemShape> DecorRoom::ItemShapes() const {
    std::vector<RoomRules::ItemShape> shapes;
    if (decorRoomData)
        for (const auto& item : decorRoomData->decorObjectList)
            shapes.push_back(Shape(item));
    return shapes;
}

// The id matters only when this room is not itself marked as new; isNewRoom_ makes the answer true
// for any id.
bool DecorRoom::IsPlacementRoom(int id) const {
    const auto& rooms = GlobalVariables::newRoomIdContainer;
    return isNewRoom_ || std::find(rooms.begin(), rooms.end(), id) != rooms.end();
}

void DecorRoom::SetIdOnDecorObject() {
    if (!decorRoomData) return;
    auto& items = decorRoomData->decorObjectList;
    if (viewOnly) {
        // A room shown again: nothing to tap and no markers.
        for (auto& item : items) {
            Show(item.decorIndicator, false);
            for (auto& [piece, colors] : item.decorObjectColorDictionary)
                if (piece) piece->IsClickAble(false);
        }
        return;
    }
    // In a colour room finished items stay tappable too, so their colour can be chosen again.
    if (!isNewRoom_) {
        for (auto& item : items) {
            for (auto& [piece, colors] : item.decorObjectColorDictionary) {
                if (!piece) continue;
                piece->SetID(item.id);
                piece->IsClickAble(true);
            }
            Show(item.decorIndicator, true);
        }
        return;
    }
    // Filled in item order, so the indices OfferedItems returns can be used directly on items.
    std::vector<bool> done;
    for (auto& item : items) {
        Show(item.decorIndicator, false);
        for (auto& [piece, colors] : item.decorObjectColorDictionary) {
            if (!piece) continue;
            if (!item.isSelectionDone) piece->GetObject().SetActive(false);
            piece->IsClickAble(false);
        }
        done.push_back(item.isSelectionDone);
    }
    if (!IsCleanedUp()) {
        // Stopping here leaves the pieces untappable. OnCleanUp calls this method again once the
        // wipe is over, and that second pass gets beyond this check.
        ShowCleanUp(true, &messyRoomSprite);
        ShowCleanUpScreenButton(false);
        return;
    }
    for (auto& item : items) {
        if (!item.isSelectionDone) continue;
        for (auto& [piece, colors] : item.decorObjectColorDictionary)
            if (piece) piece->GetObject().SetActive(true);
    }
    for (int index : RoomRules::OfferedItems(done, GlobalVariables::maximumRoomDecorItemsVisible)) {
        auto& item = items[static_cast<std::size_t>(index)];
        for (auto& [piece, colors] : item.decorObjectColorDictionary) {
            if (!piece) continue;
            if (index <= 1) HideFireWhileOffered(item, *piece);
            piece->GetObject().SetActive(true);
            // An offered piece is switched on but fully transparent, so the marker stands for it
            // until something raises its alpha.
            if (piece->canvasGroup) piece->canvasGroup->alpha = 0;
            piece->SetID(item.id);
            piece->IsClickAble(true);
        }
        Show(item.decorIndicator, true);
    }
}

void DecorRoom::ShowDecorObjectIndicator(const EventSystem::Payload& /*args*/) {
    if (!decorRoomData || viewOnly) return;
    float scale = 1;
    if (isNewRoom_) {
        // Before the clean-up there are no items to mark, so the button takes the markers' place.
        if (!IsCleanedUp()) {
            ShowCleanUpScreenButton(true);
            return;
        }
        if (GlobalVariables::isRoomCompleted) return;
        scale = 1.5f;
    }
    // Only the scale changes here. Whether a marker is active was settled by SetIdOnDecorObject,
    // so the markers of items not on offer stay hidden even when scaled up.
    for (auto& item : decorRoomData->decorObjectList)
        if (!item.isSelectionDone && item.decorIndicator)
            engine::tween::Scale(item.decorIndicator, scale, kMarkerSeconds);
}

// Shrinks the markers to 0 instead of switching them off, so ShowDecorObjectIndicator can bring
// back the same ones.
void DecorRoom::HideDecorObjectIndictor() {
    if (!decorRoomData) return;
    if (isNewRoom_ && !IsCleanedUp()) {
        ShowCleanUpScreenButton(false);
        return;
    }
    for (auto& item : decorRoomData->decorObjectList)
        if (!item.isSelectionDone && item.decorIndicator) engine::tween::Scale(item.decorIndicator, 0, kMarkerSeconds);
}

void DecorRoom::ShowCleanUp(bool isActive, const std::string* updateSprite) {
    if (!cleanUpScreen) return;
    cleanUpScreen->GetObject().SetActive(isActive);
    // A null updateSprite keeps the present picture, as when the screen is only being hidden.
    if (updateSprite) cleanUpScreen->picture = *updateSprite;
}

void DecorRoom::ShowCleanUpScreenButton(bool isActive) {
    if (!cleanUpScreenButton) {
        QuillonUtils::LogError("cleanUpScreenButton is null");
        return;
    }
    cleanUpScreenButton->SetActive(isActive);
}

void DecorRoom::OnCleanUp() {
    // Stored before the wipe starts: SetIdOnDecorObject in the callback below would otherwise find
    // the room still messy and put the clean-up screen back.
    PlayerPrefWrapper::SetPlayerPrefsBool(CleanUpKey(), true);
    ShowCleanUpScreenButton(false);
    if (cleanUpScreen) {
        // The wipe works by shrinking the fill amount, which shows only on a Filled image.
        cleanUpScreen->type = engine::ui::Image::Type::Filled;
        engine::ui::FillTo(cleanUpScreen, 0, kCleanUpSeconds).OnComplete([self = engine::Ref<DecorRoom>(this)] {
            if (!self) return;
            self->ShowCleanUpScreenButton(false);
            // The items come first, since this activates the markers that the next call scales.
            // The event goes out last, when the room is ready for its listeners.
            self->SetIdOnDecorObject();
            self->ShowDecorObjectIndicator();
            self->ShowCleanUp(false, nullptr);
            QuillEventHandler::TriggerEvent(EventID::EVENT_CLEAN_UP_DONE);
        });
    }
    RoomServices::RecordRoomCleanupClick();
}

void DecorRoom::ApplySavedData() {
    if (!decorRoomData || !RoomDataManager::Instance) return;
    const auto& record = RoomDataManager::Instance->CurrentRoomFileData();
    for (auto& item : decorRoomData->decorObjectList) {
        int k = RoomRules::SavedOption(record, Shape(item));
        // An item without a saved option keeps its look and its flag; this method never sets
        // isSelectionDone back to false.
        if (k < 0) continue;
        for (auto& [piece, colors] : item.decorObjectColorDictionary) {
            if (!piece) continue;
            if (piece->image) piece->image->color = colors[static_cast<std::size_t>(k)];
            piece->colorIndex = k;
        }
        item.isSelectionDone = true;
    }
}

// Puts the pieces in the state a replay starts from: transparent in a placement room, to be faded
// in, and white in a colour room, to be tinted.
void DecorRoom::ResetAllColors(int id) {
    if (!decorRoomData) return;
    bool placement = IsPlacementRoom(id);
    for (auto& item : decorRoomData->decorObjectList)
        for (auto& [piece, colors] : item.decorObjectColorDictionary) {
            if (!piece) continue;
            if (placement) {
                if (piece->canvasGroup) piece->canvasGroup->alpha = 0;
            } else if (piece->image) {
                piece->image->color = engine::Color::White();
            }
        }
}

// Replays the saved choices of room `id`. Pieces of one item change together and items follow one
// another, so three saved items take the delay plus three times kReplayStep.
void DecorRoom::ViewColorsWithEffect(int id, std::function<void()> onCompleteEffect) {
    if (!decorRoomData) return;
    auto sequence = engine::Tween::Sequence(engine::Ref<DecorRoom>(this));
    sequence.SetDelay(kReplayDelay);
    RoomFileData record;
    if (RoomDataManager::Instance)
        if (auto loaded = RoomDataManager::Instance->LoadData(id)) record = *loaded;
    // The fade-in runs as its own routine beside the colour sequence; onCompleteEffect waits for
    // the sequence alone.
    if (IsPlacementRoom(id)) EnableImageWithWait(record);
    for (auto& item : decorRoomData->decorObjectList) {
        int k = RoomRules::SavedOption(record, Shape(item));
        if (k < 0) continue;
        auto step = engine::Tween::Sequence(engine::Ref<DecorRoom>(this));
        for (auto& [piece, colors] : item.decorObjectColorDictionary)
            if (piece && piece->image)
                step.Join(engine::ui::ColorTo(piece->image, colors[static_cast<std::size_t>(k)], kReplayStep));
        sequence.Append(std::move(step));
    }
    // With no saved option at all, this empty interval is the only thing in the sequence.
    sequence.AppendInterval(0);
    sequence.OnComplete([done = std::move(onCompleteEffect)] {
        if (done) done();
    });
}

void DecorRoom::EnableImageWithWait(const RoomFileData& record) {
    if (!decorRoomData) return;
    std::vector<engine::Ref<DecorObject>> pieces;
    for (auto& item : decorRoomData->decorObjectList) {
        // Items without a saved option stay out of the fade-in, so the pieces appear in list order
        // with no gap for them.
        if (RoomRules::SavedOption(record, Shape(item)) < 0) continue;
        for (auto& [piece, colors] : item.decorObjectColorDictionary)
            pieces.push_back(piece);
    }
    StartRoutine(FadeIn(engine::Ref<DecorRoom>(this), std::move(pieces)));
}

void DecorRoom::HideAllObjectsOnDesignClick(const EventSystem::Payload& /*args*/) {
    if (!decorRoomData) return;
    for (auto& item : decorRoomData->decorObjectList) {
        // Unfinished items are left as they are, so pieces on offer stay in view.
        if (!item.isSelectionDone) continue;
        for (auto& [piece, colors] : item.decorObjectColorDictionary)
            if (piece) piece->GetObject().SetActive(false);
    }
}

}  // namespace Quillon
