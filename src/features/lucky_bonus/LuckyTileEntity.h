#pragma once

// One lucky-bonus tile, on the board (locked, unlocked, reset or gone) or in the bar under it, where it
// carries its picture's id, slides to its place and shrinks away when matched.

#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class Image;
}

namespace Quillon {

class LuckyTileEntity : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
public:
    std::string tileImageId;
    engine::Ref<engine::Object> greyOverlay;
    engine::Ref<engine::ui::Image> tileSprite;
    int unitsPerSecondToMoveTile = 3000;
    engine::Ref<engine::Object> bg;
    bool isInteractable = false;

    void UnLockTile();
    void LockTile();
    void ResetTile();
    void EnableTileImage();
    void UpdateGraphic();
    void DisableTile();
    void TweenAnchoredPosition(engine::Vec2 endPos, bool announce);
    void ShrinkAndDestroy();
    void ScaleUpTile(bool playForward);
    void RemoveCallbackForScaleDown();
    void Callback_On_Mouse_Pointer_Up(const EventSystem::Payload& arg);
    void OnClickTileEntity();

    void OnPointerClick(engine::ui::PointerEvent& event) override;
    void OnPointerDown(engine::ui::PointerEvent& event) override;
    void OnPointerUp(engine::ui::PointerEvent& event) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween scaleUpTweener_;
    bool listeningForRelease_ = false;
};

}  // namespace Quillon
