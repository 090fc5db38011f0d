/*
 * Walks a RIFF file chunk by chunk and divides the bytes of its data chunk by the byte rate from
 * its fmt chunk. fmt has to come before data, and other chunks are skipped by their stated size. A
 * file that cannot be read or does not fit this shape gives nothing rather than an error.
 */
#include "engine/audio/WavInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::audio {

namespace {

std::uint32_t Le32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

}  // namespace

std::optional<double> WavLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code error;
    auto fileSize = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;

    std::uint32_t byteRate = 0;
    std::uint64_t offset = 12;
    while (offset + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        // Held in 64 bits so that body + size cannot wrap for a size near 4 GiB.
        std::uint64_t size = Le32(header.data() + 4);
        std::uint64_t body = offset + 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || body + size > fileSize) return std::nullopt;
            if (!in.read(reinterpret_cast<char*>(format.data()), format.size())) return std::nullopt;
            byteRate = Le32(format.data() + 8);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // Covers a data chunk met before fmt as well as a stated rate of zero, which could not
            // be divided by.
            if (byteRate == 0) return std::nullopt;
            // A writer that never went back to fill in the size leaves it too large: count what is there.
            auto present = std::min<std::uint64_t>(size, fileSize - body);
            return static_cast<double>(present) / byteRate;
        }
        // A chunk at 12 with size 5 ends at 25, so the next starts at 26.
        offset = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace engine::audio
