/*
 * Swaps the shown room copy and replays its colours. LoadRoom must run before LoadColor, which
 * does nothing without a copy; ViewRoom sets the id and calls them in that order.
 */
#include "features/rooms/RoomViewScreen.h"

#include "engine/scene/Templates.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void RoomViewScreen::Awake() {
    Instance = engine::Ref<RoomViewScreen>(this);
}

void RoomViewScreen::OnDestroy() {
    // A newer screen may have taken over Instance, and its reference must survive this one's end.
    if (Instance.Get() == this) Instance.Reset();
}

void RoomViewScreen::ViewRoom(int id) {
    roomId = id;
    LoadRoom();
    LoadColor();
}

void RoomViewScreen::LoadRoom() {
    if (room) engine::Object::Destroy(room->GetObjectRef());
    // Cleared before the early returns, so a failed load leaves no reference to the destroyed
    // copy.
    room.Reset();
    const auto* record = roomData ? roomData->GetRoomData(roomId) : nullptr;
    if (!record || !parent) return;
    engine::Construction building;
    auto object = engine::Templates::Instantiate(record->DecorRoomPrefab, parent);
    room = object ? object->Get<DecorRoom>() : engine::Ref<DecorRoom>();
    if (!room) return;
    room->roomId = roomId;
    room->viewOnly = true;
    // The copy shows the furnished room: no clean-up overlay, whatever the template starts with.
    room->ShowCleanUp(false, nullptr);
    if (room->cleanUpScreenButton) room->cleanUpScreenButton->SetActive(false);
}

void RoomViewScreen::LoadColor() {
    if (!room) return;
    if (closeButton) closeButton->SetActive(false);
    room->ResetAllColors(roomId);
    // The callback holds its own reference to the button, not the screen, and tests it, as the
    // button may be gone by then.
    engine::Ref<engine::Object> close = closeButton;
    room->ViewColorsWithEffect(roomId, [close] {
        if (close) close->SetActive(true);
    });
}

void RoomViewScreen::OnCloseClick() {
    ScreenBase::OnCloseClick();
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Quillon
