#pragma once

// A small PCM WAV file made in memory, for tests of the audio devices.

#include <cstdint>
#include <string>

namespace engine::audio::sample {

inline void Put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
}

// A mono 16-bit WAV of `seconds` of silence at 8000 Hz, with an extra chunk before the data as some
// writers add.
inline std::string Wav(double seconds, bool listChunk = false) {
    auto dataSize = static_cast<std::uint32_t>(seconds * 8000) * 2;
    std::string body = "WAVEfmt ";
    Put32(body, 16);
    body += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
    Put32(body, 8000);
    Put32(body, 16000);
    body += std::string("\x02\x00\x10\x00", 4);
    if (listChunk) {
        body += "LIST";
        Put32(body, 3);
        body += std::string("abc\0", 4);  // odd size, padded
    }
    body += "data";
    Put32(body, dataSize);
    body += std::string(dataSize, '\0');
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

}  // namespace engine::audio::sample
