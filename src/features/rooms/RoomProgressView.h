#pragma once

// The decor tab's progress widget: how many items of the current room are done, filled with a short
// animation, or once the room's chest is claimed the way on to the next room ("Coming Soon" at the
// last). The placement flow waits for its progress-done report before it offers the next items.

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "features/rooms/RoomData.h"
#include "framework/events/Callback.h"
#include "framework/save/RoomFileData.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

class RoomProgressView : public engine::Component {
public:
    std::shared_ptr<const RoomData> roomData;
    engine::Ref<engine::Object> currentRoomProgressPanel;
    engine::Ref<engine::Object> newRoomTextPanel;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<engine::ui::Label> currentRoomNo;
    engine::Ref<engine::ui::Label> newroomText;
    engine::Ref<UI::Component::QuillonButton> button;
    engine::Ref<engine::ui::Image> buttonImg;
    std::string greyButton;
    engine::AnimationCurve curveLerp;
    float loadSpeed = 1.5f;
    bool showProgressAnimation = true;
    std::function<void()> OnAnimationDone;

    void ShowRoomsProgress(std::function<void()> onComplete);
    // (saved entries that count, items) of the record's room.
    std::pair<int, int> GetCurrentRoomProgress(const RoomFileData& record) const;
    void RefreshRoomProgress(const EventSystem::Payload& args);
    // The claimed state's button: on to the next room.
    void OnClickNextRoom();

    static constexpr float kPause = 0.25f;
    static constexpr float kStep = 0.01f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine AnimateProgress(float endVal);
    void ProgressDone();
    engine::RoutineId filling_{};
};

}  // namespace Quillon
