#pragma once

// The rooms page of the home window: one card per room, locked, in progress or complete. A complete
// card opens the room view window; the current room's card leads to the decor page.

#include <memory>
#include <vector>

#include "economy/home/NavigationTab.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "features/rooms/RoomData.h"
#include "framework/save/RoomFileData.h"
#include "framework/widgets/RoundedRect.h"

namespace Quillon {

enum class RoomProgressStep : int { Locked = 0, Inprogress = 1, Complete = 2 };

class RoomItemView : public engine::Component {
public:
    int roomId = 0;
    engine::Ref<engine::ui::Label> headingText;
    engine::Ref<engine::ui::Image> headerImage;
    engine::Ref<engine::ui::Image> roomRenderImage;
    engine::Ref<engine::Object> lockImg;
    engine::Ref<engine::Object> progressPanel;
    engine::Ref<engine::Object> bottomPanel;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressText;
    // The way on to the next room, on the current room's card once its chest is claimed.
    engine::Ref<engine::Object> goButton;

    void SetView(const RoomData::Room& room, RoomProgressStep roomProgressStep, int progress, int maxValue);
    void EnableView(RoomProgressStep progressStep);
    void OnClickViewBtn();
    void OnClickGoBtn();
};

class RoomsScreenTab : public NavigationTab {
public:
    std::shared_ptr<const RoomData> roomData;
    engine::Templates::Builder roomItemPrefab;
    engine::Ref<engine::Object> parent;
    std::vector<engine::Ref<RoomItemView>> roomList;

    void ShowRoomsList();
    void RefreshRoomList(const EventSystem::Payload& args = {});
    std::pair<int, int> GetCurrentRoomProgress(const RoomFileData& record) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Walk(bool create);
};

}  // namespace Quillon
