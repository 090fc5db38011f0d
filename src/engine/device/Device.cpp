/*
 * Keeps a borrowed pointer to the current device; while it is null, callers share one static
 * HeadlessDevice.
 */
#include "engine/device/Device.h"

namespace engine::device {

namespace {
Device* current = nullptr;
}

Device& Device::Current() {
    static HeadlessDevice fallback;
    return current ? *current : fallback;
}

void Device::SetCurrent(Device* device) {
    current = device;
}

void HeadlessDevice::Vibrate(Haptic pattern) {
    if (HapticsEnabled()) vibrations_.push_back(pattern);
}

}  // namespace engine::device
