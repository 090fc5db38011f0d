/*
 * Holds the one device pointer that Current answers, with a headless device, built on the first
 * call, standing in for null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/HeadlessAudioDevice.h"

namespace engine::audio {

namespace {
AudioDevice* current = nullptr;
}

AudioDevice& AudioDevice::Current() {
    static HeadlessAudioDevice fallback{[](std::string_view) { return std::optional<std::filesystem::path>(); }};
    return current ? *current : fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    current = device;
}

}  // namespace engine::audio
