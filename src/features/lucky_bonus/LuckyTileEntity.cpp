/*
 * Drives one tile through its looks, its press feedback, its choice by the player and its flight
 * and end in the bar. Pressing an interactable tile plays a kept scale tween forward and
 * subscribes to the global pointer-up event, which plays it back wherever the finger is lifted. A
 * release over the tile's background hands the tile to LuckyBonusScreen. listeningForRelease_
 * mirrors the subscription, so adding and removing stay paired.
 */
#include "features/lucky_bonus/LuckyTileEntity.h"

#include <algorithm>
#include <cstdlib>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void LuckyTileEntity::Start() {
    if (!bg && GetObject().ChildCount() > 0) bg = GetObject().Child(0);
    if (!bg) return;
    // One tween serves every press: with auto-kill off it outlives its end and can be run
    // backwards and forwards again. It is paused here so that the tile doesn't grow on its own at
    // the start.
    scaleUpTweener_ = engine::tween::Scale(bg, 1.3f, 0.1f).SetAutoKill(false);
    scaleUpTweener_.Pause();
}

void LuckyTileEntity::OnDestroy() {
    // The listener is bound to this object's raw pointer, so it has to go before the tile does.
    RemoveCallbackForScaleDown();
    scaleUpTweener_.Kill();
}

void LuckyTileEntity::UnLockTile() {
    Show(greyOverlay, false);
    if (tileSprite) Show(tileSprite->GetObjectRef(), true);
    isInteractable = true;
}

void LuckyTileEntity::LockTile() {
    Show(greyOverlay, true);
    if (tileSprite) Show(tileSprite->GetObjectRef(), false);
    isInteractable = false;
}

void LuckyTileEntity::ResetTile() {
    Show(greyOverlay, false);
    if (tileSprite) Show(tileSprite->GetObjectRef(), false);
    isInteractable = false;
}

// Shows the picture without touching isInteractable, unlike UnLockTile, so a tile can be seen but
// not become tappable by this call.
void LuckyTileEntity::EnableTileImage() {
    Show(greyOverlay, false);
    if (tileSprite) Show(tileSprite->GetObjectRef(), true);
}

void LuckyTileEntity::UpdateGraphic() {
    auto screen = LuckyBonusScreen::Instance;
    if (!tileSprite || !screen || !screen->luckyBonusProbabilityController) return;
    // The id is a string but the lookup takes a number; atoi turns an empty or non-numeric id into
    // 0.
    tileSprite->picture = screen->luckyBonusProbabilityController->GetImageSprite(std::atoi(tileImageId.c_str()));
}

void LuckyTileEntity::DisableTile() {
    RemoveCallbackForScaleDown();
    ScaleUpTile(false);
    GetObject().SetActive(false);
}

void LuckyTileEntity::TweenAnchoredPosition(engine::Vec2 endPos, bool announce) {
    const engine::Vec2 from = GetObject().Rect().AnchoredPosition();
    const float dx = endPos.x - from.x;
    const float dy = endPos.y - from.y;
    const float squared = dx * dx + dy * dy;
    // Closer than 0.00001 units counts as already there. No tween starts, so the arrival event
    // isn't sent either, even with announce set.
    if (squared < 1e-10f) return;
    // A steady speed, the same for a short hop and a long flight: the tween is measured in units a second.
    auto move =
        engine::tween::AnchorPos(GetObjectRef(), endPos, static_cast<float>(std::max(unitsPerSecondToMoveTile, 1)))
            .SetSpeedBased();
    if (!announce) return;
    engine::Ref<LuckyTileEntity> self(this);
    move.OnComplete([self] {
        if (self) QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION, self->tileImageId);
    });
}

void LuckyTileEntity::ShrinkAndDestroy() {
    engine::Ref<engine::Object> object = GetObjectRef();
    // The first child shrinks rather than the tile itself, while the callback keeps a reference to
    // the whole tile and destroys that. A tile without children shrinks itself.
    engine::Ref<engine::Object> face = GetObject().ChildCount() > 0 ? GetObject().Child(0) : object;
    engine::tween::Scale(face, 0.0f, 0.2f).OnComplete([object] {
        if (object) engine::Object::Destroy(object);
    });
}

void LuckyTileEntity::ScaleUpTile(bool playForward) {
    if (playForward) {
        scaleUpTweener_.PlayForward();
        // A second press before the release must not register the callback twice.
        if (!listeningForRelease_) {
            QuillEventHandler::AddListener(EventID::EVENT_ON_MOUSE_POINTER_UP,
                                           {this, &LuckyTileEntity::Callback_On_Mouse_Pointer_Up}, 5);
            listeningForRelease_ = true;
        }
        return;
    }
    // A quick tap can end while the tile is still growing; finishing the growth first lets the
    // shrink run from the full 1.3.
    if (scaleUpTweener_.IsPlaying()) scaleUpTweener_.Complete();
    scaleUpTweener_.PlayBackwards();
}

void LuckyTileEntity::RemoveCallbackForScaleDown() {
    if (!listeningForRelease_) return;
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_MOUSE_POINTER_UP,
                                      {this, &LuckyTileEntity::Callback_On_Mouse_Pointer_Up});
    listeningForRelease_ = false;
}

void LuckyTileEntity::Callback_On_Mouse_Pointer_Up(const EventSystem::Payload& /*arg*/) {
    ScaleUpTile(false);
    RemoveCallbackForScaleDown();
}

void LuckyTileEntity::OnClickTileEntity() {
    // Cleared before the screen is told, so the same tile can't be chosen a second time by another
    // release.
    isInteractable = false;
    if (auto screen = LuckyBonusScreen::Instance) screen->NewTileSelected(GetObject().Rect().WorldPosition(), this);
}

// Choosing happens in OnPointerUp; this body is here only because the click interface asks for it.
void LuckyTileEntity::OnPointerClick(engine::ui::PointerEvent& /*event*/) {}

void LuckyTileEntity::OnPointerDown(engine::ui::PointerEvent& /*event*/) {
    if (isInteractable) ScaleUpTile(true);
}

void LuckyTileEntity::OnPointerUp(engine::ui::PointerEvent& event) {
    if (!isInteractable || !bg) return;
    // Sliding off the tile before letting go cancels the choice: the release counts only if bg is
    // still under the pointer.
    if (std::find(event.hovered.begin(), event.hovered.end(), bg) == event.hovered.end()) return;
    if (auto audio = QuillAudioContainer::Instance) audio->PlaySFX(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK, 1);
    OnClickTileEntity();
}

}  // namespace Quillon
