/*
 * Publishes one controller, passes the vibration switch on to the device and keeps it in the
 * preference store. The restore at start goes through the same ToggleVibration as a later flip, so
 * it also writes the value back.
 */
#include "framework/haptics/QuillonHapticsController.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/PreferenceStore.h"

#include <exception>

namespace Quillon {

void QuillonHapticsController::Awake() {
    instance = this;
}

void QuillonHapticsController::OnDestroy() {
    // A controller that is no longer the published one must not clear its successor.
    if (instance.Get() == this) instance.Reset();
}

void QuillonHapticsController::UpdateSettingOnGameStart() {
    const bool stored = engine::PreferenceStore::HasShared() && engine::PreferenceStore::Shared().HasKey(kVibrationKey);
    // Without a store or key the left side is true, so Shared() is not reached and vibration goes
    // on. A stored 2 turns it off and is rewritten as 0.
    ToggleVibration(!stored || engine::PreferenceStore::Shared().GetInt(kVibrationKey) == 1, kVibrationKey);
}

void QuillonHapticsController::ToggleVibration(bool isOn, std::string_view key) {
    // The switch belongs to the published controller; before one is published, this one acts.
    auto target = instance ? instance : engine::Ref<QuillonHapticsController>(this);
    if (isOn) {
        target->EnableHaptic();
        engine::Log::Error("haptics on");
    } else {
        target->DisableHaptic();
    }
    if (!engine::PreferenceStore::HasShared()) return;
    auto& store = engine::PreferenceStore::Shared();
    store.SetInt(key, isOn ? 1 : 0);
    try {
        store.Save();
    } catch (const std::exception& error) {
        engine::Log::Report(error.what());
    }
}

void QuillonHapticsController::EnableHaptic() {
    engine::device::Device::Current().SetHapticsEnabled(true);
}

void QuillonHapticsController::DisableHaptic() {
    engine::device::Device::Current().SetHapticsEnabled(false);
}

}  // namespace Quillon
