#pragma once

// A finished room shown again: a copy of the room is built, set back to its unpainted look and its
// decoration replayed item by item; the close button appears when the replay ends. The copy cannot be
// tapped.

#include <memory>

#include "features/rooms/DecorRoom.h"
#include "features/rooms/RoomData.h"
#include "framework/windows/ScreenBase.h"

namespace Quillon {

class RoomViewScreen : public ScreenBase {
public:
    static inline engine::Ref<RoomViewScreen> Instance;

    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> closeButton;
    std::shared_ptr<const RoomData> roomData;
    int roomId = 0;
    engine::Ref<DecorRoom> room;

    void ViewRoom(int roomId);
    void LoadRoom();
    void LoadColor();
    void OnCloseClick() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The template, registered under WindowAddress(Window::RoomViewScreen).
engine::Ref<engine::Object> RoomViewScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
