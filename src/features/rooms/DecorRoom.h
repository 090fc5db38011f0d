#pragma once

// The root of a room's template. It decides which pieces can be tapped and which items a placement room
// offers, shows and hides the tap markers, runs the clean-up overlay of a placement room, applies the
// saved choices and replays a finished room's decoration, in the decor tab and in the room view window.

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "features/rooms/DecorRoomData.h"
#include "features/rooms/RoomRules.h"
#include "framework/events/Callback.h"
#include "framework/save/RoomFileData.h"

namespace Quillon {

class DecorRoom : public engine::Component {
public:
    engine::Ref<DecorRoomData> decorRoomData;
    engine::Ref<engine::ui::Image> cleanUpScreen;
    engine::Ref<engine::Object> cleanUpScreenButton;
    std::string messyRoomSprite;
    // The room's id; a copy in the room view window is told which room it shows.
    int roomId = 0;
    // A copy shown in the room view window: its pieces take no taps and it shows no markers.
    bool viewOnly = false;

    bool IsNewRoom() const { return isNewRoom_; }
    void SetIsNewRoom(bool value) { isNewRoom_ = value; }

    void SetIdOnDecorObject();
    void ShowDecorObjectIndicator(const EventSystem::Payload& args = {});
    void HideDecorObjectIndictor();
    void ShowCleanUp(bool isActive, const std::string* updateSprite);
    void ShowCleanUpScreenButton(bool isActive);
    void OnCleanUp();
    void ApplySavedData();
    void ResetAllColors(int roomId);
    void ViewColorsWithEffect(int roomId, std::function<void()> onCompleteEffect);
    void EnableImageWithWait(const RoomFileData& record);
    void HideAllObjectsOnDesignClick(const EventSystem::Payload& args);

    // The items as the rules see them: ids and the options each can show.
    std::vector<RoomRules::ItemShape> ItemShapes() const;

    // The clean-up key of the current room: "room_clean_up_done_ID".
    static std::string CleanUpKey();
    static bool IsCleanedUp();

    static constexpr float kMarkerSeconds = 0.5f;
    static constexpr float kCleanUpSeconds = 2.0f;
    static constexpr float kReplayDelay = 0.3f;
    static constexpr float kReplayStep = 0.3f;
    static constexpr float kFadeInPause = 0.15f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Whether the room shown is a placement room for the colour steps: its own flag, or its id among the
    // placement rooms.
    bool IsPlacementRoom(int roomId) const;
    bool isNewRoom_ = false;
};

}  // namespace Quillon
