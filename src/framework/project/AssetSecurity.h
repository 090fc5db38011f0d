#pragma once

// The AES initialisation vector and key of the secure preferences, with their sizes in bits. The values
// are settings ("security" in settings.json), never built into the program.

#include <cstdint>
#include <string>

namespace engine {
class Settings;
}

namespace Quillon {

struct AssetSecurity {
    std::string IV;
    std::string KEY;
    std::int32_t IV_SIZE = 128;
    std::int32_t KEY_SIZE = 128;

    // Throws engine::SettingsError naming the field.
    static AssetSecurity FromSettings(const engine::Settings& settings);
};

}  // namespace Quillon
