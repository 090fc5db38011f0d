#pragma once

// Reads what the headless audio device needs of a WAV file without decoding it: its length in seconds.
// Only the RIFF header and chunk list are read, with every size checked against the file.

#include <filesystem>
#include <optional>

namespace engine::audio {

// The playing time of a PCM WAV file, or nothing when the file is not one.
std::optional<double> WavLength(const std::filesystem::path& path);

}  // namespace engine::audio
