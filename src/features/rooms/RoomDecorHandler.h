#pragma once

// The controller of the decor tab. It keeps the current room loaded, turns a tap on a piece into a
// selection shown in the picker, previews options, charges lotus and saves every committed choice in the
// room's save file. When the room is complete it opens a coin chest, keeps a snapshot of the finished
// room and, after the claim, replays its decoration; when the player moves on it loads the next room.
//
// The selection gate is closed while a commit runs: a confirm, a cancel and a tap on a piece wait for
// it, so what is charged and saved is always the item that was confirmed.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "features/rooms/DecorRoom.h"
#include "features/rooms/RoomData.h"
#include "framework/events/Callback.h"
#include "framework/save/RoomFileData.h"

namespace Quillon {

class BottomDecorUI;

class RoomDecorHandler : public engine::Component {
public:
    static inline engine::Ref<RoomDecorHandler> Instance;

    engine::Ref<BottomDecorUI> bottomDecorUI;
    engine::Ref<engine::Object> screenBlocker;
    engine::Ref<engine::Object> roomParent;
    std::shared_ptr<const RoomData> roomData;

    DecorRoomData::DecorObjectData* selectedObjectData = nullptr;
    int selectedObjectColorIndex = -1;
    int selectedObjectPreviousColorIndex = -1;
    int currentActiveRoomId = 1;
    engine::Ref<DecorRoom> currentActiveDecorRoom;
    engine::Ref<DecorRoom> previousActiveRoom;
    std::string decorObjectID;
    bool canCancelBottomSelectionPanel = true;
    bool canShowDoneBtn = false;

    void UpdateNewRoomIdContainer();
    void SetCurrentRoomId();
    void LoadCurrentRoom();
    void UnloadPreviousRoom();
    void ApplySavedData();
    void OnSelectedRoomObject(const EventSystem::Payload& args);
    void SetSelectedObjectColor();
    void OnClickColorCallback(int colorIndex);
    void OnClickClose();
    void OnClickOk();
    bool EnoughCurrencyBalanceCheck(int cost);
    void OnClickOkay_NewRoom();
    void OnClick_DecorLotusDeduct(engine::Vec2 endPos, std::function<void()> onClick);
    bool IsRoomDecorComplete(const RoomFileData& record) const;
    void ResetDecorAfterRoomProgressIsDone(const EventSystem::Payload& args);
    void OnNavigationChanged(const EventSystem::Payload& args);
    void ShowChestReward();
    void CaptureScreenshot(std::function<void()> onScreenshotComplete);
    void OnClickClaimAction();
    void SetNewRoom();
    void ShowDecorIndicatorAfterDelay();

    // Whether there is a room after the current one.
    bool CanAdvance() const;
    // Saved entries of the record that count for the loaded room.
    int CountDone(const RoomFileData& record) const;
    // Cuts the room's picture from the screen and keeps it as the room's snapshot.
    void WriteSnapshot();

    // Whether the loaded room is a placement room.
    bool IsNewRoom() const { return currentActiveDecorRoom && currentActiveDecorRoom->IsNewRoom(); }
    // The number of items of the loaded room.
    int ItemCount() const;

    static constexpr float kPreviewSeconds = 0.5f;
    static constexpr float kBlockerDelay = 0.3f;
    static constexpr engine::Color kPreviewTint{0.8f, 0.8f, 0.8f, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TintToCommitted(DecorObject& piece, const std::vector<engine::Color>& colors);
    // Puts the pieces of the selected item back as they were before it was selected.
    void RevertSelection();
    void DropIn();
    std::vector<engine::Tween> dropIn_;
    // A completion whose chest has not opened yet.
    bool chestPending_ = false;
};

}  // namespace Quillon
