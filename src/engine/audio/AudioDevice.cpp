#include "engine/audio/AudioDevice.h"

#include "engine/audio/HeadlessAudioDevice.h"

namespace engine::audio {

namespace {
AudioDevice* current = nullptr;
}

ClipLocator LocateIn(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view address) -> std::optional<std::filesystem::path> {
        std::filesystem::path relative(address);
        // A content address names a file inside the content; it never climbs out of it.
        if (address.empty() || relative.is_absolute()) return std::nullopt;
        for (auto& part : relative)
            if (part == "..") return std::nullopt;
        std::error_code error;
        auto path = folder / relative;
        if (std::filesystem::is_regular_file(path, error)) return path;
        if (relative.has_extension()) return std::nullopt;
        for (const char* extension : {".wav", ".ogg"}) {
            auto withExtension = path;
            withExtension += extension;
            if (std::filesystem::is_regular_file(withExtension, error)) return withExtension;
        }
        return std::nullopt;
    };
}

AudioDevice& AudioDevice::Current() {
    static HeadlessAudioDevice fallback{[](std::string_view) { return std::optional<std::filesystem::path>(); }};
    return current ? *current : fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    current = device;
}

}  // namespace engine::audio
