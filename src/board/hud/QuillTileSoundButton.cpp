/*
 * Pointer events reach this component for other tiles too, so each handler first compares the
 * payload with its own tile through IsTile and ignores the rest. A press leads to
 * HandleButtonEnter and a release to HandleButtonClick. OnEnable and OnDisable must name the same
 * pairs of event and method.
 */
#include "board/hud/QuillTileSoundButton.h"

#include "board/tiles/TileEntity.h"
#include "engine/device/Device.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so the payload
// may hold a raw pointer or a Ref, and other types answer false. An unset tile matches nothing,
// not even a null payload.
bool IsTile(const EventSystem::Payload& args, const engine::Ref<TileEntity>& tile) {
    if (!tile) return false;
    if (const auto* raised = std::any_cast<TileEntity*>(&args)) return *raised == tile.Get();
    if (const auto* raised = std::any_cast<engine::Ref<TileEntity>>(&args)) return *raised == tile;
    return false;
}

}  // namespace

void QuillTileSoundButton::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_POINTER_DOWN, {this, &QuillTileSoundButton::HandleButtonTapEvent});
    QuillEventHandler::AddListener(EventID::EVENT_ON_POINTER_UP, {this, &QuillTileSoundButton::HandleButtonClickEvent});
}

void QuillTileSoundButton::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_POINTER_DOWN,
                                      {this, &QuillTileSoundButton::HandleButtonTapEvent});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_POINTER_UP,
                                      {this, &QuillTileSoundButton::HandleButtonClickEvent});
}

void QuillTileSoundButton::HandleButtonTapEvent(const EventSystem::Payload& args) {
    if (IsTile(args, tileEntity)) HandleButtonEnter();
}

void QuillTileSoundButton::HandleButtonEnter() {
    // The device honours the haptics switch; a machine without a vibrating part plays nothing.
    engine::device::Device::Current().Vibrate(static_cast<engine::device::Haptic>(audioPresetType));
}

void QuillTileSoundButton::HandleButtonClickEvent(const EventSystem::Payload& args) {
    if (IsTile(args, tileEntity)) HandleButtonClick();
}

void QuillTileSoundButton::HandleButtonClick() {
    // With no tile set, the normal clip is played.
    if (tileEntity && tileEntity->IsGoldenTilePartExist())
        LevelServices::PlaySFX(goldenTileClip, 0.6f);
    else
        LevelServices::PlaySFX(normalTileClip, 1.0f);
}

}  // namespace Quillon
